// fts5_index TEXTS DATABASE [--contentless]: builds an SQLite FTS5 index (tokenizer "unicode61
// remove_diacritics 2") over TEXTS, one document a line (the line number its rowid), in a new
// DATABASE file, and prints its throughput as key=value lines with the fts_ prefix (ftsc_
// for a contentless table, content='', which keeps no copy of the text).
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

namespace {

bool Exec(sqlite3* ADb, const char* ASql)
{
    char* Message = nullptr;
    if (sqlite3_exec(ADb, ASql, nullptr, nullptr, &Message) == SQLITE_OK)
        return true;
    std::fprintf(stderr, "error: %s: %s\n", ASql, Message ? Message : "");
    sqlite3_free(Message);
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    const bool Contentless = argc == 4 && std::strcmp(argv[3], "--contentless") == 0;
    if (argc != 3 && !Contentless) {
        std::fprintf(stderr, "usage: fts5_index TEXTS DATABASE [--contentless]\n");
        return 2;
    }
    const char* Key = Contentless ? "ftsc" : "fts";
    std::ifstream Texts(argv[1], std::ios::binary);
    if (!Texts) {
        std::fprintf(stderr, "error: cannot read %s\n", argv[1]);
        return 1;
    }
    std::remove(argv[2]);
    sqlite3* Db = nullptr;
    if (sqlite3_open(argv[2], &Db) != SQLITE_OK) {
        std::fprintf(stderr, "error: cannot create %s\n", argv[2]);
        return 1;
    }
    // Durability is not measured on either side: no journal, no syncs.
    if (!Exec(Db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;") ||
        !Exec(Db, Contentless ? "CREATE VIRTUAL TABLE Texts USING fts5(Body, content='', tokenize=\"unicode61 remove_diacritics 2\")"
                              : "CREATE VIRTUAL TABLE Texts USING fts5(Body, tokenize=\"unicode61 remove_diacritics 2\")"))
        return 1;
    sqlite3_stmt* Insert = nullptr;
    if (sqlite3_prepare_v2(Db, "INSERT INTO Texts(rowid, Body) VALUES (?, ?)", -1, &Insert, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "error: %s\n", sqlite3_errmsg(Db));
        return 1;
    }

    long long Rows = 0, Bytes = 0;
    const auto Start = std::chrono::steady_clock::now();
    if (!Exec(Db, "BEGIN"))
        return 1;
    std::string Line;
    while (std::getline(Texts, Line)) {
        sqlite3_bind_int64(Insert, 1, Rows + 1);
        sqlite3_bind_text(Insert, 2, Line.data(), static_cast<int>(Line.size()), SQLITE_STATIC);
        if (sqlite3_step(Insert) != SQLITE_DONE) {
            std::fprintf(stderr, "error: %s\n", sqlite3_errmsg(Db));
            return 1;
        }
        sqlite3_reset(Insert);
        ++Rows;
        Bytes += static_cast<long long>(Line.size());
    }
    if (!Exec(Db, "COMMIT"))
        return 1;
    const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
    sqlite3_finalize(Insert);

    // Tokens and distinct terms, counted after the clock stopped.
    long long Tokens = 0, Terms = 0;
    sqlite3_stmt* Count = nullptr;
    if (!Exec(Db, "CREATE VIRTUAL TABLE temp.Vocab USING fts5vocab(main, 'Texts', 'row')") ||
        sqlite3_prepare_v2(Db, "SELECT COUNT(*), TOTAL(cnt) FROM temp.Vocab", -1, &Count, nullptr) != SQLITE_OK ||
        sqlite3_step(Count) != SQLITE_ROW) {
        std::fprintf(stderr, "error: %s\n", sqlite3_errmsg(Db));
        return 1;
    }
    Terms = sqlite3_column_int64(Count, 0);
    Tokens = static_cast<long long>(sqlite3_column_double(Count, 1));
    sqlite3_finalize(Count);
    sqlite3_close(Db);
    std::printf("%s_rows=%lld\n%s_bytes=%lld\n%s_tokens=%lld\n%s_terms=%lld\n%s_seconds=%.3f\n", Key, Rows, Key, Bytes, Key,
                Tokens, Key, Terms, Key, Seconds);
    return 0;
}
