// bench_live_count INSTALLATION VARSFILE: the live count of the search box, keystroke by
// keystroke. Realistic queries are typed one character at a time with the search bar as the
// stored options set it; after each key the count runs as the window runs it once the typing
// pauses (TLiveCount: prepare on the installation's thread, then count). Each keystroke is
// timed LEXORA_LIVE_REPEATS times (default 5) and its median kept. Every count is checked
// against the search command's count of the same text. Prints one Markdown table row per
// query; writes live_worst_ms, live_median_ms, live_keystrokes, live_worst_at and live_same
// (yes, or the number of keystrokes whose count differs) to VARSFILE as key=value lines.
#include "bench_engine.h"

#include "results/LiveCount.h"
#include "results/SearchCommand.h"
#include "search/IndexImages.h"
#include "synonyms/SynonymStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

double Median(std::vector<double> AValues)
{
    if (AValues.empty())
        return 0;
    std::sort(AValues.begin(), AValues.end());
    const size_t N = AValues.size();
    return N % 2 ? AValues[N / 2] : (AValues[N / 2 - 1] + AValues[N / 2]) / 2;
}

// One keystroke's cost: the live count's prepare and count of the box text.
double KeystrokeMs(const TSearchParts& AParts, const TSearchSettings& ASettings, const QString& AText, int& ACount)
{
    QElapsedTimer Clock;
    Clock.start();
    std::unique_ptr<TLiveCount> Live = TLiveCount::Prepare(AParts, ASettings, AText);
    ACount = Live ? Live->Count() : -1;
    return double(Clock.nsecsElapsed()) / 1e6;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_live_count INSTALLATION VARSFILE\n");
        return 2;
    }
    const int GivenRepeats = std::atoi(qgetenv("LEXORA_LIVE_REPEATS").constData());
    const int Repeats = GivenRepeats > 0 ? GivenRepeats : 5;
    bench::TBenchUI UI;
    try {
        TLexoraEngine Engine(QString::fromLocal8Bit(argv[1]), UI);
        Engine.OpenInstallation();
        Engine.Config().GlobalProgramOptionsItem.DebugSynonyms = false;
        const TSearchSettings Settings = TSearchSettings::FromOptions(Engine.Config().GlobalProgramOptionsItem);
        TSearchCommand Command(Engine.SearchParts());
        // The live count waits for what the first search loads; the bench loads it before.
        // Both word lists: the rare word is picked from the one with diacritics, whatever
        // the stored mode.
        Engine.Synonyms().EnsureSynonymsLoaded();
        Command.EnsureWordList(!Settings.NODC);
        Command.EnsureWordList(Settings.NODC);
        Engine.IndexImages().EnsureLoaded(Settings.SearchMatchType);

        // A rare word of some length, typed to its end: every prefix is a prefix search.
        const QString Rare = bench::WordWithCount(Engine.WordIndex(), 20, 200, 9);
        const QStringList Queries = {QStringLiteral("fever /3 chill"), QStringLiteral("thirst /2 head"),
                                     QStringLiteral("burning pain -stitching"), Rare};
        QTextStream Out(stdout);
        std::vector<double> All;
        double Worst = 0;
        QString WorstAt;
        int Differ = 0;
        for (const QString& Query : Queries) {
            std::vector<double> Keys;
            double QueryWorst = 0;
            QString QueryWorstAt;
            int QueryDiffer = 0;
            for (qsizetype Typed = 1; Typed <= Query.size(); ++Typed) {
                const QString Text = Query.left(Typed);
                std::vector<double> Runs;
                int Count = -1;
                for (int R = 0; R < Repeats; ++R)
                    Runs.push_back(KeystrokeMs(Engine.SearchParts(), Settings, Text, Count));
                const double Ms = Median(Runs);
                Keys.push_back(Ms);
                if (Ms > QueryWorst) {
                    QueryWorst = Ms;
                    QueryWorstAt = Text;
                }
                // The count shown must be the search's; a text the live count leaves blank
                // is not compared.
                if (Count >= 0) {
                    QString Box = Text;
                    QStringList History;
                    const TSearchRun Run = Command.RunSearch(Settings, Box, History);
                    if (!Run.Completed || Run.Count != Count)
                        ++QueryDiffer;
                }
            }
            All.insert(All.end(), Keys.begin(), Keys.end());
            if (QueryWorst > Worst) {
                Worst = QueryWorst;
                WorstAt = QueryWorstAt;
            }
            Differ += QueryDiffer;
            Out << "| \"" << Query << "\" | " << Keys.size() << " | " << QString::number(Median(Keys), 'f', 2) << " | "
                << QString::number(QueryWorst, 'f', 2) << " | \"" << QueryWorstAt << "\" | "
                << (QueryDiffer == 0 ? QStringLiteral("yes") : QStringLiteral("**no** (%1 keystrokes)").arg(QueryDiffer))
                << " |\n";
            Out.flush();
        }
        QFile Vars(QString::fromLocal8Bit(argv[2]));
        if (!Vars.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EFileError(QStringLiteral("Cannot write ") + Vars.fileName());
        QTextStream VarsOut(&Vars);
        VarsOut << "live_worst_ms=" << QString::number(Worst, 'f', 2) << "\nlive_median_ms="
                << QString::number(Median(All), 'f', 2) << "\nlive_keystrokes=" << All.size() << "\nlive_worst_at=" << WorstAt
                << "\nlive_repeats=" << Repeats << "\nlive_same=" << (Differ == 0 ? QStringLiteral("yes") : QString::number(Differ))
                << '\n';
    } catch (const EMMError& E) {
        std::fprintf(stderr, "error: %s\n", E.Message().toUtf8().constData());
        return 1;
    }
    return 0;
}
