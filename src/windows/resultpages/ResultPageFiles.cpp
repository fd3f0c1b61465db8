// The result pages' files: opening and saving .mms files from the File menu, and the
// export of the shown hit as an HTML file (Alt+E).
#include "app/LexoraEngine.h"
#include "windows/shared/MainWindowPort.h"
#include "results/ResultExport.h"
#include "results/ResultFile.h"
#include "windows/resultpages/ResultPageWidget.h"
#include "windows/resultpages/ResultPagesPane.h"

#include <QDir>

namespace {

// Runs AAction and then AAfter, also when AAction fails.
template <typename TAction, typename TAfter>
void RunThen(TAction&& AAction, TAfter&& AAfter)
{
    try {
        AAction();
    } catch (...) {
        AAfter();
        throw;
    }
    AAfter();
}

}  // namespace

// Pages read before a damaged part of the file stay, as pages of their own.
void TResultPagesPane::OpenMMSearchMenuItemClick()
{
    bool Opened = false;
    RunThen([&] { Opened = OpenSearchResults(FWindow.Engine().SearchParts(), FPages); },
            [&] {
                SyncPages();
                if (TResultPageWidget* Newest = PageWidget(FPages.Page(0)); Newest && Opened)
                    ShowPage(*Newest);
            });
}

void TResultPagesPane::SaveMMSearchMenuItemClick()
{
    if (FPages.Count() == 0)
        return;
    SaveSearchResults(FWindow.Engine().SearchParts(), FPages, nullptr);
}

void TResultPagesPane::SaveSingleMMSearchMenuItemClick()
{
    TResultPageWidget* Widget = ActivePageWidget();
    if (!Widget)
        return;
    SaveSearchResults(FWindow.Engine().SearchParts(), FPages, &Widget->Record());
}

void TResultPagesPane::ExportSearchResultsActionExecute()
{
    TResultPageWidget* Widget = ActivePageWidget();
    if (!Widget)
        return;
    const QString Path = ExportSearchResult(FWindow.Engine().SearchParts(), &Widget->Record());
    if (!Path.isEmpty())
        FWindow.Engine().UI().ShowInfo(tr("The search result was saved as \"%1\".").arg(QDir::toNativeSeparators(Path)));
}
