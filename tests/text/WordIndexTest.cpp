// Reading and writing the enciphered word list and the counters file.
#include "core/Errors.h"
#include "core/KeyStore.h"
#include "core/WordListCipher.h"
#include "text/WordIndex.h"
#include "text/WordListCopy.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Checks the word index against real files in a temporary folder: the enciphered word list, the
// counters file and the sorted copy kept beside the list. The fixture stores a password in a key
// store there, and each test writes files with its helpers, builds a TWordIndex on the folder and
// the keys, loads, and compares the lists as "word=ID" strings. The word list's plain text is a
// count followed by ID;word; pairs. Because state passes between index objects through the folder
// alone, a second index shows what was really written.
class WordIndexTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // The key has to be on disk before Load reads the folder; an index built from Keys then
        // deciphers with the same password the helpers encipher with.
        TKeyStore::Write(Dir.path(), {{QStringLiteral("wordlist"), Password}});
        Keys.Load(Dir.path());
    }
    void WriteFile(const QString& AName, const QByteArray& ABytes)
    {
        QFile File(Dir.filePath(AName));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ABytes);
    }
    // The default password equals the fixture's Password, so a file written without the second
    // argument can be read by the index; passing another one makes a list the index must refuse.
    void WritePlainWordList(const QString& AText, const QByteArray& APassword = "test-password")
    {
        WriteFile(TWordIndex::WordListFileName, EncodeString(AText.toUtf8(), APassword));
    }
    void WriteCounters(std::initializer_list<int32_t> AValues)
    {
        QByteArray Bytes;
        // Each counter is written as four bytes, lowest first, whatever the byte order of the
        // machine: 10 becomes 0A 00 00 00. The cast to unsigned keeps the shift well defined for
        // negative values.
        for (int32_t V : AValues)
            for (int Shift = 0; Shift < 32; Shift += 8)
                Bytes.append(static_cast<char>((static_cast<uint32_t>(V) >> Shift) & 0xFF));
        WriteFile(TWordIndex::CounterFileName, Bytes);
    }
    // Keeps the order of the list, so comparing two results also compares their sorting.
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
    // The count says 7 but two pairs follow, and both are loaded without an error. The file may be
    // written after the index is built, since it is read in LoadWordList.
    WritePlainWordList("7;2;abc;1;abd;");
    Index2.LoadWordList(false, false);
    EXPECT_EQ(Index2.GlobalWordListDC.Count(), 2);
}

TEST_F(WordIndexTest, DiacriticsAndTheNODCList)
{
    WritePlainWordList(QString::fromUtf8("2;1;café;2;cafe;"));
    TWordIndex Index(Dir.path(), Keys);
    Index.LoadWordList(false, false);
    // The two flags fill different lists, so after both calls the index holds the words with
    // diacritics and the folded ones side by side.
    Index.LoadWordList(true, false);
    EXPECT_EQ(Entries(Index.GlobalWordListDC), QStringList({"cafe=2", QString::fromUtf8("café=1")}));
    QStringList NODC = Entries(Index.GlobalWordListNODC);
    // Both words fold to "cafe", so their order among themselves is left open here by sorting
    // before the comparison.
    NODC.sort();
    EXPECT_EQ(NODC, QStringList({"cafe=1", "cafe=2"}));

    // The table leads from a word's ID to its position in the sorted list. IDs start at 1, so slot
    // 0 holds -1 and two words need three slots. Here "cafe" (ID 2) sorts before "café" (ID 1),
    // which makes Table[1] 1 and Table[2] 0.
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

    // The lambda returns a value, so it has to use EXPECT_TRUE: the ASSERT macros return from a
    // void function only.
    const QByteArray Cipher = [&] {
        QFile File(Index.WordListPath());
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return File.readAll();
    }();
    // Entries are saved in sorted order with their own IDs, not renumbered: "anxiety" was added
    // last with ID 3 and comes first, and "čierny" follows the plain ASCII words.
    EXPECT_EQ(QString::fromUtf8(DecodeString(Cipher, Password)),
              QString::fromUtf8("3;3;anxiety;1;thirst;2;čierny;"));
    // Three counters of four bytes each.
    EXPECT_EQ(QFile(Index.CounterPath()).size(), 12);

    TWordIndex Loaded(Dir.path(), Keys);
    Loaded.LoadWordList(false, false);
    EXPECT_EQ(Entries(Loaded.GlobalWordListDC), Entries(Index.GlobalWordListDC));
    // LoadWordList brought the counters in as well; no separate call was made for them.
    ASSERT_EQ(Loaded.GlobalWordListCounter.Count(), 3);
    EXPECT_EQ(Loaded.GlobalWordListCounter[2], 6);
    EXPECT_TRUE(Loaded.CountersUsable());
}

