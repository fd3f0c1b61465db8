// bench_compare INSTALLATION [RUNS]: the comparison and analysis on an indexed installation,
// offscreen, after the word list, synonyms and index images are loaded:
//   - the polychrest in most books: its comparison across books read, and read and shown,
//     beside one search of its name;
//   - the symptom-by-remedy table of five symptom searches, beside one search of all their words;
//   - one column of the comparison scrolled by a step: the others moved and painted, beside a
//     frame of 16.7 ms.
// Each step runs RUNS times (default 5); the table gives the median and the slowest run in ms.
#include "bench_engine.h"

#include "app/LexoraEngine.h"
#include "core/Errors.h"
#include "packages/PackageCatalog.h"
#include "packages/RemedyTexts.h"
#include "results/SearchCommand.h"
#include "results/SymptomTable.h"
#include "windows/compare/RemedyComparisonView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBrowser>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

struct TRow {
    QString Step;
    std::vector<double> Ms;
};

double TimeMs(const std::function<void()>& AStep)
{
    QElapsedTimer Timer;
    Timer.start();
    AStep();
    return double(Timer.nsecsElapsed()) / 1e6;
}

void Print(const TRow& ARow)
{
    std::vector<double> Ms = ARow.Ms;
    std::sort(Ms.begin(), Ms.end());
    std::printf("| %s | %.2f | %.2f |\n", qPrintable(ARow.Step), Ms.empty() ? 0.0 : Ms[Ms.size() / 2],
                Ms.empty() ? 0.0 : Ms.back());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication App(argc, argv);
    const QStringList Args = App.arguments().mid(1);
    if (Args.isEmpty() || Args.size() > 2) {
        std::fprintf(stderr, "usage: bench_compare INSTALLATION [RUNS]\n");
        return 2;
    }
    const int Runs = Args.size() > 1 ? std::max(1, Args[1].toInt()) : 5;
    bench::TBenchUI UI;
    TLexoraEngine Engine(Args[0], UI);
    const TSearchSettings Settings;
    // An error shown through the interface ends the run.
    try {
        Engine.OpenInstallation();
        TSearchCommand Loader(Engine.SearchParts());
        Engine.Synonyms().EnsureSynonymsLoaded();
        Loader.EnsureWordList(Settings.NODC);
        Engine.IndexImages().EnsureLoaded(Settings.SearchMatchType);
        TPackageCatalog& Catalog = Engine.Packages();
        // The polychrest with texts in most books.
        int Polychrest = 0;
        qsizetype MostBooks = -1;
        for (int R = 1; R < Catalog.GlobalPolychrestList.size(); ++R) {
            if (!Catalog.GlobalPolychrestList[R] || Catalog.GlobalRemedyLongNameList.value(R).isEmpty())
                continue;
            const TRemedyComparison C = ReadRemedyComparison(Catalog, R);
            const qsizetype Books = std::count_if(C.Books.begin(), C.Books.end(), [](const auto& B) { return B.Present; });
            if (Books > MostBooks) {
                MostBooks = Books;
                Polychrest = R;
            }
        }
        if (Polychrest == 0) {
            std::fprintf(stderr, "error: the installation has no polychrest\n");
            return 1;
        }
        const QString Name = Catalog.GlobalRemedyLongNameList[Polychrest];
        const QStringList Symptoms = {"Thirst", "Restlessness", "Vomiting", "Headache", "Chill"};
        auto Search = [&](const QString& AQuery) {
            QString Box = AQuery;
            QStringList History;
            TSearchCommand Command(Engine.SearchParts());
            return Command.RunSearch(Settings, Box, History);
        };

        TRow OneNameSearch{QStringLiteral("one search of the polychrest's name"), {}};
        TRow Read{QStringLiteral("comparison across books read (texts and sections)"), {}};
        TRow Comparison{QStringLiteral("comparison across books read and shown"), {}};
        TRow OneSearch{QStringLiteral("one search of the five symptoms' words"), {}};
        TRow Table{QStringLiteral("table of five symptom searches"), {}};
        TRow Scroll{QStringLiteral("one column scrolled: the others moved and painted"), {}};
        for (int Run = 0; Run < Runs; ++Run) {
            OneNameSearch.Ms.push_back(TimeMs([&] { Search(Name); }));
            Read.Ms.push_back(TimeMs([&] { ReadRemedyComparison(Catalog, Polychrest); }));
            TRemedyComparisonView View(Engine);
            View.resize(1600, 900);
            Comparison.Ms.push_back(TimeMs([&] {
                View.ShowRemedy(Polychrest, {});
                View.show();
                QCoreApplication::processEvents();
            }));
            QScrollBar& Bar = *View.ShownColumn(0).verticalScrollBar();
            for (int Step = 0; Step < 20 && Bar.value() < Bar.maximum(); ++Step)
                Scroll.Ms.push_back(TimeMs([&] {
                    Bar.setValue(Bar.value() + Bar.singleStep() * 3);
                    QCoreApplication::processEvents();
                }));
            OneSearch.Ms.push_back(TimeMs([&] { Search(Symptoms.join(QLatin1Char(' '))); }));
            Table.Ms.push_back(TimeMs([&] { RunSymptomSearches(Engine.SearchParts(), Settings, Symptoms); }));
        }
        std::printf("Polychrest: %s, in %d books; symptoms: %s\n\n", qPrintable(Name), static_cast<int>(MostBooks),
                    qPrintable(Symptoms.join(QStringLiteral(", "))));
        std::printf("| Step | median ms | slowest ms |\n|---|---|---|\n");
        for (const TRow* Row : {&OneNameSearch, &Read, &Comparison, &OneSearch, &Table, &Scroll})
            Print(*Row);
    } catch (const EMMError& E) {
        std::fprintf(stderr, "error: %s\n", qPrintable(E.Message()));
        return 1;
    }
    return 0;
}
