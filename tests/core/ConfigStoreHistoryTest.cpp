// The search history in config.db3, also when another program stores entries meanwhile.
#include "core/ConfigStore.h"
#include "core/SQLiteDatabase.h"
#include "support/TestInstallation.h"

#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// OpenStore writes Inst to disk, so a test sets Inst.History before calling it. Reload reads
// through a second store, so it sees what was committed to the file and not what the first store
// remembers.
class ConfigStoreHistoryTest : public ::testing::Test {
protected:
    TConfigStore& OpenStore()
    {
        Inst.WriteConfig();
        Store = std::make_unique<TConfigStore>(Inst.Path());
        Store->OpenConfigDatabase();
        return *Store;
    }
    QStringList Reload()
    {
        TConfigStore Config(Inst.Path());
        Config.OpenConfigDatabase();
        // The list starts filled so that a load which appended, or left the list alone when the
        // table is empty, would show up.
        QStringList List{QStringLiteral("stale entry")};
        Config.LoadSearchHistory(List);
        return List;
    }
    // Declared before Store, so the store is destroyed first and the installation outlives it.
    TTestInstallation Inst;
    std::unique_ptr<TConfigStore> Store;
};

} // namespace

TEST_F(ConfigStoreHistoryTest, EntriesWithApostrophesComeBackInOrder)
{
    TConfigStore& Config = OpenStore();
    // The empty last entry has to come back as an entry of its own.
    const QStringList History = {QStringLiteral("it's cold"), QStringLiteral("Kopfschmerz über 'Stirn'"),
                                 QStringLiteral("a''b"), QStringLiteral("fear + anxiety"), QString()};
    EXPECT_TRUE(Config.SaveSearchHistory(History));
    EXPECT_EQ(Reload(), History);
}

TEST_F(ConfigStoreHistoryTest, SaveReplacesTheWholeHistory)
{
    Inst.History = {QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("three")};
    TConfigStore& Config = OpenStore();
    EXPECT_TRUE(Config.SaveSearchHistory({QStringLiteral("new")}));
    EXPECT_EQ(Reload(), QStringList{QStringLiteral("new")});
    EXPECT_TRUE(Config.SaveSearchHistory({}));
    EXPECT_TRUE(Reload().isEmpty());
}

TEST_F(ConfigStoreHistoryTest, LoadFollowsSIDNotRowOrder)
{
    TConfigStore& Config = OpenStore();
    Config.ConfigDatabase().Exec(
        QStringLiteral("INSERT INTO SearchHistory VALUES (3, 'c'); INSERT INTO SearchHistory VALUES (1, 'a');"
                       "INSERT INTO SearchHistory VALUES (2, 'b');"));
    QStringList List;
    Config.LoadSearchHistory(List);
    EXPECT_EQ(List, (QStringList{"a", "b", "c"}));
}

TEST_F(ConfigStoreHistoryTest, FailedSaveKeepsTheOldHistory)
{
    Inst.History = {QStringLiteral("kept 1"), QStringLiteral("kept 2")};
    TConfigStore& Config = OpenStore();
    // Entries get SIDs from 1, so "z" is refused after "x" and "y" went in. The old entries
    // survive only if removing them and inserting the new ones are undone together.
    Config.ConfigDatabase().Exec(QStringLiteral("CREATE TRIGGER NoThird BEFORE INSERT ON SearchHistory WHEN NEW.SID=3 "
                                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(Config.SaveSearchHistory({"x", "y", "z"}));
    EXPECT_EQ(Reload(), (QStringList{"kept 1", "kept 2"}));
    // Two entries never reach SID 3, so this save passes the trigger and shows that the failed one
    // left no transaction open.
    EXPECT_TRUE(Config.SaveSearchHistory({"x", "y"}));
    EXPECT_EQ(Reload(), (QStringList{"x", "y"}));
}

TEST(MergedSearchHistoryTest, SessionEntriesGoInFrontOfTheStoredOnesWithinTheLimit)
{
    // Session entries come first, then the stored ones not already there, then the cut: "b", "a"
    // and three stored entries make five, and a limit of 3 leaves "b", "a", "c1".
    const struct {
        QStringList Session, Stored;
        int Limit;
        QStringList Merged;
    } Cases[] = {
        {{"b", "a"}, {"c1", "c2", "old"}, 50, {"b", "a", "c1", "c2", "old"}},
        // An entry searched again in this session moves up; letter case as the session wrote it.
        {{"Fear"}, {"cli", "fear", "old"}, 50, {"Fear", "cli", "old"}},
        // The limit keeps the most recent: the session's first.
        {{"b", "a"}, {"c1", "c2", "old"}, 3, {"b", "a", "c1"}},
        {{}, {"c1", "c2", "old"}, 2, {"c1", "c2"}},
        {{"a"}, {"a"}, 0, {}},
        {{}, {}, 50, {}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(MergedSearchHistory(Case.Session, Case.Stored, Case.Limit), Case.Merged)
            << Case.Session.join(',').toStdString() << " / " << Case.Stored.join(',').toStdString();
}

TEST_F(ConfigStoreHistoryTest, MergeKeepsWhatAnotherProgramStoredMeanwhile)
{
    Inst.History = {QStringLiteral("old 1"), QStringLiteral("old 2")};
    TConfigStore& Window = OpenStore();
    QStringList AtStart;
    Window.LoadSearchHistory(AtStart);
    // Another program (the command line) stores two searches while the window runs.
    {
        TConfigStore Cli(Inst.Path());
        Cli.OpenConfigDatabase();
        EXPECT_TRUE(Cli.MergeSearchHistory({QStringLiteral("cli 2"), QStringLiteral("cli 1")}, 50));
    }
    // The merge must read the stored list afresh, not rely on what was loaded at the start. The
    // new entry and four stored ones make five, so the limit of 4 drops "old 2".
    EXPECT_TRUE(Window.MergeSearchHistory({QStringLiteral("window")}, 4));
    EXPECT_EQ(Reload(), (QStringList{"window", "cli 2", "cli 1", "old 1"}));
}

TEST_F(ConfigStoreHistoryTest, AMergeThatMeetsAnotherProgramsWriteWaitsForIt)
{
    Inst.History = {QStringLiteral("old")};
    TConfigStore& Config = OpenStore();
    // The other program holds the write lock for a moment, then stores its entry.
    TSQLiteDatabase Other;
    Other.Open(Inst.FilePath(QStringLiteral("config.db3")));
    // IMMEDIATE takes the write lock at once, so it is held before the merge starts, whatever the
    // thread's timing.
    Other.Exec(QStringLiteral("BEGIN IMMEDIATE"));
    // SID 0 sorts before the stored entry, so "other" counts as more recent than "old".
    Other.Exec(QStringLiteral("INSERT INTO SearchHistory VALUES (0, 'other')"));
    std::thread Writer([&Other] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        Other.Exec(QStringLiteral("COMMIT"));
    });
    // The merge has to wait for the lock and read the list after getting it; a list read earlier
    // would lack "other" and the save would lose it.
    const bool Merged = Config.MergeSearchHistory({QStringLiteral("mine")}, 50);
    // A std::thread must be joined before it is destroyed, and Other must outlive the thread that
    // uses it.
    Writer.join();
    EXPECT_TRUE(Merged);
    EXPECT_EQ(Reload(), (QStringList{"mine", "other", "old"}));
}