// The sorted copy beside the word list: written by the first load and by SaveWordList,
// readable by the owner only, used while it belongs to the word list and the password, and
// otherwise not used and written anew; loads from it give the lists deciphering gives.
TEST_F(WordIndexTest, SortedCopyGivesTheSameListsAndIsRebuiltWhenStaleOrDamaged)
{
    // Words with and without diacritics, in no order, some folding to the same NODC word.
    QRandomGenerator Random(5);
    const QString Letters = QString::fromUtf8("abcdeéèčšžoöuüy");
    QStringList Words;
    // Draws words of 2 to 7 letters until 1500 different ones exist. The fixed seed makes the set
    // the same on each run, and the duplicate check keeps the expected size of the list exact.
    while (Words.size() < 1500) {
        QString Word;
        for (int L = 2 + Random.bounded(6); L > 0; --L)
            Word += Letters[Random.bounded(static_cast<int>(Letters.size()))];
        if (!Words.contains(Word))
            Words << Word;
    }
    QString Plain = QString::number(Words.size()) + u';';
    // IDs follow the order of drawing, from 1 to 1500, so ID order and sorted order differ and a
    // mix-up between them would show.
    for (int I = 0; I < Words.size(); ++I)
        Plain += QString::number(I + 1) + u';' + Words[I] + u';';
    WritePlainWordList(Plain);
    const QString CopyPath = TWordListCopy::FileName(Dir.filePath(TWordIndex::WordListFileName));

    // Both lists as the word list itself gives them, without a copy.
    auto Load = [&](bool ANODC) {
        // A new index for each load, so that nothing left in memory can stand in for what the
        // files give.
        TWordIndex Index(Dir.path(), Keys);
        Index.LoadWordList(ANODC, false);
        return Entries(ANODC ? Index.GlobalWordListNODC : Index.GlobalWordListDC);
    };
    const QStringList DC = Load(false);
    const QStringList NODC = Load(true);
    ASSERT_EQ(DC.size(), 1500);
    ASSERT_TRUE(QFile::exists(CopyPath));
    // Permissions are compared by group and other bits only; the owner's read bit is checked
    // separately.
    const QFileDevice::Permissions Others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther |
                                            QFileDevice::WriteOther;
    EXPECT_TRUE(QFile::permissions(CopyPath).testFlag(QFileDevice::ReadOwner));
    EXPECT_EQ(QFile::permissions(CopyPath) & Others, QFileDevice::Permissions());

    // The copy is what a load reads while it belongs: a copy made for the same bytes and
    // password with other lists is what the next load returns.
    const QByteArray Cipher = [&] {
        QFile File(Dir.filePath(TWordIndex::WordListFileName));
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return File.readAll();
    }();
    TSimpleSortStringList Probe;
    EXPECT_TRUE(TWordListCopy::Read(Dir.filePath(TWordIndex::WordListFileName), Cipher, Password, false, Probe));
    EXPECT_EQ(Entries(Probe), DC);
    {
        TSimpleSortStringList Other;
        Other.AddInt("other", 1);
        // The same one-word list is stored for both forms, so "other=1" can only have come from
        // the copy, never from the 1500 words.
        TWordListCopy::Write(Dir.filePath(TWordIndex::WordListFileName), Cipher, Password, Other, Other);
        EXPECT_EQ(Load(false), QStringList({"other=1"}));
        // A copy deciphered with another password is not used, and is then written anew.
        TWordListCopy::Write(Dir.filePath(TWordIndex::WordListFileName), Cipher, "another password", Other, Other);
        EXPECT_EQ(Load(false), DC);
        // The loads just above have replaced the copy made with the wrong password, which is why
        // the bytes read into Good below are those of a valid copy.
        EXPECT_EQ(Load(true), NODC);
    }

    // Damage: bytes changed in the body or the header, the file cut, emptied, or replaced by
    // something else. Each load gives the word list's own lists and leaves a good copy.
    const QByteArray Good = [&] {
        QFile File(CopyPath);
        EXPECT_TRUE(File.open(QIODevice::ReadOnly));
        return File.readAll();
    }();
    // Each function takes the bytes by value and returns a changed version, so Good stays intact
    // for the next case. The last one only appends zero bytes: a copy with extra data at its end
    // must be rejected as well.
    const std::vector<std::function<QByteArray(QByteArray)>> Damages = {
        [](QByteArray A) { A[A.size() / 2] = char(A[A.size() / 2] ^ 0x20); return A; },
        [](QByteArray A) { A[20] = char(A[20] ^ 1); return A; },
        [](QByteArray A) { A[0] = 'x'; return A; },
        [](QByteArray A) { return A.left(A.size() - 6); },
        [](QByteArray A) { return A.left(40); },
        [](QByteArray) { return QByteArray(); },
        [](QByteArray A) { return A + QByteArray(8, '\0'); },
    };
    for (size_t K = 0; K < Damages.size(); ++K) {
        QFile::remove(CopyPath);
        // WriteFile puts the name into the temporary folder itself, so it gets the bare file name
        // and not the full path.
        WriteFile(QFileInfo(CopyPath).fileName(), Damages[K](Good));
        // Even cases load the list with diacritics and odd ones the folded list, so recovery is
        // exercised through both: case 0 compares with DC, case 1 with NODC.
        EXPECT_EQ(Load(K % 2 == 1), K % 2 == 1 ? NODC : DC) << "damage " << K;
        TSimpleSortStringList Again;
        // Reading directly from the copy shows that the load replaced the damaged file; correct
        // lists alone would not prove it.
        EXPECT_TRUE(TWordListCopy::Read(Dir.filePath(TWordIndex::WordListFileName), Cipher, Password, false, Again))
            << "damage " << K;
        EXPECT_EQ(Entries(Again), DC);
    }

    // Stale: the word list rewritten with other words; the copy follows it.
    WritePlainWordList("2;2;zz;1;aa;");
    EXPECT_EQ(Load(false), QStringList({"aa=1", "zz=2"}));
    // The second load finds the copy the first one has renewed and must give the same result as
    // deciphering did.
    EXPECT_EQ(Load(false), QStringList({"aa=1", "zz=2"}));

    // The indexer's save writes the copy for the bytes it wrote.
    TWordIndex Saver(Dir.path(), Keys);
    Saver.GlobalWordListDC.AddInt(QString::fromUtf8("čaj"), 2);
    Saver.GlobalWordListDC.AddInt("caj", 1);
    Saver.GlobalWordListDC.AddInt("abc", 3);
    Saver.SaveWordList();
    TSimpleSortStringList Saved;
    QFile Written(Dir.filePath(TWordIndex::WordListFileName));
    ASSERT_TRUE(Written.open(QIODevice::ReadOnly));
    // The copy is checked against the cipher bytes just read from disk, so it is accepted only if
    // the save made it for exactly those bytes. "čaj" (ID 2) and "caj" (ID 1) both appear as "caj"
    // in the folded list, each with its own ID.
    ASSERT_TRUE(TWordListCopy::Read(Dir.filePath(TWordIndex::WordListFileName), Written.readAll(), Password, true, Saved));
    EXPECT_EQ(Entries(Saved), QStringList({"abc=3", "caj=1", "caj=2"}));
    // Without the copy the load has to go through the word list, and it must give the lists the
    // save put into the copy.
    QFile::remove(CopyPath);
    EXPECT_EQ(Load(true), QStringList({"abc=3", "caj=1", "caj=2"}));
    EXPECT_EQ(Load(false), Entries(Saver.GlobalWordListDC));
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

    // Two counters for three words are still loaded, but CountersUsable turns false because the
    // numbers no longer agree.
    WriteCounters({10, 20});
    Index.LoadWordListCounter();
    EXPECT_EQ(Index.GlobalWordListCounter.Count(), 2);
    EXPECT_FALSE(Index.CountersUsable());

    // Thirteen bytes do not divide into four-byte counters, so none is kept, and the two loaded
    // before are gone too.
    WriteFile(TWordIndex::CounterFileName, QByteArray(13, '\1'));
    Index.LoadWordListCounter();
    EXPECT_EQ(Index.GlobalWordListCounter.Count(), 0);

    // A missing counters file gives an empty list, not an exception, unlike a missing word list.
    QFile::remove(Dir.filePath(TWordIndex::CounterFileName));
    Index.LoadWordListCounter();
    EXPECT_EQ(Index.GlobalWordListCounter.Count(), 0);
}

