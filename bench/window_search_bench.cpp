// bench_window_search INSTALLATION [WORD] [RUNS]: the search from the main window, offscreen,
// on an indexed installation, after the word list, synonyms and index images are loaded:
//   - Enter in the search box until the page is shown with its first hit displayed,
//   - the engine's own search command for the same query (no window),
//   - re-grouping (by title, by remedy) and re-ordering (alphabetical, by count) of that page
//     through its tool bar buttons.
// WORD (absent or "") defaults to the most frequent word of the word list that is not excluded. Each step
// runs RUNS times (default 5); the table gives the median and the slowest run in ms. The
// window saves its search history into the installation when it closes.
#include "app/LexoraEngine.h"
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/textviews/MMTextView.h"
#include "core/Errors.h"
#include "results/SearchCommand.h"
#include "results/SearchResultPage.h"
#include "windows/resultpages/ResultPageWidget.h"
#include "windows/resultpages/ResultPagesPane.h"
#include "windows/searchbar/SearchToolBar.h"
#include "text/WordIndex.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

// Nothing to ask; errors are printed and end the benchmark.
class TBenchUI : public TUnattendedUserInterface {
public:
    void ShowError(const QString& AMessage) override
    {
        std::fprintf(stderr, "error: %s\n", qPrintable(AMessage));
        Failed = true;
    }
    void ShowInfo(const QString&) override {}
    bool Failed = false;
};

struct TResult {
    explicit TResult(const QString& AStep) : Step(AStep) {}
    QString Step;
    int Hits = 0;
    std::vector<double> Ms;
};

double Median(std::vector<double> AValues)
{
    std::sort(AValues.begin(), AValues.end());
    return AValues.empty() ? 0.0 : AValues[AValues.size() / 2];
}

double TimeMs(const std::function<void()>& AStep)
{
    QElapsedTimer Timer;
    Timer.start();
    AStep();
    return double(Timer.nsecsElapsed()) / 1e6;
}

