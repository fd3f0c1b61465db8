/*
 * Connects the word list window and the maintenance tools to actions, and runs their work through
 * the main window's RunUserAction. The constructor builds the actions and attaches the shortcuts;
 * the handlers then fetch what they need from the engine at each call, so nothing from it is
 * cached here. The word list window is the one piece of state kept between calls: ShowWordList
 * creates it, and FillWordTree refreshes it if it exists.
 */
#include "windows/textviews/TextToolActions.h"

#include "app/LexoraEngine.h"
#include "windows/shared/MainWindowPort.h"
#include "windows/shared/LexoraIcons.h"
#include "windows/shared/WaitCursor.h"
#include "windows/shared/WindowActions.h"
#include "packages/MaintenanceTools.h"
#include "synonyms/WordListTerms.h"
#include "windows/textviews/WordListForm.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>
#include <QMenu>
#include <limits>

namespace {

// The menu becomes the action's parent and so deletes it. With the default empty AShortcut the
// action has no key.
QAction* ToolAction(QMenu* AMenu, const char* AName, const QString& ACaption, const QKeySequence& AShortcut = {})
{
    auto* Action = new QAction(ACaption, AMenu);
    Action->setObjectName(QLatin1String(AName));
    Action->setShortcut(AShortcut);
    AMenu->addAction(Action);
    return Action;
}

}  // namespace

TTextToolActions::TTextToolActions(TMainWindowPort& AWindow, QComboBox& ASearchBox)
    : QObject(&AWindow.Window()), FWindow(AWindow), FSearchBox(ASearchBox)
{
    setObjectName(QStringLiteral("TextToolActions"));
    FWListButton = NewAction(this, "WListButton");
    FWListButton->setIcon(LexoraIcon(TLexoraIcon::WordList));
    FShowWordListMenuItem = NewAction(this, "ShowWordListMenuItem", QKeySequence(Qt::CTRL | Qt::Key_W));
    FImportMMAction = NewAction(this, "ImportMMAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    FWindow.Window().addAction(FImportMMAction);
    NastrojeMenuItem = new QMenu(QStringLiteral("&N\u00e1stroje"), &FWindow.Window());
    NastrojeMenuItem->setObjectName(QStringLiteral("NastrojeMenuItem"));
    ImportremediesfromHTML1 = ToolAction(NastrojeMenuItem, "ImportremediesfromHTML1", tr("Import remedies from HTML"));
    ReprocessMMtexts1 = ToolAction(NastrojeMenuItem, "ReprocessMMtexts1", tr("Reprocess MM texts"),
                                   QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_R));
    WriteMisspellingsAction = ToolAction(NastrojeMenuItem, "WriteMisspellingsAction", tr("Write suspected misspellings"),
                                         QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_W));
    // The menu is never shown; its shortcuts work through the main window.
    FWindow.Window().addAction(ReprocessMMtexts1);
    FWindow.Window().addAction(WriteMisspellingsAction);

    connect(FWListButton, &QAction::triggered, this, &TTextToolActions::ShowWordList);
    connect(FShowWordListMenuItem, &QAction::triggered, this, &TTextToolActions::ShowWordList);
    connect(FImportMMAction, &QAction::triggered, this, &TTextToolActions::ImportMMActionExecute);
    connect(ImportremediesfromHTML1, &QAction::triggered, this, &TTextToolActions::ImportMMActionExecute);
    connect(ReprocessMMtexts1, &QAction::triggered, this, &TTextToolActions::ReprocessMMtexts1Click);
    connect(WriteMisspellingsAction, &QAction::triggered, this, &TTextToolActions::WriteMisspellingsClick);
}

void TTextToolActions::ShowWordList()
{
    FWindow.RunUserAction([this] {
        // The sources must be loaded before the window is filled, since FillWordTree reads the
        // engine's word list and synonyms.
        FWindow.Engine().LoadWordListSources();
        // Later calls only show the existing window again with the terms it has; a rebuild needs
        // FillWordTree.
        if (!FWordListForm) {
            FWordListForm = new TWordListForm(FWindow.Engine(), &FSearchBox, &FWindow.Window());
            FWordListForm->FillWordTree();
            QRect Frame = FWordListForm->frameGeometry();
            // For a main window centred on (800, 500) and a form of 280 by 460, the top left
            // corner comes to about (660, 270).
            Frame.moveCenter(FWindow.Window().frameGeometry().center());
            FWordListForm->move(Frame.topLeft());
        }
        FWordListForm->show();
        FWordListForm->raise();
        FWordListForm->activateWindow();
    });
}

void TTextToolActions::FillWordTree()
{
    // Nothing is lost without a window, because ShowWordList fills a new one when it creates it.
    if (FWordListForm)
        FWindow.RunUserAction([this] { FWordListForm->FillWordTree(); });
}

void TTextToolActions::ImportMMActionExecute()
{
    // The question comes before the wait cursor is set, and answering No leaves without starting
    // any work.
    if (!FWindow.Engine().UI().AskYesNo(tr("Start remedies import?")))
        return;
    FWindow.RunUserAction([this] {
        TWaitCursor Hourglass;
        ImportRemediesFromHTML(FWindow.Engine().Packages(), FWindow.Engine().TextLists(), FWindow.Engine().AppPath());
    });
}

void TTextToolActions::ReprocessMMtexts1Click()
{
    if (!FWindow.Engine().UI().AskYesNo(tr("Process MM texts?")))
        return;
    bool Ok = false;
    const int LibId = QInputDialog::getInt(&FWindow.Window(), tr("Reprocess MM texts"), tr("Library (LibId):"),
                                           DefaultReprocessLibId, 0, std::numeric_limits<int>::max(), 1, &Ok);
    // Ok is what tells a cancelled dialog from a confirmed one; the number can't, because getInt
    // returns a number in both cases.
    if (!Ok)
        return;
    FWindow.RunUserAction([this, LibId] {
        // The cursor object lives inside the lambda, so it covers the reprocessing but not the two
        // dialogs before it.
        TWaitCursor Hourglass;
        ReprocessMMTexts(FWindow.Engine().Packages(), FWindow.Engine().TextLists(), LibId);
    });
}

void TTextToolActions::WriteMisspellingsClick()
{
    // This tool starts at once, without the confirmation the import and the reprocessing ask for.
    FWindow.RunUserAction([this] {
        TWaitCursor Hourglass;
        WriteSuspectedMisspellings(FWindow.Engine().WordIndex(), FWindow.Engine().UI(), FWindow.Engine().AppPath());
    });
}
