// fts5_search: the SQLite FTS5 side of the search benchmark, in the form FTS5's own experts
// use. Every table is contentless (content=''), its rowid is the unit's number, and a
// rowid -> fragment map (the first rowid of each fragment) is held in memory; the caller
// turns rowids into fragments and removes duplicates inside the timing. Word tables have a
// prefix index (prefix='2 3 4'); the database is memory-mapped beyond its size and the page
// cache is large.
//
//   fts5_search build WORKDIR   builds WORKDIR/fts5.db from the token streams bench_search
//                               wrote (sentences.tsv, paragraphs.tsv, texts.tsv: "<doc>\t<words>"
//                               a line) and the maps WORKDIR/<table>.map; prints key=value lines
//   fts5_search run WORKDIR     times every query of WORKDIR/queries.tsv ("<n>\t<class>\t<table>\t
//                               <FTS5 query>\t..."; table "-" for none) and prints
//                               "<n>\t<fragments>\t<ms per query>"; the sorted docs found go to
//                               WORKDIR/fts-<n>.txt
//   fts5_search anchors WORKDIR the FTS5 forms of WORKDIR/anchors.tsv ("<id>\t<class>\tfts5\t
//                               <table>\t<query>\t<why>"), timed alike: "<id>\t<fragments>\t<ms>",
//                               docs to WORKDIR/anchor-<id>.txt
//   fts5_search first WORKDIR TABLE QUERY
//                               one query from a new process: open, map, answer; prints the count
//
// Tables: s (sentences), p (paragraphs), t (whole texts), sn (sentences, diacritics removed by
// the tokenizer) and sg (sentences under the trigram tokenizer, for substring and suffix
// matches; each unit is stored as " w1 w2 ... " so a blank marks both word ends), the
// per-fragment forms of the last two, tn and tg, and the per-fragment tables without
// positions (detail=none) td and tdn (diacritics removed). A query that
// starts with "~" is a misspelt word: the caller picks the closest term of the table's
// vocabulary (held in memory) as the engine's suggestion rule does, then matches it.
#include "peer_timing.h"
#include "vocabulary_suggestion.h"

#include <sqlite3.h>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using bench::Since;
using bench::TClock;

