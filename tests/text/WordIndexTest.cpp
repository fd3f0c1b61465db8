// Reading and writing the enciphered word list and the counters file.
#include "core/Errors.h"
#include "core/KeyStore.h"
#include "core/OstrelServices.h"
#include "text/WordIndex.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class WordIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        TKeyStore::Write(Dir.path(), {{QStringLiteral("wordlist"), Password}});
        Keys.Load(Dir.path());
    }
    void WriteFile(const QString& AName, const QByteArray& ABytes)
    {
        QFile File(Dir.filePath(AName));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ABytes);
    }
    void WritePlainWordList(const QString& AText, const QByteArray& APassword = "test-password")
    {
        WriteFile(TWordIndex::WordListFileName, TOstrelServices::EncodeString(AText.toUtf8(), APassword));
    }
    void WriteCounters(std::initializer_list<int32_t> AValues)
    {
        QByteArray Bytes;
        for (int32_t V : AValues)
            for (int Shift = 0; Shift < 32; Shift += 8)
                Bytes.append(static_cast<char>((static_cast<uint32_t>(V) >> Shift) & 0xFF));
        WriteFile(TWordIndex::CounterFileName, Bytes);
    }
    static QStringList Entries(const TSortStringList& AList)
    {
        QStringList Result;
        for (int I = 0; I < AList.Count(); ++I)
            Result << AList.Strings(I) + QLatin1Char('=') + QString::number(AList.IntObject(I));
        return Result;
    }

    const QByteArray Password = "test-password";
    QTemporaryDir Dir;
    TKeyStore Keys;
};

TEST_F(WordIndexTest, LeadingCountIsNotUsed)
{
    WritePlainWordList("2;2;abc;1;abd;");
    TWordIndex Index(Dir.path(), Keys);
    Index.LoadWordList(false, false);
    EXPECT_EQ(Entries(Index.GlobalWordListDC), QStringList({"abc=2", "abd=1"}));

    TWordIndex Index2(Dir.path(), Keys);
    WritePlainWordList("7;2;abc;1;abd;");
    Index2.LoadWordList(false, false);
    EXPECT_EQ(Index2.GlobalWordListDC.Count(), 2);
}

TEST_F(WordIndexTest, DiacriticsAndTheNODCList)
{
    WritePlainWordList(QString::fromUtf8("2;1;café;2;cafe;"));
    TWordIndex Index(Dir.path(), Keys);
    Index.LoadWordList(false, false);
    Index.LoadWordList(true, false);
    EXPECT_EQ(Entries(Index.GlobalWordListDC), QStringList({"cafe=2", QString::fromUtf8("café=1")}));
    QStringList NODC = Entries(Index.GlobalWordListNODC);
    NODC.sort();
    EXPECT_EQ(NODC, QStringList({"cafe=1", "cafe=2"}));

    const TIntList& Table = Index.WordListDC_ID_Table();
    ASSERT_EQ(Table.Count(), 3);
    EXPECT_EQ(Table[0], -1);
    EXPECT_EQ(Index.GlobalWordListDC.Strings(Table[1]), QString::fromUtf8("café"));
    EXPECT_EQ(Index.GlobalWordListDC.Strings(Table[2]), "cafe");
}

TEST_F(WordIndexTest, SaveAndLoadAgain)
{
    TWordIndex Index(Dir.path(), Keys);
    Index.GlobalWordListDC.AddInt("thirst", 1);
    Index.GlobalWordListDC.AddInt(QString::fromUtf8("čierny"), 2);
    Index.GlobalWordListDC.AddInt("anxiety", 3);
    Index.GlobalWordListCounter.Add(4);
    Index.GlobalWordListCounter.Add(5);
    Index.GlobalWordListCounter.Add(6);
    Index.SaveWordList();
    Index.SaveWordListCounter();

    const QByteArray Cipher = [&] {
        QFile File(Index.WordListPath());
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return File.readAll();
    }();
    EXPECT_EQ(QString::fromUtf8(TOstrelServices::DecodeString(Cipher, Password)),
              QString::fromUtf8("3;3;anxiety;1;thirst;2;čierny;"));
    EXPECT_EQ(QFile(Index.CounterPath()).size(), 12);

    TWordIndex Loaded(Dir.path(), Keys);
    Loaded.LoadWordList(false, false);
    EXPECT_EQ(Entries(Loaded.GlobalWordListDC), Entries(Index.GlobalWordListDC));
    ASSERT_EQ(Loaded.GlobalWordListCounter.Count(), 3);
    EXPECT_EQ(Loaded.GlobalWordListCounter[2], 6);
    EXPECT_TRUE(Loaded.CountersUsable());
}

