// fts5_search WORKDIR: the FTS5 side of the search benchmark. Builds one SQLite FTS5 table
// per scope from the token streams that bench_search wrote (sentences.tsv, paragraphs.tsv,
// texts.tsv: "<doc>\t<words>" a line, one row per sentence, paragraph or text), then runs
// every query of queries.tsv ("<n>\t<class>\t<s|p|t or ->\t<FTS5 query>\t...") as
// "SELECT DISTINCT doc ... MATCH ?" and prints "<n>\t<fragments>\t<ms per query>"; the sorted
// docs found go to WORKDIR/fts-<n>.txt.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool Exec(sqlite3* ADb, const std::string& ASql)
{
    char* Message = nullptr;
    if (sqlite3_exec(ADb, ASql.c_str(), nullptr, nullptr, &Message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "error: %s: %s\n", ASql.c_str(), Message ? Message : "");
    sqlite3_free(Message);
    return false;
}

bool Load(sqlite3* ADb, const std::string& ATable, const std::string& AFileName)
{
    std::ifstream In(AFileName, std::ios::binary);
    if (!In) {
        std::fprintf(stderr, "error: cannot read %s\n", AFileName.c_str());
        return false;
    }
    if (!Exec(ADb, "CREATE VIRTUAL TABLE " + ATable +
                       " USING fts5(doc UNINDEXED, body, tokenize=\"unicode61 remove_diacritics 0\")"))
        return false;
    sqlite3_stmt* Insert = nullptr;
    if (sqlite3_prepare_v2(ADb, ("INSERT INTO " + ATable + "(doc, body) VALUES (?, ?)").c_str(), -1, &Insert, nullptr) !=
        SQLITE_OK)
        return false;
    std::string Line;
    bool Ok = true;
    while (Ok && std::getline(In, Line)) {
        const size_t Tab = Line.find('\t');
        if (Tab == std::string::npos)
            continue;
        sqlite3_bind_int64(Insert, 1, std::stoll(Line.substr(0, Tab)));
        sqlite3_bind_text(Insert, 2, Line.data() + Tab + 1, static_cast<int>(Line.size() - Tab - 1), SQLITE_STATIC);
        Ok = sqlite3_step(Insert) == SQLITE_DONE;
        sqlite3_reset(Insert);
    }
    sqlite3_finalize(Insert);
    if (!Ok)
        std::fprintf(stderr, "error: %s\n", sqlite3_errmsg(ADb));
    return Ok;
}

// The distinct docs of one query, or false on an SQL error.
bool Run(sqlite3_stmt* AQuery, const std::string& AText, std::vector<long long>& ADocs)
{
    ADocs.clear();
    sqlite3_reset(AQuery);
    sqlite3_bind_text(AQuery, 1, AText.data(), static_cast<int>(AText.size()), SQLITE_STATIC);
    int Step;
    while ((Step = sqlite3_step(AQuery)) == SQLITE_ROW)
        ADocs.push_back(sqlite3_column_int64(AQuery, 0));
    return Step == SQLITE_DONE;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: fts5_search WORKDIR\n");
        return 2;
    }
    const std::string Dir = argv[1];
    sqlite3* Db = nullptr;
    const std::string DbFile = Dir + "/fts5_search.db";
    std::remove(DbFile.c_str());
    if (sqlite3_open(DbFile.c_str(), &Db) != SQLITE_OK || !Exec(Db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;"))
        return 1;
    const auto BuildStart = std::chrono::steady_clock::now();
    if (!Exec(Db, "BEGIN") || !Load(Db, "s", Dir + "/sentences.tsv") || !Load(Db, "p", Dir + "/paragraphs.tsv") ||
        !Load(Db, "t", Dir + "/texts.tsv") || !Exec(Db, "COMMIT"))
        return 1;
    for (const char* Table : {"s", "p", "t"})
        if (!Exec(Db, std::string("INSERT INTO ") + Table + "(" + Table + ") VALUES('optimize')"))
            return 1;
    std::fprintf(stderr, "FTS5 tables built in %.1f s\n",
                 std::chrono::duration<double>(std::chrono::steady_clock::now() - BuildStart).count());

    std::ifstream Queries(Dir + "/queries.tsv");
    std::string Line;
    while (std::getline(Queries, Line)) {
        std::istringstream Fields(Line);
        std::string Number, Name, Table, Text;
        std::getline(Fields, Number, '\t');
        std::getline(Fields, Name, '\t');
        std::getline(Fields, Table, '\t');
        std::getline(Fields, Text, '\t');
        if (Table == "-")
            continue;  // a class FTS5 cannot express
        sqlite3_stmt* Query = nullptr;
        const std::string Sql = "SELECT DISTINCT doc FROM " + Table + " WHERE " + Table + " MATCH ?";
        if (sqlite3_prepare_v2(Db, Sql.c_str(), -1, &Query, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "error: %s\n", sqlite3_errmsg(Db));
            return 1;
        }
        std::vector<long long> Docs;
        if (!Run(Query, Text, Docs)) {
            std::fprintf(stderr, "error: %s: %s\n", Text.c_str(), sqlite3_errmsg(Db));
            return 1;
        }
        std::sort(Docs.begin(), Docs.end());
        std::ofstream Found(Dir + "/fts-" + Number + ".txt");
        for (const long long Doc : Docs)
            Found << Doc << '\n';
        const size_t Count = Docs.size();

        int Runs = 0;
        const auto Start = std::chrono::steady_clock::now();
        auto Elapsed = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count(); };
        while (Runs < 3 || (Runs < 50 && Elapsed() < 1.0)) {
            Run(Query, Text, Docs);
            ++Runs;
        }
        std::printf("%s\t%zu\t%.3f\n", Number.c_str(), Count, Elapsed() * 1000.0 / Runs);
        std::fflush(stdout);
        sqlite3_finalize(Query);
    }
    sqlite3_close(Db);
    return 0;
}