TEST_F(WordIndexTest, DamagedWordListsAreReportedByName)
{
    // The texts are enciphered with the right password, so each refusal comes from checking the
    // deciphered contents and not from the key.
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
        // A refused file leaves no words behind, even where its first entries were good:
        // "2;2;abc;1;abd" has a complete "abc" before the cut.
        EXPECT_EQ(Index.GlobalWordListDC.Count(), 0) << Plain;
    }
}

TEST_F(WordIndexTest, WrongPasswordMissingFileAndMissingKey)
{
    QString Plain;
    for (int I = 1; I <= 50; ++I)
        Plain += QStringLiteral("%1;word%2x;").arg(I).arg(QChar(u'a' + I % 26));
    // The list itself is well formed, fifty entries like "1;wordbx;", so the password is the only
    // thing wrong with it.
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
    // Loading from an empty folder gives a key store without the word list key. Saving must then
    // throw before it creates the file, as the check on the path below shows.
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
    // The loader is supplied from outside and counted, so the test sees when the index asks for
    // the excluded words. Add gives no ID, which is why the entry later reads "the=0".
    Index.SetExcludedWordLoader([&](TSimpleSortStringList& AList) {
        ++Calls;
        AList.Add("the");
    });
    Index.GlobalExcludeWordList.Add("old");
    // With the second flag false the loader is not called.
    Index.LoadWordList(false, false);
    EXPECT_EQ(Calls, 0);
    // The lists are cleared before the second load, and afterwards only the loader's word is
    // there; "old" is gone.
    Index.ClearWordLists();
    Index.LoadWordList(false, true);
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(Entries(Index.GlobalExcludeWordList), QStringList({"the=0"}));
}

}  // namespace
