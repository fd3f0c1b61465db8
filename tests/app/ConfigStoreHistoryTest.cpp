// The search history in config.db3.
#include "core/ConfigStore.h"
#include "support/TestInstallation.h"

#include <gtest/gtest.h>

namespace {

class ConfigStoreHistoryTest : public ::testing::Test {
protected:
    TConfigStore& OpenStore()
    {
        // Writes the configuration from the current fields of Inst, so a test has to set
        // Inst.History before it calls OpenStore.
        Inst.WriteConfig();
        Store = std::make_unique<TConfigStore>(Inst.Path());
        Store->OpenConfigDatabase();
        return *Store;
    }
    // Reads through a second connection, which sees only what the store under test has committed.
    QStringList Reload()
    {
        TConfigStore Config(Inst.Path());
        Config.OpenConfigDatabase();
        // The list starts with an entry, so a load that appended instead of replacing would be
        // noticed.
        QStringList List{QStringLiteral("stale entry")};
        Config.LoadSearchHistory(List);
        return List;
    }
    TTestInstallation Inst;
    std::unique_ptr<TConfigStore> Store;
};

} // namespace

TEST_F(ConfigStoreHistoryTest, EntriesWithApostrophesComeBackInOrder)
{
    TConfigStore& Config = OpenStore();
    // An apostrophe ends an SQL text literal unless doubled, and a doubled one pasted in as it is
    // would come back as a single one. The empty last entry must survive as well.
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
    // The rows go in as 3, 1, 2, so insertion order would give c, a, b.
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
    // ABORT undoes just the failing insert, so the old entries come back only if the whole save is
    // rolled back.
    Config.ConfigDatabase().Exec(QStringLiteral("CREATE TRIGGER NoThird BEFORE INSERT ON SearchHistory WHEN NEW.SID=3 "
                                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    EXPECT_FALSE(Config.SaveSearchHistory({"x", "y", "z"}));
    EXPECT_EQ(Reload(), (QStringList{"kept 1", "kept 2"}));
    // Two entries do not reach SID 3. This save also shows that the failed one left the connection
    // usable.
    EXPECT_TRUE(Config.SaveSearchHistory({"x", "y"}));
    EXPECT_EQ(Reload(), (QStringList{"x", "y"}));
}
