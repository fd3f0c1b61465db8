// fts5_index TEXTS DATABASE: builds an SQLite FTS5 index (tokenizer "unicode61
// remove_diacritics 2") over TEXTS, one document a line, in a new DATABASE file, and prints
// its throughput as key=value lines with the fts_ prefix.
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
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
    if (argc != 3) {
        std::fprintf(stderr, "usage: fts5_index TEXTS DATABASE\n");
        return 2;
    }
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
        !Exec(Db, "CREATE VIRTUAL TABLE Texts USING fts5(Body, tokenize=\"unicode61 remove_diacritics 2\")"))
        return 1;
    sqlite3_stmt* Insert = nullptr;
    if (sqlite3_prepare_v2(Db, "INSERT INTO Texts(Body) VALUES (?)", -1, &Insert, nullptr) != SQLITE_OK) {
        std::fprintf(stderr, "error: %s\n", sqlite3_errmsg(Db));
        return 1;
    }

    long long Rows = 0, Bytes = 0;
    const auto Start = std::chrono::steady_clock::now();
    if (!Exec(Db, "BEGIN"))
        return 1;
    std::string Line;
    while (std::getline(Texts, Line)) {
        sqlite3_bind_text(Insert, 1, Line.data(), static_cast<int>(Line.size()), SQLITE_STATIC);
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
    std::printf("fts_rows=%lld\nfts_bytes=%lld\nfts_tokens=%lld\nfts_terms=%lld\nfts_seconds=%.3f\n", Rows, Bytes, Tokens,
                Terms, Seconds);
    return 0;
}
