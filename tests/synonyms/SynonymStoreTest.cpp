// The engine's synonym store: loading from the application folder, errors, reloads, the
// debug log file, and files that are not synonym files at all.
#include "support/ScriptedUI.h"
#include "synonyms/SynonymStore.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Runs a TSynonymStore on a temporary folder: a test writes mmsynonyms.cfg, calls the store to
// load, reload or free it, and then looks terms up. Load errors and wait windows are recorded by
// the scripted UI, which is how the tests see what a user would have been shown. The store takes
// the folder path and the UI when it is built, so both must be declared before it. The file is
// written after that, because nothing is read until a load call.
class SynonymStoreTest : public ::testing::Test {
protected:
    // A failed temporary folder has an empty path, which would turn the file name into one in the
    // root folder; the fatal assert skips the test body instead.
    void SetUp() override { ASSERT_TRUE(FDir.isValid()); }

    // Opening with WriteOnly truncates, so a second call replaces the first text. File closes at
    // the end of the helper, which flushes the bytes before the store reads them.
    void WriteSynonymFile(const QByteArray& AData)
    {
        QFile File(FDir.path() + QStringLiteral("/mmsynonyms.cfg"));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        ASSERT_EQ(File.write(AData), AData.size());
    }

    QStringList Lookup(const QString& ATerm)
    {
        TSynonymOutputList Output;
        Output.SetSorted(true);
        // 63 is 1+2+4+8+16+32, the mask of levels 1 to 6, so no synonym without a bracket is
        // filtered out.
        FStore.LookupSynonyms(Output, 63, nullptr, 1, false, ATerm);
        QStringList Result;
        for (int I = 0; I < Output.Count(); ++I)
            Result.append(Output.Strings(I));
        return Result;
    }

    QTemporaryDir FDir;
    TScriptedUI FUI;
    TSynonymStore FStore{FDir.path(), FUI};
};

TEST_F(SynonymStoreTest, MissingFileGivesAnEmptyStoreWithoutMessage)
{
    EXPECT_FALSE(FStore.GlobalAdvSynonymParams);
    EXPECT_TRUE(Lookup(QStringLiteral("fear")).isEmpty());
    FStore.LoadSynonyms();
    ASSERT_TRUE(FStore.GlobalAdvSynonymParams);
    EXPECT_EQ(FStore.GlobalAdvSynonymParams->BulletList.Count(), 0);
    EXPECT_TRUE(FUI.Errors.isEmpty());
}

TEST_F(SynonymStoreTest, LoadErrorIsShownAndLeavesAnEmptyStoreUntilReload)
{
    WriteSynonymFile("|Fear; dread\nfear; night terror~\n");
    FStore.LoadSynonyms();
    // The mark after "terror" asks for a trigger of that name at levels 63, and this file defines
    // just Fear, so loading stops with the trigger and its level suffix in the text.
    EXPECT_EQ(FUI.Errors, QStringList({"003c: Undefined follow trigger: terror63 (night terror~63)"}));
    ASSERT_TRUE(FStore.GlobalAdvSynonymParams);
    EXPECT_TRUE(Lookup(QStringLiteral("fear")).isEmpty());

    WriteSynonymFile("|Fear; dread\n|Terror; fright\nfear; night terror~\n");
    FStore.ReloadSynonyms();
    // The UI keeps its messages, so a count still at 1 means the reload added none.
    EXPECT_EQ(FUI.Errors.size(), 1);
    // "Fear" and "fear" both stay: entries differing in case alone are not merged.
    EXPECT_EQ(Lookup(QStringLiteral("fear")), QStringList({"Fear", "dread", "fear", "night terror"}));
}

TEST_F(SynonymStoreTest, EnsureLoadedLoadsOnceBehindTheWaitWindow)
{
    WriteSynonymFile("|Fear; dread\n");
    FStore.EnsureSynonymsLoaded();
    EXPECT_EQ(FUI.WaitCount, 1);
    EXPECT_EQ(FUI.WaitDepth, 0);
    // The changed file is the probe: had the second call read it again, the lookup would give
    // "terror" instead of "dread".
    WriteSynonymFile("|Fear; terror\n");
    FStore.EnsureSynonymsLoaded();
    EXPECT_EQ(FUI.WaitCount, 1);
    EXPECT_EQ(Lookup(QStringLiteral("fear")), QStringList({"Fear", "dread"}));
    FStore.FreeSynonyms();
    EXPECT_FALSE(FStore.GlobalAdvSynonymParams);
}

TEST_F(SynonymStoreTest, DebugLogIsIndentedAndWrittenAsUtf8WithoutBom)
{
    WriteSynonymFile("|Fièvre; fever\n");
    FStore.LoadSynonyms();
    Lookup(QStringLiteral("fièvre"));
    EXPECT_TRUE(FStore.GlobalSynonymLog.isEmpty());

    FStore.DebugSynonyms = true;
    FStore.GlobalSynonymDeepLevelIndex = 2;
    // Text already in the log shows that a lookup appends to it. With the level index at 2, the
    // expected lines begin with ten blanks.
    FStore.GlobalSynonymLog = QStringLiteral("query\r\n");
    Lookup(QStringLiteral("fièvre"));
    EXPECT_TRUE(FStore.GlobalSynonymLog.contains(QStringLiteral("\r\n          Fièvre\r\n")));
    EXPECT_TRUE(FStore.GlobalSynonymLog.startsWith(QStringLiteral("query\r\n\r\n          ---")));

    FStore.WriteSynonymDebugLog();
    QFile File(FDir.path() + QStringLiteral("/syndebug.txt"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // Compares raw bytes, so a byte order mark or a changed line end would fail here.
    EXPECT_EQ(File.readAll(), FStore.GlobalSynonymLog.toUtf8());
}

TEST_F(SynonymStoreTest, RandomBytesGiveAnErrorOrAStoreNeverACrash)
{
    const QByteArray Alphabet = "abcXYZ[]|~;*?/-<>\\ 12345678\n";
    // Fixed seeds give the same bytes in each run, so a failure can be repeated.
    for (const quint32 Seed : {1u, 2u, 3u}) {
        QRandomGenerator Random(Seed);
        QByteArray Noise(1 << 20, '\0');
        for (char& Byte : Noise)
            Byte = static_cast<char>(Random.bounded(256));
        // Characters of the synonym syntax get further into the parser than arbitrary bytes are
        // likely to.
        QByteArray GrammarNoise(1 << 16, '\0');
        for (char& Byte : GrammarNoise)
            Byte = Alphabet.at(Random.bounded(static_cast<int>(Alphabet.size())));
        for (const QByteArray& Data : {Noise, GrammarNoise}) {
            WriteSynonymFile(Data);
            FUI.Errors.clear();
            ASSERT_NO_THROW(FStore.ReloadSynonyms());
            ASSERT_TRUE(FStore.GlobalAdvSynonymParams);
            // A load without a message must have produced lines; an empty store is accepted just
            // together with an error.
            if (FUI.Errors.isEmpty()) {
                EXPECT_GT(FStore.GlobalAdvSynonymParams->SynonymLines.size(), 0);
            }
            ASSERT_NO_THROW(Lookup(QStringLiteral("abc")));
        }
    }
}

}  // namespace
