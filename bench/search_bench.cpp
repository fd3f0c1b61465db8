// bench_search INSTALLATION WORKDIR [CLASS | timing]: search latency per query class on an indexed
// installation, measured on the engine's search command (parse, suggestions, evaluation over
// the loaded index images, result tree, sorting). Before the clock runs it writes, for the
// FTS5 side, the indexed words of every unit of the enabled libraries in position order:
// WORKDIR/sentences.tsv, paragraphs.tsv (one row per unit) and texts.tsv (one row per
// fragment), each line "<doc>\t<words>" with doc = MMId << 42 | LibId << 21 | FragId; and
// WORKDIR/queries.tsv: per class "<n>\t<class>\t<FTS5 table or ->\t<FTS5 query or ->\t<our query>\t<why that table>"
// (the FTS5 tables are those of fts5_search; "~word" asks it for a suggestion). Per class it
// prints "<class>\t<fragments>\t<ms per query>" and writes the sorted docs found to
// WORKDIR/lexora-<n>.txt. Last it writes WORKDIR/picks.txt: the words whose whole-word search
// finds about 60,000 and 25,000 fragments (units_word, units_hits, save_word, save_hits).
// With the queries it writes WORKDIR/anchors.tsv, the other peers' forms of each class
// ("<id>\t<n>\t<fts5|xapian>\t<table or database>\t<query>\t<why>", see fts5_search and
// xapian_search), and WORKDIR/folds.tsv ("<word>\t<word without diacritics>" for every word
// that has diacritics), for the Xapian side's diacritic-free terms.
// Each class line also carries the split of the search's time as the search command measures
// it (TSearchRun::Times, mean of the timed runs): "\t<parse ms>\t<evaluate ms>\t<tree ms>\t<sort ms>",
// parse being the parse with the suggestion step, evaluate the evaluation into hit ids, tree
// the groups and their hits, sort the history and the tree's order. The rest of the search
// (the page record, the loaded-list checks, the status texts) is the total less these four.
#include "bench_engine.h"

#include "app/LexoraEngine.h"
#include "core/Errors.h"
#include "results/SearchCommand.h"
#include "search/MatchEvaluation.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using bench::CountedWords;
using bench::WordWithCount;

struct TQueryClass {
    QString Name;
    int32_t Scope;
    int CaseMode;
    uint8_t Levels;
    bool NODC;
    QString Query;
    QString Table;  // FTS5 table (see fts5_search); empty when FTS5 cannot express the class
    QString Fts;
    QString Why;    // why that table is the one an expert would pick
};

// Another peer's form of a class: FTS5 on a per-fragment detail=none table, or Xapian.
struct TAnchor {
    QString Peer;   // "fts5" or "xapian"
    QString Form;   // FTS5 table or Xapian database (f, s, p)
    QString Query;
    QString Why;
};

qint64 DocKey(int AMMId, int32_t ALibId, int32_t AFragId)
{
    return (qint64(AMMId) << 42) | (qint64(ALibId) << 21) | qint64(AFragId);
}