bool Exec(sqlite3* ADb, const std::string& ASql)
{
    char* Message = nullptr;
    if (sqlite3_exec(ADb, ASql.c_str(), nullptr, nullptr, &Message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "error: %s: %s\n", ASql.c_str(), Message ? Message : "");
    sqlite3_free(Message);
    return false;
}

// First rowid of every fragment, in rowid order, and the fragment's doc key.
struct TFragmentMap {
    std::vector<long long> FirstRowid;
    std::vector<long long> Doc;

    bool Save(const std::string& AFileName) const
    {
        std::ofstream Out(AFileName, std::ios::binary | std::ios::trunc);
        const size_t Count = FirstRowid.size();
        Out.write(reinterpret_cast<const char*>(&Count), sizeof Count);
        Out.write(reinterpret_cast<const char*>(FirstRowid.data()), static_cast<std::streamsize>(Count * sizeof(long long)));
        Out.write(reinterpret_cast<const char*>(Doc.data()), static_cast<std::streamsize>(Count * sizeof(long long)));
        return bool(Out);
    }
    bool Load(const std::string& AFileName)
    {
        std::ifstream In(AFileName, std::ios::binary);
        size_t Count = 0;
        if (!In.read(reinterpret_cast<char*>(&Count), sizeof Count) || Count > (size_t(1) << 32))
            return false;
        FirstRowid.resize(Count);
        Doc.resize(Count);
        In.read(reinterpret_cast<char*>(FirstRowid.data()), static_cast<std::streamsize>(Count * sizeof(long long)));
        In.read(reinterpret_cast<char*>(Doc.data()), static_cast<std::streamsize>(Count * sizeof(long long)));
        return bool(In);
    }
};

struct TTableForm {
    const char* Name;
    const char* Source;     // token stream file
    const char* Options;    // fts5 options after the column
    bool Padded;            // " w1 w2 " rows (trigram table)
};

const TTableForm Tables[] = {
    {"s", "sentences.tsv", "content='', prefix='2 3 4', tokenize=\"unicode61 remove_diacritics 0\"", false},
    {"p", "paragraphs.tsv", "content='', prefix='2 3 4', tokenize=\"unicode61 remove_diacritics 0\"", false},
    {"t", "texts.tsv", "content='', prefix='2 3 4', tokenize=\"unicode61 remove_diacritics 0\"", false},
    {"sn", "sentences.tsv", "content='', prefix='2 3 4', tokenize=\"unicode61 remove_diacritics 2\"", false},
    {"sg", "sentences.tsv", "content='', tokenize=\"trigram\"", true},
    // Per fragment (one row per fragment): the tables for classes whose answer unit
    // boundaries cannot change.
    {"tn", "texts.tsv", "content='', prefix='2 3 4', tokenize=\"unicode61 remove_diacritics 2\"", false},
    {"tg", "texts.tsv", "content='', tokenize=\"trigram\"", true},
    // Per fragment without positions (detail=none): the smallest form for the classes that
    // ask only which fragments hold a term, plain and with diacritics removed.
    {"td", "texts.tsv", "content='', detail=none, prefix='2 3 4', tokenize=\"unicode61 remove_diacritics 0\"", false},
    {"tdn", "texts.tsv", "content='', detail=none, prefix='2 3 4', tokenize=\"unicode61 remove_diacritics 2\"", false},
};

const TTableForm* FindTable(const std::string& AName)
{
    for (const TTableForm& Table : Tables)
        if (AName == Table.Name)
            return &Table;
    return nullptr;
}

// Fills one table, rowid = line number of the token stream, and writes its map.
bool BuildTable(sqlite3* ADb, const std::string& ADir, const TTableForm& ATable)
{
    std::ifstream In(ADir + "/" + ATable.Source, std::ios::binary);
    if (!In) {
        std::fprintf(stderr, "error: cannot read %s/%s\n", ADir.c_str(), ATable.Source);
        return false;
    }
    if (!Exec(ADb, std::string("CREATE VIRTUAL TABLE ") + ATable.Name + " USING fts5(body, " + ATable.Options + ")"))
        return false;
    sqlite3_stmt* Insert = nullptr;
    if (sqlite3_prepare_v2(ADb, (std::string("INSERT INTO ") + ATable.Name + "(rowid, body) VALUES (?, ?)").c_str(), -1,
                           &Insert, nullptr) != SQLITE_OK)
        return false;
    TFragmentMap Map;
    std::string Line, Body;
    long long Rowid = 0;
    bool Ok = Exec(ADb, "BEGIN");
    while (Ok && std::getline(In, Line)) {
        const size_t Tab = Line.find('\t');
        if (Tab == std::string::npos)
            continue;
        ++Rowid;
        const long long Doc = std::stoll(Line.substr(0, Tab));
        if (Map.Doc.empty() || Map.Doc.back() != Doc) {
            Map.FirstRowid.push_back(Rowid);
            Map.Doc.push_back(Doc);
        }
        Body = ATable.Padded ? " " + Line.substr(Tab + 1) + " " : Line.substr(Tab + 1);
        sqlite3_bind_int64(Insert, 1, Rowid);
        sqlite3_bind_text(Insert, 2, Body.data(), static_cast<int>(Body.size()), SQLITE_STATIC);
        Ok = sqlite3_step(Insert) == SQLITE_DONE;
        sqlite3_reset(Insert);
    }
    sqlite3_finalize(Insert);
    if (!Ok)
        std::fprintf(stderr, "error: %s\n", sqlite3_errmsg(ADb));
    Ok = Ok && Exec(ADb, "COMMIT") &&
         Exec(ADb, std::string("INSERT INTO ") + ATable.Name + "(" + ATable.Name + ") VALUES('optimize')");
    return Ok && Map.Save(ADir + "/" + ATable.Name + ".map");
}

// Opens the database for searching: memory-mapped beyond its size, a 1 GB page cache.
sqlite3* OpenForSearch(const std::string& ADir)
{
    const std::string File = ADir + "/fts5.db";
    struct stat Info {};
    if (stat(File.c_str(), &Info) != 0) {
        std::fprintf(stderr, "error: cannot open %s\n", File.c_str());
        return nullptr;
    }
    sqlite3* Db = nullptr;
    if (sqlite3_open_v2(File.c_str(), &Db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        return nullptr;
    const long long MapSize = static_cast<long long>(Info.st_size) * 2 + (1LL << 20);
    if (!Exec(Db, "PRAGMA mmap_size=" + std::to_string(MapSize) + "; PRAGMA cache_size=-1048576;"))
        return nullptr;
    return Db;
}

// A table's vocabulary (from fts5vocab) with instance counts, for spelling suggestions.
bool LoadVocabulary(sqlite3* ADb, const std::string& ATable, bench::TVocabulary& AWords)
{
    sqlite3_stmt* Query = nullptr;
    if (!Exec(ADb, "CREATE VIRTUAL TABLE IF NOT EXISTS temp.v_" + ATable + " USING fts5vocab(main, '" + ATable + "', 'row')") ||
        sqlite3_prepare_v2(ADb, ("SELECT term, cnt FROM temp.v_" + ATable).c_str(), -1, &Query, nullptr) != SQLITE_OK)
        return false;
    while (sqlite3_step(Query) == SQLITE_ROW)
        AWords.Add(reinterpret_cast<const char*>(sqlite3_column_text(Query, 0)), sqlite3_column_int64(Query, 1));
    sqlite3_finalize(Query);
    return true;
}

class TSearcher {
public:
    TSearcher(sqlite3* ADb, const std::string& ADir) : FDb(ADb), FDir(ADir) {}
    ~TSearcher()
    {
        for (auto& Entry : FStatements)
            sqlite3_finalize(Entry.second);
    }

    // The distinct fragments of one query, sorted; false on an error.
    bool Run(const std::string& ATable, const std::string& AQuery, std::vector<long long>& ADocs)
    {
        ADocs.clear();
        const TFragmentMap* Map = MapOf(ATable);
        sqlite3_stmt* Query = Statement(ATable);
        if (!Map || !Query)
            return false;
        std::string Text = AQuery;
        if (!Text.empty() && Text[0] == '~') {
            const bench::TVocabulary* Words = VocabularyOf(ATable);
            if (!Words)
                return false;
            Text = Words->Suggest(Text.substr(1));
            if (Text.empty())
                return true;
        }
        sqlite3_reset(Query);
        sqlite3_bind_text(Query, 1, Text.data(), static_cast<int>(Text.size()), SQLITE_TRANSIENT);
        // Rowids come in ascending order; the units of a fragment have consecutive rowids.
        const std::vector<long long>& First = Map->FirstRowid;
        long long End = -1;  // first rowid after the current fragment
        int Step;
        while ((Step = sqlite3_step(Query)) == SQLITE_ROW) {
            const long long Rowid = sqlite3_column_int64(Query, 0);
            if (Rowid < End)
                continue;
            const auto It = std::upper_bound(First.begin(), First.end(), Rowid);
            if (It == First.begin())
                continue;
            const auto Index = static_cast<size_t>(It - First.begin()) - 1;
            ADocs.push_back(Map->Doc[Index]);
            End = Index + 1 < First.size() ? First[Index + 1] : (1LL << 62);
        }
        std::sort(ADocs.begin(), ADocs.end());
        return Step == SQLITE_DONE;
    }

private:
    const TFragmentMap* MapOf(const std::string& ATable)
    {
        const TTableForm* Form = FindTable(ATable);
        if (!Form)
            return nullptr;
        for (auto& Entry : FMaps)
            if (Entry.first == ATable)
                return &Entry.second;
        FMaps.emplace_back(ATable, TFragmentMap());
        if (!FMaps.back().second.Load(FDir + "/" + ATable + ".map")) {
            std::fprintf(stderr, "error: cannot read %s/%s.map\n", FDir.c_str(), ATable.c_str());
            FMaps.pop_back();
            return nullptr;
        }
        return &FMaps.back().second;
    }
    sqlite3_stmt* Statement(const std::string& ATable)
    {
        for (auto& Entry : FStatements)
            if (Entry.first == ATable)
                return Entry.second;
        sqlite3_stmt* Query = nullptr;
        const std::string Sql = "SELECT rowid FROM " + ATable + " WHERE " + ATable + " MATCH ?";
        if (sqlite3_prepare_v2(FDb, Sql.c_str(), -1, &Query, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "error: %s\n", sqlite3_errmsg(FDb));
            return nullptr;
        }
        FStatements.emplace_back(ATable, Query);
        return Query;
    }

public:
    const bench::TVocabulary* VocabularyOf(const std::string& ATable)
    {
        for (auto& Entry : FVocabularies)
            if (Entry.first == ATable)
                return &Entry.second;
        FVocabularies.emplace_back(ATable, bench::TVocabulary());
        if (!LoadVocabulary(FDb, ATable, FVocabularies.back().second)) {
            FVocabularies.pop_back();
            return nullptr;
        }
        return &FVocabularies.back().second;
    }

private:
    sqlite3* FDb;
    std::string FDir;
    std::vector<std::pair<std::string, TFragmentMap>> FMaps;
    std::vector<std::pair<std::string, sqlite3_stmt*>> FStatements;
    std::vector<std::pair<std::string, bench::TVocabulary>> FVocabularies;
};

int Build(const std::string& ADir)
{
    const std::string File = ADir + "/fts5.db";
    std::remove(File.c_str());
    sqlite3* Db = nullptr;
    if (sqlite3_open(File.c_str(), &Db) != SQLITE_OK ||
        !Exec(Db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; PRAGMA cache_size=-262144;"))
        return 1;
    for (const TTableForm& Table : Tables) {
        const auto Start = TClock::now();
        if (!BuildTable(Db, ADir, Table))
            return 1;
        std::printf("fts_build_%s=%.1f\n", Table.Name, Since(Start));
        std::fflush(stdout);
    }
    sqlite3_close(Db);
    struct stat Info {};
    stat(File.c_str(), &Info);
    std::printf("fts_db_bytes=%lld\n", static_cast<long long>(Info.st_size));
    return 0;
}

void WriteDocs(const std::string& AFileName, const std::vector<long long>& ADocs)
{
    std::ofstream Found(AFileName, std::ios::trunc);
    for (const long long Doc : ADocs)
        Found << Doc << '\n';
}

// One query to time: its label in the output, table, FTS5 query and the file for its docs.
struct TTimedQuery {
    std::string Label, Table, Text, DocsFile;
};

// Times each query (one untimed run, then at least 3 runs and one second, at most 50) and
// prints "<label>\t<fragments>\t<ms per query>".
int TimeQueries(const std::string& ADir, const std::vector<TTimedQuery>& AQueries)
{
    sqlite3* Db = OpenForSearch(ADir);
    if (!Db)
        return 1;
    TSearcher Searcher(Db, ADir);
    for (const TTimedQuery& Query : AQueries) {
        // The vocabulary a suggestion reads is loaded before the clock runs, as an index is.
        if (!Query.Text.empty() && Query.Text[0] == '~' && !Searcher.VocabularyOf(Query.Table))
            return 1;
        std::vector<long long> Docs;
        // One untimed run warms the pages the query touches, as the engine's images are warm.
        if (!Searcher.Run(Query.Table, Query.Text, Docs)) {
            std::fprintf(stderr, "error: %s: %s\n", Query.Text.c_str(), sqlite3_errmsg(Db));
            return 1;
        }
        WriteDocs(ADir + "/" + Query.DocsFile, Docs);
        const size_t Count = Docs.size();
        const double Ms = bench::MeanMs([&] { Searcher.Run(Query.Table, Query.Text, Docs); });
        std::printf("%s\t%zu\t%.3f\n", Query.Label.c_str(), Count, Ms);
        std::fflush(stdout);
    }
    sqlite3_close(Db);
    return 0;
}

// Tab-separated fields of every line of a file.
std::vector<std::vector<std::string>> ReadRows(const std::string& AFileName)
{
    std::vector<std::vector<std::string>> Rows;
    std::ifstream In(AFileName);
    std::string Line;
    while (std::getline(In, Line)) {
        std::istringstream Fields(Line);
        std::vector<std::string> Row;
        std::string Field;
        while (std::getline(Fields, Field, '\t'))
            Row.push_back(Field);
        Rows.push_back(std::move(Row));
    }
    return Rows;
}

// The classes of queries.tsv on the tables the bench routes them to ("-": none).
int RunAll(const std::string& ADir)
{
    std::vector<TTimedQuery> Queries;
    for (const auto& Row : ReadRows(ADir + "/queries.tsv"))
        if (Row.size() >= 4 && Row[2] != "-")
            Queries.push_back({Row[0], Row[2], Row[3], "fts-" + Row[0] + ".txt"});
    return TimeQueries(ADir, Queries);
}

// The FTS5 forms of anchors.tsv ("<id>\t<class>\tfts5\t<table>\t<query>\t<why>"); the docs of
// form <id> go to anchor-<id>.txt.
int RunAnchors(const std::string& ADir)
{
    std::vector<TTimedQuery> Queries;
    for (const auto& Row : ReadRows(ADir + "/anchors.tsv"))
        if (Row.size() >= 5 && Row[2] == "fts5")
            Queries.push_back({Row[0], Row[3], Row[4], "anchor-" + Row[0] + ".txt"});
    return TimeQueries(ADir, Queries);
}

int First(const std::string& ADir, const std::string& ATable, const std::string& AQuery)
{
    sqlite3* Db = OpenForSearch(ADir);
    if (!Db)
        return 1;
    std::vector<long long> Docs;
    {
        TSearcher Searcher(Db, ADir);
        if (!Searcher.Run(ATable, AQuery, Docs)) {
            std::fprintf(stderr, "error: %s: %s\n", AQuery.c_str(), sqlite3_errmsg(Db));
            return 1;
        }
    }
    sqlite3_close(Db);
    std::printf("%zu records\n", Docs.size());
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    const std::string Mode = argc > 1 ? argv[1] : "";
    if (Mode == "build" && argc == 3)
        return Build(argv[2]);
    if (Mode == "run" && argc == 3)
        return RunAll(argv[2]);
    if (Mode == "anchors" && argc == 3)
        return RunAnchors(argv[2]);
    if (Mode == "first" && argc == 5)
        return First(argv[2], argv[3], argv[4]);
    std::fprintf(stderr, "usage: fts5_search build WORKDIR | run WORKDIR | anchors WORKDIR | first WORKDIR TABLE QUERY\n");
    return 2;
}
