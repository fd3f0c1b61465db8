// bench_long_query INSTALLATION: the CPU cost of long queries on an indexed installation,
// through the search command as the window runs it (parse with synonym levels 1 and 2,
// evaluation over the loaded images, result tree). For each query form and term count it
// prints one row of a Markdown table: terms, CPU seconds, microseconds per term, and whether
// the run kept within the budget (a query of the allowed length answers within
// BudgetSeconds of CPU; a longer one is refused at once).
#include "app/LexoraEngine.h"
#include "core/Errors.h"
#include "results/SearchCommand.h"
#include "search/QueryParser.h"
#include "synonyms/SynonymStore.h"
#include "packages/PackageCatalog.h"
#include "text/WordIndex.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>
#include <ctime>

namespace {

constexpr double BudgetSeconds = 2.0;

// Keeps the last error instead of printing it, because main reads it to tell a refused query from
// one that failed otherwise.
class TBenchUI : public TUnattendedUserInterface {
public:
    void ShowError(const QString& AMessage) override { LastError = AMessage; }
    void ShowInfo(const QString&) override {}
    QString LastError;
};

// CPU time of the whole process: the work of all its threads is added together, and time spent
// waiting is not counted.
double CpuSeconds()
{
    timespec Now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &Now);
    return double(Now.tv_sec) + double(Now.tv_nsec) / 1e9;
}

// The pieces are joined by single blanks: "fear night" with a count of 2 gives "fear night fear
// night", and a count of 0 gives an empty string.
QString Repeat(const QString& APiece, int ACount)
{
    QStringList Pieces;
    for (int I = 0; I < ACount; ++I)
        Pieces << APiece;
    return Pieces.join(QLatin1Char(' '));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: bench_long_query INSTALLATION\n");
        return 2;
    }
    TBenchUI UI;
    try {
        TLexoraEngine Engine(QString::fromLocal8Bit(argv[1]), UI);
        Engine.OpenInstallation();
        Engine.Config().GlobalProgramOptionsItem.AutoSuggest = false;
        Engine.Config().GlobalProgramOptionsItem.DebugSynonyms = false;
        TSearchCommand Command(Engine.SearchParts());
        // Synonyms, word list and sentence images are loaded before the first clock reading;
        // otherwise the first row of the table would be charged for loading them.
        Engine.Synonyms().EnsureSynonymsLoaded();
        Command.EnsureWordList(false);
        Engine.IndexImages().EnsureLoaded(SearchInSentences);

        struct TForm {
            const char* Name;
            QString Piece;
            // Counts words only: "fever /3 chill" has 2 terms, as the operator is not one. Thus
            // 400 terms take 200 pieces.
            int TermsPerPiece;
        };
        const TForm Forms[] = {{"one word repeated (fear)", QStringLiteral("fear"), 1},
                               {"NEAR pieces (fever /3 chill)", QStringLiteral("fever /3 chill"), 2},
                               {"two-word run repeated (fear night)", QStringLiteral("fear night"), 2}};
        // May be null, in which case the heading reports 0 synonym lines and a longest trigger of
        // 0 words.
        const TAdvMMSynonymParams* Synonyms = Engine.Synonyms().GlobalAdvSynonymParams.get();
        std::printf("# Long queries\n\nWritten by `bench_long_query` on an installation of %d indexed packages, %d words "
                    "in the word list and %d synonym lines (longest trigger: %d words), sentence scope, synonym levels "
                    "1 and 2. CPU time of the whole search command per query.\n\n",
                    Engine.Packages().GlobalCompiledMMPackIDList.Count(), Engine.WordIndex().GlobalWordListDC.Count(),
                    Synonyms ? int(Synonyms->SynonymLines.size()) : 0, Synonyms ? Synonyms->LongestTriggerWordCount : 0);
        std::printf("| query | terms | CPU s | µs per term | within budget (%.1f s; refused above %d terms) |\n",
                    BudgetSeconds, MaxQueryTerms);
        std::printf("|---|---:|---:|---:|---|\n");
        for (const TForm& Form : Forms) {
            // MaxQueryTerms is the longest query that must still be answered; 1600 stands for the
            // refused ones and has to stay above that limit.
            for (const int Terms : {100, 200, 400, 800, MaxQueryTerms, 1600}) {
                const QString Query = Repeat(Form.Piece, Terms / Form.TermsPerPiece);
                TSearchSettings Settings;
                Settings.SynonymTriggerLevels = 3;
                // Box and History are new for each run, so no row hands its query or history on to
                // the next through them.
                QString Box = Query;
                QStringList History;
                // Without this, the refusal message of an earlier row could be taken for this
                // row's.
                UI.LastError.clear();
                const double Start = CpuSeconds();
                const TSearchRun Run = Command.RunSearch(Settings, Box, History);
                const double Seconds = CpuSeconds() - Start;
                // A refusal is recognised by the missing page together with the opening words of
                // the message. If that wording changes in the search command, refused queries will
                // print NO here.
                const bool Refused = !Run.Page && UI.LastError.startsWith(QLatin1String("The query has"));
                // The two cases want opposite outcomes. Up to the limit the run must complete
                // within BudgetSeconds; above it the query must be refused within 0.1 s, so a
                // 1600-term query that is answered prints NO however quick it was.
                const bool Within = Terms <= MaxQueryTerms ? Run.Completed && Seconds <= BudgetSeconds
                                                           : Refused && Seconds <= 0.1;
                // The fourth column is microseconds per term: 0.4 s for 800 terms gives 500.0.
                std::printf("| %s | %d | %.3f | %.1f | %s%s |\n", Form.Name, Terms, Seconds, Seconds * 1e6 / Terms,
                            Within ? "yes" : "NO", Refused ? " (refused)" : "");
                // Shows each row as soon as it is measured, even when the output goes to a file or
                // pipe.
                std::fflush(stdout);
            }
        }
    } catch (const EMMError& E) {
        std::fprintf(stderr, "bench_long_query: %s\n", E.what());
        return 1;
    }
    // A row marked NO does not change the exit code; only an exception gives 1.
    return 0;
}