class TTokenWriter {
public:
    explicit TTokenWriter(const QString& AFileName) : FFile(AFileName)
    {
        if (!FFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EFileError(QStringLiteral("Cannot write ") + AFileName);
        FOut.setDevice(&FFile);
        FOut.setEncoding(QStringConverter::Utf8);
    }
    template <class TKey>
    void Row(const TKey& AKey, const QStringList& AWords) { FOut << AKey << '\t' << AWords.join(QLatin1Char(' ')) << '\n'; }

private:
    QFile FFile;
    QTextStream FOut;
};

// The unit's words in position order; a position without a pair gets a placeholder word.
QStringList UnitWords(const int32_t* AUnit, const std::vector<QString>& AWords)
{
    const int32_t Count = AUnit[1];
    int32_t Last = 0;
    for (int32_t I = 0; I < Count; ++I)
        Last = std::max(Last, AUnit[3 + 2 * I]);
    QStringList Words(Last, QStringLiteral("x0"));
    for (int32_t I = 0; I < Count; ++I) {
        const int32_t Id = AUnit[2 + 2 * I];
        const int32_t Position = AUnit[3 + 2 * I];
        if (Position >= 1 && Id >= 0 && static_cast<size_t>(Id) < AWords.size())
            Words[Position - 1] = AWords[static_cast<size_t>(Id)];
    }
    return Words;
}

void WriteTokens(TLexoraEngine& AEngine, const QString& AWorkDir)
{
    const TSimpleSortStringList& List = AEngine.WordIndex().GlobalWordListDC;
    std::vector<QString> Words;
    for (int I = 0; I < List.Count(); ++I) {
        const auto Id = static_cast<size_t>(List.IntObject(I));
        if (Words.size() <= Id)
            Words.resize(Id + 1);
        Words[Id] = List.Strings(I);
    }
    {
        TTokenWriter Folds(AWorkDir + QStringLiteral("/folds.tsv"));
        for (const QString& Word : Words) {
            const QString Folded = NODCForm(Word);
            if (!Word.isEmpty() && Folded != Word)
                Folds.Row(Word, {Folded});
        }
    }
    const TSearchIndex Index = TSearchIndex::FromCatalog(AEngine.Packages());
    TTokenWriter Sentences(AWorkDir + QStringLiteral("/sentences.tsv"));
    TTokenWriter Paragraphs(AWorkDir + QStringLiteral("/paragraphs.tsv"));
    TTokenWriter Texts(AWorkDir + QStringLiteral("/texts.tsv"));
    const TIntList& Packages = AEngine.Packages().GlobalCompiledMMPackIDList;
    for (int P = 0; P < Packages.Count(); ++P) {
        const int MMId = Packages[P];
        for (const int32_t Scope : {SearchInSentences, SearchInParagraphs}) {
            const TIndexImage* Image = Index.Image(MMId, Scope);
            if (!Image)
                continue;
            for (const int32_t* Record = Image->Data(); Record[0] != -1; Record += Record[2] / 4) {
                if (!Index.LibraryEnabled(MMId, Record[0]))
                    continue;
                const qint64 Doc = DocKey(MMId, Record[0], Record[1]);
                QStringList Text;
                for (const int32_t* Unit = Record + 3; Unit < Record + Record[2] / 4; Unit += 2 + 2 * Unit[1]) {
                    const QStringList UnitText = UnitWords(Unit, Words);
                    (Scope == SearchInSentences ? Sentences : Paragraphs).Row(Doc, UnitText);
                    if (Scope == SearchInParagraphs)
                        Text << UnitText;
                }
                if (Scope == SearchInParagraphs)
                    Texts.Row(Doc, Text);
            }
        }
    }
}

// Fragments found by a whole-word sentence search for AWord.
int Hits(TSearchCommand& ACommand, const QString& AWord)
{
    TSearchSettings Settings;
    Settings.SearchMatchType = SearchInSentences;
    Settings.CaseMode = CaseModeAllUpper;
    Settings.SynonymTriggerLevels = 0;
    QString Box = AWord;
    QStringList History;
    const TSearchRun Run = ACommand.RunSearch(Settings, Box, History);
    return Run.Completed ? Run.Count : 0;
}

// The word whose whole-word search finds about ATarget fragments (hits grow with the count,
// so a binary search over the words in count order gets close), with its hit count.
std::pair<QString, int> WordWithHits(TSearchCommand& ACommand, TWordIndex& AWords, int ATarget)
{
    const auto Words = CountedWords(AWords, 4);
    if (Words.empty())
        return {QStringLiteral("fever"), Hits(ACommand, QStringLiteral("fever"))};
    size_t Low = 0, High = Words.size() - 1;
    std::pair<QString, int> Best{Words[High].second, Hits(ACommand, Words[High].second)};
    while (Low < High) {
        const size_t Middle = (Low + High) / 2;
        const int Found = Hits(ACommand, Words[Middle].second);
        if (std::abs(Found - ATarget) < std::abs(Best.second - ATarget))
            Best = {Words[Middle].second, Found};
        if (Found < ATarget)
            Low = Middle + 1;
        else
            High = Middle;
    }
    // Words of one language are rarer in fragments than their count says: look around.
    for (size_t I = Low > 20 ? Low - 20 : 0; I < std::min(Words.size(), Low + 20); ++I) {
        const int Found = Hits(ACommand, Words[I].second);
        if (std::abs(Found - ATarget) < std::abs(Best.second - ATarget))
            Best = {Words[I].second, Found};
    }
    return Best;
}

// AWord with two neighbouring letters swapped, so that it is no word of the list.
QString Misspelt(TWordIndex& AWords, const QString& AWord)
{
    const TSimpleSortStringList& List = AWords.GlobalWordListDC;
    for (qsizetype At = 1; At + 1 < AWord.size(); ++At) {
        QString Wrong = AWord;
        std::swap(Wrong[At], Wrong[At + 1]);
        int Index = 0;
        if (Wrong != AWord && !List.Find(Wrong, Index))
            return Wrong;
    }
    return AWord + QStringLiteral("x");
}

// Mean ms of ARun over at least 3 runs and one second (at most 50), or LEXORA_BENCH_RUNS runs
// (a long run for a profiler); LEXORA_BENCH_MS changes the second (a quick trial run). What
// ARun returns is dropped after the clock stops.
template <class TRun>
double TimedMs(TRun ARun)
{
    const int FixedRuns = std::max(0, std::atoi(qgetenv("LEXORA_BENCH_RUNS").constData()));
    const int GivenMs = std::atoi(qgetenv("LEXORA_BENCH_MS").constData());
    const qint64 MinMs = GivenMs > 0 ? GivenMs : 1000;
    QElapsedTimer Clock;
    Clock.start();
    qint64 Spent = 0;
    int Runs = 0;
    while (FixedRuns > 0 ? Runs < FixedRuns : (Runs < 3 || (Runs < 50 && Clock.elapsed() < MinMs))) {
        QElapsedTimer One;
        One.start();
        [[maybe_unused]] const auto Kept = ARun();
        Spent += One.nsecsElapsed();
        ++Runs;
    }
    return double(Spent) / 1e6 / Runs;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    const bool WordsOnly = argc >= 5 && std::strcmp(argv[3], "words") == 0;
    if (argc != 3 && argc != 4 && !WordsOnly) {
        std::fprintf(stderr, "usage: bench_search INSTALLATION WORKDIR [CLASS | timing | words WORD...]\n");
        return 2;
    }
    // With a class number only that class is timed and no token streams are written (for
    // profiling); with "timing" every class is timed again for one more interleaved round,
    // without the token streams, the queries and the picked words; with "words" only the
    // whole-word sentence search of each word is timed: "<word>\t<fragments>\t<ms>" a line.
    const bool TimingOnly = argc == 4 && std::strcmp(argv[3], "timing") == 0;
    const int Only = argc == 4 && !TimingOnly ? std::atoi(argv[3]) : -1;
    const bool Setup = Only < 0 && !TimingOnly && !WordsOnly;
    const QString Home = QString::fromLocal8Bit(argv[1]);
    const QString WorkDir = QString::fromLocal8Bit(argv[2]);
    bench::TBenchUI UI;
    try {
        TLexoraEngine Engine(Home, UI);
        Engine.OpenInstallation();
        Engine.Config().GlobalProgramOptionsItem.AutoSuggest = false;
        Engine.Config().GlobalProgramOptionsItem.DebugSynonyms = false;
        TSearchCommand Command(Engine.SearchParts());
        Engine.Synonyms().EnsureSynonymsLoaded();
        Command.EnsureWordList(true);
        Command.EnsureWordList(false);
        Engine.IndexImages().EnsureLoaded(SearchInSentences);
        Engine.IndexImages().EnsureLoaded(SearchInParagraphs);
        if (Setup)
            WriteTokens(Engine, WorkDir);
        if (WordsOnly) {
            TSearchSettings Settings;
            Settings.SearchMatchType = SearchInSentences;
            Settings.CaseMode = CaseModeAllUpper;
            Settings.SynonymTriggerLevels = 0;
            QTextStream Out(stdout);
            for (int A = 4; A < argc; ++A) {
                const QString Word = QString::fromLocal8Bit(argv[A]);
                QStringList History;
                const double Ms = TimedMs([&] {
                    QString Box = Word;
                    return Command.RunSearch(Settings, Box, History);
                });
                Out << Word << '\t' << Hits(Command, Word) << '\t' << QString::number(Ms, 'f', 3) << '\n';
            }
            return 0;
        }

        // Classes whose answer is a set of fragments that unit boundaries cannot change (one
        // term, or terms joined by OR) run on the per-fragment tables (rowid = fragment): an
        // expert would not make FTS5 return every sentence of a fragment. Classes that need
        // the unit (AND, NOT, NEAR in a sentence or paragraph) run on the unit tables.
        const QString OneTerm = QStringLiteral("one term: the fragments holding it, whatever the unit");
        const QString Any = QStringLiteral("words joined by OR: any of them anywhere in the fragment");
        const QString InUnit = QStringLiteral("the words must meet in one sentence");
        // LEXORA_BENCH_RARE and LEXORA_BENCH_TYPO fix the two picked words, so that another
        // collection (the growth run) is asked the same questions.
        const QString GivenRare = qEnvironmentVariable("LEXORA_BENCH_RARE");
        const QString GivenTypo = qEnvironmentVariable("LEXORA_BENCH_TYPO");
        const QString Rare = !GivenRare.isEmpty() ? GivenRare : WordWithCount(Engine.WordIndex(), 20, 200);
        const QString Typo =
            !GivenTypo.isEmpty() ? GivenTypo : Misspelt(Engine.WordIndex(), WordWithCount(Engine.WordIndex(), 500, 5000));
        const uint8_t None = 0;
        const QList<TQueryClass> Classes = {
            {"exact word", SearchInSentences, CaseModeAllUpper, None, false, "fever", "t", "fever", OneTerm},
            {"rare word", SearchInSentences, CaseModeAllUpper, None, false, Rare, "t", Rare, OneTerm},
            {"prefix", SearchInSentences, CaseModeFirstUpper, None, false, "head", "t", "head*", OneTerm},
            {"AND in a sentence", SearchInSentences, CaseModeAllUpper, None, false, "fever chill", "s", "fever AND chill", InUnit},
            {"alternatives (+)", SearchInSentences, CaseModeAllUpper, None, false, "fever + thirst", "t", "fever OR thirst", Any},
            {"negation", SearchInSentences, CaseModeAllUpper, None, false, "fever -chill", "s", "fever NOT chill",
             "a sentence with fever and without chill: decided per sentence"},
            {"NEAR /2", SearchInSentences, CaseModeAllUpper, None, false, "fever /2 chill", "s", "NEAR(fever chill, 2)", InUnit},
            {"AND in a paragraph", SearchInParagraphs, CaseModeAllUpper, None, false, "fever chill", "p", "fever AND chill",
             "the words must meet in one paragraph"},
            {"AND in the whole text", SearchInWholeText, CaseModeAllUpper, None, false, "fever chill", "t", "fever AND chill",
             "the unit is the fragment"},
            {"NEAR chain of three words", SearchInSentences, CaseModeAllUpper, None, false, "fever /3 chill /3 thirst", "s",
             "NEAR(fever chill, 3) AND NEAR(chill thirst, 3)", InUnit},
            {"substring", SearchInSentences, CaseModeNone, None, false, "ache", "tg", "\"ache\"",
             OneTerm + QStringLiteral("; trigram form for matches inside words")},
            {"suffix", SearchInSentences, CaseModeNone, None, false, "achE", "tg", "\"ache \"",
             OneTerm + QStringLiteral("; trigram form, a blank marks the word end")},
            {"without diacritics", SearchInSentences, CaseModeAllUpper, None, true, "anxiete", "tn", "anxiete",
             OneTerm + QStringLiteral("; the tokenizer removes diacritics")},
            // The synonyms' letter case picks their rule: "Angst" a word start, "peur" anywhere in
            // a word, so the FTS5 form needs the trigram table (" x" is a word start there).
            {"synonyms S1 S2", SearchInSentences, CaseModeFirstUpper, 3, false, "fear", "tg",
             "\" angst\" OR \" dread\" OR \" fear\" OR \" fright\" OR \"peur\"",
             Any + QStringLiteral("; trigram form for word starts and matches inside words")},
            {"suggestion for a misspelt word", SearchInSentences, CaseModeAllUpper, None, false, Typo, "t", "~" + Typo,
             OneTerm + QStringLiteral("; the vocabulary is the table's")},
        };

        // The other peers' forms, one list per class in the order above. FTS5's per-fragment
        // tables without positions (detail=none) serve the classes that ask only which
        // fragments hold the terms; Xapian's per-fragment database has positions with a gap
        // between sentences (a NEAR within the gap stays in one sentence), and its sentence
        // and paragraph databases answer the classes decided per unit. NEAR's window is the
        // distance plus two: the span of two words with that many words between them.
        const QString Fragment = QStringLiteral("one document per fragment");
        const QString NoPositions = QStringLiteral("per fragment, detail=none: no positions needed");
        const QString PerSentence = QStringLiteral("one document per sentence: decided per sentence");
        const QString Gap = QStringLiteral("per fragment, positions with a gap between sentences");
        const QString Scan = QStringLiteral("per fragment; the vocabulary in memory is scanned for the matching terms");
        const QList<QList<TAnchor>> Anchors = {
            {{"fts5", "td", "fever", NoPositions}, {"xapian", "f", "(t fever)", Fragment}},
            {{"fts5", "td", Rare, NoPositions}, {"xapian", "f", "(t " + Rare + ")", Fragment}},
            {{"fts5", "td", "head*", NoPositions}, {"xapian", "f", "(pre head)", Fragment}},
            {{"xapian", "s", "(and (t fever) (t chill))", PerSentence}},
            {{"fts5", "td", "fever OR thirst", NoPositions}, {"xapian", "f", "(or (t fever) (t thirst))", Fragment}},
            {{"xapian", "s", "(not (t fever) (t chill))", PerSentence}},
            {{"xapian", "f", "(near 4 (t fever) (t chill))", Gap}, {"xapian", "s", "(near 4 (t fever) (t chill))", PerSentence}},
            {{"xapian", "p", "(and (t fever) (t chill))", QStringLiteral("one document per paragraph")}},
            {{"fts5", "td", "fever AND chill", NoPositions}, {"xapian", "f", "(and (t fever) (t chill))", Fragment}},
            {{"xapian", "s", "(and (near 5 (t fever) (t chill)) (near 5 (t chill) (t thirst)))", PerSentence}},
            {{"xapian", "f", "(sub ache)", Scan}},
            {{"xapian", "f", "(suf ache)", Scan}},
            {{"fts5", "tdn", "anxiete", NoPositions + QStringLiteral("; the tokenizer removes diacritics")},
             {"xapian", "f", "(nodc anxiete)", Fragment + QStringLiteral("; folded forms stored as boolean terms")}},
            {{"xapian", "f", "(or (pre angst) (pre dread) (pre fear) (pre fright) (sub peur))",
              Scan + QStringLiteral(" for \"peur\"; the word starts as prefixes")}},
            {{"fts5", "td", "~" + Typo, NoPositions + QStringLiteral("; the vocabulary is the table's")},
             {"xapian", "f", "(sug " + Typo + ")", Scan}},
        };
        if (Anchors.size() != Classes.size())
            throw EMMError(QStringLiteral("Every query class needs its list of peer forms."));
        if (Setup) {
            QFile AnchorFile(WorkDir + QStringLiteral("/anchors.tsv"));
            if (!AnchorFile.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EFileError(QStringLiteral("Cannot write ") + AnchorFile.fileName());
            QTextStream AnchorOut(&AnchorFile);
            int Id = 0;
            for (qsizetype N = 0; N < Anchors.size(); ++N)
                for (const TAnchor& Anchor : Anchors[N])
                    AnchorOut << Anchor.Peer.left(1) << Id++ << '\t' << N << '\t' << Anchor.Peer << '\t' << Anchor.Form
                              << '\t' << Anchor.Query << '\t' << Anchor.Why << '\n';
        }

        QFile Queries(WorkDir + QString::fromLatin1(TimingOnly ? "/queries-again.tsv" : "/queries.tsv"));
        if (!Queries.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw EFileError(QStringLiteral("Cannot write ") + Queries.fileName());
        QTextStream QueryOut(&Queries);
        QTextStream Out(stdout);
        for (qsizetype N = 0; N < Classes.size(); ++N) {
            const TQueryClass& Class = Classes[N];
            if (Only >= 0 && N != Only)
                continue;
            QString Described = ApplyCaseMode(Class.CaseMode, Class.Query);
            if (Class.Scope != SearchInSentences)
                Described += Class.Scope == SearchInParagraphs ? QStringLiteral(", paragraphs") : QStringLiteral(", whole text");
            if (Class.NODC)
                Described += QStringLiteral(", without diacritics");
            Described += GetSynonymLevelSuffix(Class.Levels);
            QueryOut << N << '\t' << Class.Name << '\t' << (Class.Table.isEmpty() ? QStringLiteral("-") : Class.Table)
                     << '\t' << (Class.Fts.isEmpty() ? QStringLiteral("-") : Class.Fts) << '\t' << Described << '\t'
                     << Class.Why << '\n';
            TSearchSettings Settings;
            Settings.SearchMatchType = Class.Scope;
            Settings.CaseMode = Class.CaseMode;
            Settings.SynonymTriggerLevels = Class.Levels;
            Settings.NODC = Class.NODC;
            QStringList History;
            Engine.Config().GlobalProgramOptionsItem.AutoSuggest = Class.Fts.startsWith(QLatin1Char('~'));
            // One untimed run for the result, then timed runs for at least a second (3 to 50).
            QString Box = Class.Query;
            TSearchRun Run = Command.RunSearch(Settings, Box, History);
            if (!Run.Completed)
                throw EMMError(QStringLiteral("The search \"%1\" did not complete.").arg(Class.Query));
            std::vector<qint64> Docs;
            Run.Page->SRTree->MakeAllChildren();
            for (const auto& Group : Run.Page->SRTree->Root()->Children)
                for (const auto& Hit : Group->Children)
                    Docs.push_back(DocKey(Hit->Data.MMId, Hit->Data.LibId, Hit->Data.RemId));
            std::sort(Docs.begin(), Docs.end());
            QFile Found(WorkDir + QStringLiteral("/lexora-%1.txt").arg(N));
            if (!Found.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EFileError(QStringLiteral("Cannot write ") + Found.fileName());
            QTextStream FoundOut(&Found);
            for (const qint64 Doc : Docs)
                FoundOut << Doc << '\n';

            // A search in the window adds a page and closes none, so each run's page is
            // dropped after its clock stops. The search command's own laps of every timed run
            // are summed for the split.
            TSearchTimes Sum;
            int Runs = 0;
            const double Ms = TimedMs([&] {
                Box = Class.Query;
                TSearchRun Timed = Command.RunSearch(Settings, Box, History);
                Sum.ParseNs += Timed.Times.ParseNs;
                Sum.EvaluateNs += Timed.Times.EvaluateNs;
                Sum.TreeNs += Timed.Times.TreeNs;
                Sum.SortNs += Timed.Times.SortNs;
                ++Runs;
                return Timed;
            });
            const auto MeanMs = [&](qint64 ANs) { return QString::number(double(ANs) / 1e6 / std::max(1, Runs), 'f', 4); };
            Out << Class.Name << '\t' << Run.Count << '\t' << QString::number(Ms, 'f', 4) << '\t' << MeanMs(Sum.ParseNs) << '\t'
                << MeanMs(Sum.EvaluateNs) << '\t' << MeanMs(Sum.TreeNs) << '\t' << MeanMs(Sum.SortNs) << '\n';
            Out.flush();
        }
        Engine.Config().GlobalProgramOptionsItem.AutoSuggest = false;

        // Words of the open vocabulary for the unit-list and result-file rows of scripts/bench.
        if (Setup) {
            const auto Units = WordWithHits(Command, Engine.WordIndex(), 60000);
            const auto Save = WordWithHits(Command, Engine.WordIndex(), 25000);
            QFile Picks(WorkDir + QStringLiteral("/picks.txt"));
            if (!Picks.open(QIODevice::WriteOnly | QIODevice::Truncate))
                throw EFileError(QStringLiteral("Cannot write picks.txt"));
            QTextStream PicksOut(&Picks);
            PicksOut << "units_word=" << Units.first << "\nunits_hits=" << Units.second << "\nsave_word=" << Save.first
                     << "\nsave_hits=" << Save.second << '\n';
        }
    } catch (const EMMError& E) {
        std::fprintf(stderr, "error: %s\n", E.Message().toUtf8().constData());
        return 1;
    }
    return 0;
}