QString MostFrequentWord(TLexoraEngine& AEngine)
{
    const TWordIndex& Words = AEngine.WordIndex();
    const TSimpleSortStringList& List = *Words.GlobalWordList;
    QString Best;
    int BestCount = -1;
    for (int I = 0; I < List.Count(); ++I) {
        const int Id = static_cast<int>(List.IntObject(I));
        if (Words.GlobalExcludeWordList.IndexOf(List.Strings(I)) >= 0)
            continue;
        // Without counters every word counts the same: the first one is taken.
        const int Count = Id >= 1 && Id <= Words.GlobalWordListCounter.Count() ? Words.GlobalWordListCounter.Items(Id - 1) : 0;
        if (Count > BestCount) {
            BestCount = Count;
            Best = List.Strings(I);
        }
    }
    return Best;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const QStringList Args = App.arguments().mid(1);
    if (Args.isEmpty() || Args.size() > 3) {
        std::fprintf(stderr, "usage: bench_window_search INSTALLATION [WORD] [RUNS]\n");
        return 2;
    }
    const int Runs = Args.size() > 2 ? std::max(1, Args[2].toInt()) : 5;

    TBenchUI UI;
    TLexoraEngine Engine(Args[0], UI);
    TMMBrowserForm Form(Engine);
    Form.show();
    QCoreApplication::processEvents();
    if (UI.Failed)
        return 1;

    // Everything a first search would load, loaded before the clock runs.
    const TSearchSettings Settings = Form.SearchControls().Settings();
    try {
        TSearchCommand Loader(Engine.SearchParts());
        Engine.Synonyms().EnsureSynonymsLoaded();
        Loader.EnsureWordList(Settings.NODC);
        Engine.IndexImages().EnsureLoaded(Settings.SearchMatchType);
    } catch (const EMMError& E) {
        std::fprintf(stderr, "error: %s\n", qPrintable(E.Message()));
        return 1;
    }
    const QString Word = Args.size() > 1 && !Args[1].isEmpty() ? Args[1] : MostFrequentWord(Engine);
    if (Word.isEmpty()) {
        std::fprintf(stderr, "error: the installation has no searchable word\n");
        return 1;
    }

    // A key typed in the box reaches the combo box (its line edit's focus proxy), which hands
    // it to the line edit once: Enter is sent there, as the keyboard sends it. Sent to the
    // line edit itself, the Enter it leaves unused goes on to the combo box and back, and the
    // search would run twice.
    auto* Combo = Form.findChild<QComboBox*>(QStringLiteral("MMSearchEdit"));
    QLineEdit* Box = Combo->lineEdit();
    TResult Window(QStringLiteral("Enter to page shown with its first hit"));
    TResult EngineOnly(QStringLiteral("engine search command alone"));
    TResult ByTitle(QStringLiteral("re-group by title")), ByRemedy(QStringLiteral("re-group by remedy"));
    TResult Alpha(QStringLiteral("re-order alphabetically")), Count(QStringLiteral("re-order by count"));
    for (int Run = 0; Run < Runs; ++Run) {
        Form.ResultPages().CloseAllResultsMenuItemClick();
        QCoreApplication::processEvents();
        Box->setText(Word);
        Box->setFocus();
        auto* Pager = Form.findChild<QTabWidget*>(QStringLiteral("MMOfficePager"));
        const int TabsBefore = Pager->count();
        Window.Ms.push_back(TimeMs([&] {
            QKeyEvent Press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(Combo, &Press);
            QCoreApplication::processEvents();  // the page and the text view painted
        }));
        if (Pager->count() != TabsBefore + 1) {
            std::fprintf(stderr, "error: Enter added %d pages, not one\n", Pager->count() - TabsBefore);
            return 1;
        }
        auto* Page = qobject_cast<TResultPageWidget*>(Pager->currentWidget());
        if (!Page || !Page->Record().FocusedNode || !Form.TextView().toPlainText().contains(QLatin1String("Search results for"))) {
            std::fprintf(stderr, "error: the search for \"%s\" showed no hit\n", qPrintable(Word));
            return 1;
        }
        int Fragments = 0;
        for (const auto& Group : Page->Record().SRTree->Root()->Children)
            Fragments += Group->ChildCount();
        Window.Hits = ByTitle.Hits = ByRemedy.Hits = Alpha.Hits = Count.Hits = Fragments;

        const auto Click = [&](QAction* AButton) {
            return TimeMs([&] {
                AButton->trigger();
                QCoreApplication::processEvents();
            });
        };
        ByTitle.Ms.push_back(Click(Page->SortAuthorButton));
        ByRemedy.Ms.push_back(Click(Page->SortRemedyButton));
        Alpha.Ms.push_back(Click(Page->SRAlphaButton));
        Count.Ms.push_back(Click(Page->SRCountButton));

        QString BoxText = Word;
        QStringList History;
        TSearchCommand Command(Engine.SearchParts());
        TSearchRun Direct;
        EngineOnly.Ms.push_back(TimeMs([&] { Direct = Command.RunSearch(Settings, BoxText, History); }));
        EngineOnly.Hits = Direct.Count;
    }
    if (UI.Failed)
        return 1;

    QTextStream Out(stdout);
    Out << "Window search on " << Args[0] << ", word \"" << Word << "\", " << Runs << " runs (offscreen)\n\n";
    Out << "| step | fragments | median ms | slowest ms |\n|---|---:|---:|---:|\n";
    for (const TResult* R : {&Window, &EngineOnly, &ByTitle, &ByRemedy, &Alpha, &Count})
        Out << "| " << R->Step << " | " << R->Hits << " | " << QString::number(Median(R->Ms), 'f', 1) << " | "
            << QString::number(*std::max_element(R->Ms.begin(), R->Ms.end()), 'f', 1) << " |\n";
    Out << "\nEnter to page / engine alone: "
        << QString::number(Median(Window.Ms) / std::max(0.001, Median(EngineOnly.Ms)), 'f', 2) << "x\n";
    return 0;
}