TEST_F(WordIndexTest, CounterFile)
{
    WritePlainWordList("3;1;aa;2;bb;3;cc;");
    WriteCounters({10, 20, 30});
    TWordIndex Index(Dir.path(), Keys);
    Index.LoadWordList(false, false);
    ASSERT_EQ(Index.GlobalWordListCounter.Count(), 3);
    EXPECT_EQ(Index.GlobalWordListCounter[0], 10);
    EXPECT_EQ(Index.GlobalWordListCounter[2], 30);
    EXPECT_TRUE(Index.CountersUsable());

    WriteCounters({10, 20});
    Index.LoadWordListCounter();
    EXPECT_EQ(Index.GlobalWordListCounter.Count(), 2);
    EXPECT_FALSE(Index.CountersUsable());

    WriteFile(TWordIndex::CounterFileName, QByteArray(13, '\1'));
    Index.LoadWordListCounter();
    EXPECT_EQ(Index.GlobalWordListCounter.Count(), 0);

    QFile::remove(Dir.filePath(TWordIndex::CounterFileName));
    Index.LoadWordListCounter();
    EXPECT_EQ(Index.GlobalWordListCounter.Count(), 0);
}

TEST_F(WordIndexTest, DamagedWordListsAreReportedByName)
{
    const char* Cases[] = {
        "",                  // nothing at all
        "2;2;abc;1;abd",     // cut off inside the last entry
        "2;2;abc;1;",        // cut off after an ID
        "x;1;abc;",          // no count
        "1;0;abc;",          // ID 0
        "1;-1;abc;",         // negative ID
        "1;1;;",             // empty word
        "1;1;ab-c;",         // not a word character
        "1;1;ab c;",         // blank inside a word
        "2;1;abc;5;abd;",    // ID beyond the number of words
        "1;99999999999;abc;",  // ID beyond 32 bits
    };
    for (const char* Plain : Cases) {
        WritePlainWordList(QString::fromUtf8(Plain));
        TWordIndex Index(Dir.path(), Keys);
        try {
            Index.LoadWordList(false, false);
            ADD_FAILURE() << "accepted: " << Plain;
        } catch (const EFileError& E) {
            EXPECT_TRUE(E.Message().contains(Index.WordListPath())) << E.Message().toStdString();
        }
        EXPECT_EQ(Index.GlobalWordListDC.Count(), 0) << Plain;
    }
}

TEST_F(WordIndexTest, WrongPasswordMissingFileAndMissingKey)
{
    QString Plain;
    for (int I = 1; I <= 50; ++I)
        Plain += QStringLiteral("%1;word%2x;").arg(I).arg(QChar(u'a' + I % 26));
    WritePlainWordList(QStringLiteral("50;") + Plain, "another password");
    TWordIndex Index(Dir.path(), Keys);
    EXPECT_THROW(Index.LoadWordList(false, false), EFileError);
    EXPECT_EQ(Index.GlobalWordListDC.Count(), 0);

    WriteFile(TWordIndex::WordListFileName, QByteArray("\xff\xfe not base64 \x01", 16));
    EXPECT_THROW(Index.LoadWordList(false, false), EFileError);

    QFile::remove(Index.WordListPath());
    EXPECT_THROW(Index.LoadWordList(false, false), EFileError);

    QTemporaryDir NoKeys;
    TKeyStore Empty;
    Empty.Load(NoKeys.path());
    TWordIndex Unkeyed(NoKeys.path(), Empty);
    EXPECT_THROW(Unkeyed.SaveWordList(), EFileError);
    EXPECT_FALSE(QFile::exists(Unkeyed.WordListPath()));
}

TEST_F(WordIndexTest, ExcludedWordsReloadOnlyWhenAsked)
{
    WritePlainWordList("1;1;fever;");
    TWordIndex Index(Dir.path(), Keys);
    int Calls = 0;
    Index.SetExcludedWordLoader([&](TSimpleSortStringList& AList) {
        ++Calls;
        AList.Add("the");
    });
    Index.GlobalExcludeWordList.Add("old");
    Index.LoadWordList(false, false);
    EXPECT_EQ(Calls, 0);
    Index.ClearWordLists();
    Index.LoadWordList(false, true);
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(Entries(Index.GlobalExcludeWordList), QStringList({"the=0"}));
}

}  // namespace
