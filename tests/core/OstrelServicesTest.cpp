/*
 * Checks the helpers of TOstrelServices: paths, whole-file reading and writing, string tests, edit
 * distances, the string cipher, database queries and the wait window. Many are static and are run
 * over tables of input and expected result, with the input printed on failure. The bounded
 * distance and the cipher are instead compared with a second computation, the full distance and
 * ReferenceEncode. A services object is built where a base folder, the cipher library or a user
 * interface is needed.
 */
#include "core/OstrelServices.h"
#include "support/ScriptedUI.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gcrypt.h>
#include <gtest/gtest.h>

namespace {

// A file that cannot be opened is recorded as a failure and read as empty, so the calling test
// goes on.
QByteArray ReadAll(const QString& AFileName)
{
    QFile File(AFileName);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << AFileName.toStdString();
    return File.readAll();
}

// ASSERT leaves just this helper; the calling test continues after a failed write.
void WriteAll(const QString& AFileName, const QByteArray& AData)
{
    QFile File(AFileName);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(AData), AData.size());
}

TEST(OstrelServicesTest, FullAndRelativePaths)
{
    const TOstrelServices Services(QStringLiteral("/opt/lexora/"));
    EXPECT_EQ(Services.GetAppPath(), "/opt/lexora");
    // Stored paths may use backslashes, and a leading one still means relative to the application
    // folder. A path starting with "/" passes through untouched, so a backslash inside it stays
    // part of the name. Empty stays empty instead of becoming the folder.
    const struct {
        QString Stored;
        QString Full;
    } FullCases[] = {
        {"data\\a.db3", "/opt/lexora/data/a.db3"},
        {"\\data\\a.db3", "/opt/lexora/data/a.db3"},
        {"data/a.db3", "/opt/lexora/data/a.db3"},
        {"a.db3", "/opt/lexora/a.db3"},
        {"/srv/packs/x.db3", "/srv/packs/x.db3"},
        {"/srv/odd\\name.db3", "/srv/odd\\name.db3"},
        {"", ""},
    };
    for (const auto& C : FullCases)
        EXPECT_EQ(Services.GetFullPath(C.Stored), C.Full) << C.Stored.toStdString();

    // The folder is cut off only as a whole, case-sensitive path component: /opt/lexora2 and
    // /opt/Lexora merely resemble it. The folder itself and paths elsewhere come back unchanged.
    const struct {
        QString Path;
        QString Relative;
    } RelativeCases[] = {
        {"/opt/lexora/data/a.db3", "data/a.db3"},
        {"/opt/lexora/a.db3", "a.db3"},
        {"/opt/lexora", "/opt/lexora"},
        {"/opt/lexora2/a.db3", "/opt/lexora2/a.db3"},
        {"/opt/Lexora/a.db3", "/opt/Lexora/a.db3"},
        {"/srv/a.db3", "/srv/a.db3"},
        {"a.db3", "a.db3"},
    };
    for (const auto& C : RelativeCases)
        EXPECT_EQ(Services.GetRelativePath(C.Path), C.Relative) << C.Path.toStdString();
}

TEST(OstrelServicesTest, FileDirDropsTheName)
{
    // The cut is at the last separator of either kind, and the rest is not converted. The root
    // keeps its slash, and a path ending in a slash loses just that.
    const struct {
        QString FileName;
        QString Dir;
    } Cases[] = {
        {"/a/b/c.txt", "/a/b"}, {"c.txt", ""}, {"/c.txt", "/"}, {"a\\b\\c.txt", "a\\b"}, {"a/b/", "a/b"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TOstrelServices::GetFileDir(C.FileName), C.Dir) << C.FileName.toStdString();
}

TEST(OstrelServicesTest, WholeFileWritesAndReads)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("words.txt"));
    // A missing file gives -1, which keeps it apart from an empty one, whose size is 0.
    EXPECT_EQ(TOstrelServices::GetFileSize(Name), -1);

    // Longer than the 12 bytes written next, so an overwrite that did not shorten the file would
    // leave some x behind.
    WriteAll(Name, QByteArray(100, 'x'));
    const QByteArray Utf8 = QStringLiteral("\u017elu\u0165 k\u016f\u0148").toUtf8();
    EXPECT_TRUE(TOstrelServices::SaveUTF8StrToFile(Name, Utf8));
    EXPECT_EQ(ReadAll(Name), Utf8);  // replaced whole, no byte-order mark
    EXPECT_EQ(TOstrelServices::GetFileSize(Name), Utf8.size());
    EXPECT_EQ(TOstrelServices::LoadUTF8StrFromFile(Name), Utf8);

    EXPECT_TRUE(TOstrelServices::SaveUTF8StrToFile(Name, QByteArray()));
    EXPECT_EQ(TOstrelServices::GetFileSize(Name), 0);

    const QString Wide = Dir.filePath(QStringLiteral("wide.txt"));
    EXPECT_TRUE(TOstrelServices::SaveStrToFile(Wide, QStringLiteral("A\u017e")));
    // UTF-16, low byte first and without a byte-order mark: 0x0041 and 0x017e. The length is given
    // because the second byte is zero and would end a C string.
    EXPECT_EQ(ReadAll(Wide), QByteArray("\x41\x00\x7e\x01", 4));

    // Hidden files are listed too, so a temporary file left by the saving calls would show up.
    const QStringList Leftovers = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(Leftovers, (QStringList{"wide.txt", "words.txt"}));
}

TEST(OstrelServicesTest, FileErrorsNameTheFile)
{
    QTemporaryDir Dir;
    // The folders do not exist, so writing fails as well as reading; the message must carry the
    // full path.
    const QString Missing = Dir.filePath(QStringLiteral("no/such/folder/f.txt"));
    try {
        TOstrelServices::SaveUTF8StrToFile(Missing, "x");
        ADD_FAILURE() << "no error";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(Missing)) << E.what();
    }
    EXPECT_THROW(TOstrelServices::SaveStrToFile(Missing, QStringLiteral("x")), EFileError);
    try {
        TOstrelServices::LoadUTF8StrFromFile(Missing);
        ADD_FAILURE() << "no error";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(Missing)) << E.what();
    }
}

TEST(OstrelServicesTest, RozlozStringSplitsAtEverySeparator)
{
    // A text with n separators gives n + 1 pieces, empty ones included, so "+" gives two. The
    // empty text is the exception and gives none.
    const struct {
        QString Source;
        QStringList Pieces;
    } Cases[] = {
        {"a++b", {"a", "", "b"}}, {"a+", {"a", ""}}, {"+a", {"", "a"}}, {"", {}},
        {"abc", {"abc"}},         {"+", {"", ""}},   {"x+yz+w", {"x", "yz", "w"}},
    };
    for (const auto& C : Cases) {
        // The old entry must be gone afterwards, since the list is replaced and not appended to.
        QStringList List{"stale"};
        TOstrelServices::RozlozString(C.Source, QLatin1Char('+'), List);
        EXPECT_EQ(List, C.Pieces) << C.Source.toStdString();
    }
}

TEST(OstrelServicesTest, StringHelpers)
{
    EXPECT_EQ(TOstrelServices::Apostrofy(QStringLiteral("it's 'x'")), "it''s ''x''");
    EXPECT_EQ(TOstrelServices::Apostrofy(QStringLiteral("a\"b"), QLatin1Char('"')), "a\"\"b");
    // The ampersand already in the text is escaped once and those of the new entities are not, so
    // "&lt;" in the source becomes "&amp;lt;".
    EXPECT_EQ(TOstrelServices::ReplaceHTMLCharacters(QStringLiteral("a<b>&c &lt;")), "a&lt;b&gt;&amp;c &amp;lt;");
    EXPECT_TRUE(TOstrelServices::SQLiteIncorrectPassword(QStringLiteral("SQLite error 26 : file is not a database")));
    // 260 begins with the digits 26, so the code has to be matched as a whole number.
    EXPECT_FALSE(TOstrelServices::SQLiteIncorrectPassword(QStringLiteral("SQLite error 260 : x")));
    EXPECT_FALSE(TOstrelServices::SQLiteIncorrectPassword(QStringLiteral("SQLite error 1 : no such table")));
    EXPECT_EQ(TOstrelServices::DateToISOStr(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9))), "2024-03-05 14:07:09");
}

TEST(OstrelServicesTest, CharacterClassTests)
{
    // A character without case, such as a digit or the space ending "true ", counts as upper case.
    // The empty text has no upper case and no digit, yet passes as decimal and hexadecimal because
    // no character contradicts it. Hexadecimal takes both letter cases, and the test for TRUE
    // ignores case but does not trim.
    const struct {
        QString Text;
        bool FirstUpper, LastUpper, Decimal, Hex, Number, True;
    } Cases[] = {
        {"2nd", true, false, false, false, true, false},
        {"a", false, false, false, true, false, false},
        {"", false, false, true, true, false, false},
        {"Abc", true, false, false, true, false, false},
        {"abC", false, true, false, true, false, false},
        {QStringLiteral("\u00c9t\u00e9"), true, false, false, false, false, false},
        {"0189", true, true, true, true, true, false},
        {"1fA", true, true, false, true, true, false},
        {"12g", true, false, false, false, true, false},
        {QStringLiteral("\u0663"), true, true, false, false, false, false},  // Arabic-Indic three is no 0-9
        {"true", false, false, false, false, false, true},
        {"TrUe", true, false, false, false, false, true},
        {"true ", false, true, false, false, false, false},
    };
    for (const auto& C : Cases) {
        const std::string Name = C.Text.toStdString();
        EXPECT_EQ(TOstrelServices::HasFirstUpperCase(C.Text), C.FirstUpper) << Name;
        EXPECT_EQ(TOstrelServices::HasLastUpperCase(C.Text), C.LastUpper) << Name;
        EXPECT_EQ(TOstrelServices::IsDecimalNumber(C.Text), C.Decimal) << Name;
        EXPECT_EQ(TOstrelServices::IsHexadecimalNumber(C.Text), C.Hex) << Name;
        EXPECT_EQ(TOstrelServices::ContainsNumber(C.Text), C.Number) << Name;
        EXPECT_EQ(TOstrelServices::IsStrTRUE(C.Text), C.True) << Name;
    }
}

TEST(OstrelServicesTest, DamerauLevenshteinDistanceIsOptimalStringAlignment)
{
    // Swapping two neighbours costs 1, but swapped letters may not be edited again. "ca" to "abc"
    // therefore costs 3: swapping to "ac" and then putting b between the two is not allowed. "xy"
    // to "yxz" costs 2, a swap and an added z.
    const struct {
        QString S1, S2;
        int Distance;
    } Cases[] = {
        {"headache", "headahce", 1},
        {"abc", "", 3},
        {"", "abc", 3},
        {"abc", "ab", 1},
        {"ca", "abc", 3},  // a true Damerau distance would be 2
        {"abc", "ca", 3},
        {"", "", 0},
        {"same", "same", 0},
        {"Abc", "abc", 1},
        {"ab", "ba", 1},
        {"abcd", "acbd", 1},
        {"kitten", "sitting", 3},
        {"prefixab", "prefixba", 1},
        {"xy", "yxz", 2},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TOstrelServices::DamerauLevenshteinDistance(C.S1, C.S2), C.Distance)
            << C.S1.toStdString() << " / " << C.S2.toStdString();
}

// The bounded form agrees with the full distance wherever that is within the limit, and says
// "over" (limit + 1) everywhere else.
TEST(OstrelServicesTest, BoundedDistanceAgreesWithTheFullOne)
{
    const QStringList Words = {"",          "a",        "ab",        "ba",       "abc",     "ca",
                               "headache",  "headahce", "haedache",  "heartache", "kitten", "sitting",
                               "ssitting",  "xy",       "yxz",       "abcdefgh", "badcfehg", "hgfedcba"};
    for (const QString& A : Words)
        for (const QString& B : Words) {
            const int Full = TOstrelServices::DamerauLevenshteinDistance(A, B);
            // No word is longer than 9 letters, so limit 9 gives the full distance for all pairs.
            // For "" and "abc", at distance 3, limit 1 gives 2, while limits 2 and 3 both give 3:
            // at limit 2 that means "over", at limit 3 it is the distance.
            for (int Limit = 0; Limit <= 9; ++Limit)
                EXPECT_EQ(TOstrelServices::DamerauLevenshteinDistanceAtMost(A, B, Limit), std::min(Full, Limit + 1))
                    << A.toStdString() << " / " << B.toStdString() << " limit " << Limit;
        }
}

// Blowfish CFB8 written out byte by byte over single-block ECB encryptions.
QByteArray ReferenceEncode(const QByteArray& APlain, const QByteArray& APassword)
{
    // The key is the 20-byte SHA-1 digest of the password, so passwords of any length fit.
    unsigned char Key[20];
    gcry_md_hash_buffer(GCRY_MD_SHA1, Key, APassword.constData(), static_cast<size_t>(APassword.size()));
    gcry_cipher_hd_t Ecb = nullptr;
    EXPECT_EQ(gcry_cipher_open(&Ecb, GCRY_CIPHER_BLOWFISH, GCRY_CIPHER_MODE_ECB, 0), 0u);
    EXPECT_EQ(gcry_cipher_setkey(Ecb, Key, sizeof(Key)), 0u);
    unsigned char Register[8];
    // The starting register is a block of 0xFF bytes encrypted with the key. Passing no input
    // buffer makes libgcrypt encrypt in place.
    std::fill(std::begin(Register), std::end(Register), 0xFF);
    gcry_cipher_encrypt(Ecb, Register, 8, nullptr, 0);
    QByteArray Cipher;
    for (const char Plain : APlain) {
        unsigned char Block[8];
        gcry_cipher_encrypt(Ecb, Block, 8, Register, 8);
        // Only the first byte of the encrypted register is used; the other seven are thrown away,
        // so each text byte costs one block encryption.
        const unsigned char C = Block[0] ^ static_cast<unsigned char>(Plain);
        // The cipher byte, not the plain one, is shifted in at the end. A later byte thus depends
        // on the eight cipher bytes before it, which is what allows deciphering to start in the
        // middle. The ranges overlap, hence memmove.
        std::memmove(Register, Register + 1, 7);
        Register[7] = C;
        Cipher.append(static_cast<char>(C));
    }
    gcry_cipher_close(Ecb);
    return Cipher.toBase64();
}

TEST(OstrelServicesTest, StringCipherIsBlowfishCfb8)
{
    const TOstrelServices Services(QStringLiteral("/tmp"));  // initialises the cipher library
    const QByteArray Password = "word list secret";
    // The last text is long enough to be deciphered in parallel pieces, of an odd length.
    QByteArray Long;
    // The numbers do not repeat within a short span, so pieces joined in the wrong order would
    // show. About 119,000 rounds are needed, and I * 7919 stays below one thousand million, within
    // int.
    for (int I = 0; Long.size() < 700001; ++I)
        Long += QByteArray::number(I * 7919 % 100003) + ' ';
    Long.truncate(700001);
    const QByteArray Texts[] = {"a", "abcdefgh", QStringLiteral("Mind: anxiety \u00e0 la \u017e, 12 words").toUtf8(),
                                QByteArray(1000, 'q'), Long};
    for (const QByteArray& Text : Texts) {
        const QByteArray Encoded = TOstrelServices::EncodeString(Text, Password);
        EXPECT_EQ(Encoded, ReferenceEncode(Text, Password)) << Text.left(40).constData();
        EXPECT_EQ(Encoded.size() % 4, 0);
        EXPECT_FALSE(Encoded.contains('\n'));
        EXPECT_EQ(TOstrelServices::EncodeString(Text, Password), Encoded);  // every call starts afresh
        // Compared inside EXPECT_TRUE so that a failure does not print 700001 bytes.
        EXPECT_TRUE(TOstrelServices::DecodeString(Encoded, Password) == Text) << Text.left(40).constData();
        // A wrong password raises no error: it yields other bytes of the same length, so a caller
        // cannot tell from the size.
        const QByteArray Wrong = TOstrelServices::DecodeString(Encoded, "other");
        EXPECT_EQ(Wrong.size(), Text.size());
        EXPECT_NE(Wrong, Text);
    }
    EXPECT_EQ(TOstrelServices::EncodeString(QByteArray(), Password), QByteArray());
    EXPECT_EQ(TOstrelServices::DecodeString(QByteArray(), Password), QByteArray());
    // Garbage decodes to some bytes without failing.
    (void)TOstrelServices::DecodeString("!!not*base64~~=\x01\xff", Password);
}

TEST(OstrelServicesTest, WrongDatabaseKeyIsRecognisedAndTablesAreFound)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("pack.db3"));
    {
        // The inner block closes this connection before the file is opened again with other keys.
        TSQLiteDatabase Database;
        Database.Open(Name, "right key", true);
        Database.Exec(QStringLiteral("CREATE TABLE Fragments (Id INTEGER); CREATE VIEW Frags AS SELECT * FROM Fragments"));
    }
    TSQLiteDatabase Database;
    try {
        // Open itself has to report the wrong key, since no query follows inside the try.
        Database.Open(Name, "wrong key");
        ADD_FAILURE() << "wrong key accepted";
    } catch (const EDatabaseError& E) {
        EXPECT_TRUE(TOstrelServices::SQLiteIncorrectPassword(E.Message())) << E.what();
    }
    // The same object is used again, so a failed Open must leave it able to open another time.
    Database.Open(Name, "right key");
    EXPECT_TRUE(TOstrelServices::SQLiteTableExists(Database, QStringLiteral("Fragments")));
    // Frags is a view, and views do not count as tables.
    EXPECT_FALSE(TOstrelServices::SQLiteTableExists(Database, QStringLiteral("Frags")));
    EXPECT_FALSE(TOstrelServices::SQLiteTableExists(Database, QStringLiteral("Missing")));
    // Pasted unescaped into a query, this name would match Fragments; taken as a plain name, it
    // matches nothing.
    EXPECT_FALSE(TOstrelServices::SQLiteTableExists(Database, QStringLiteral("x' OR name='Fragments")));
}

TEST(OstrelServicesTest, WaitWindowGoesThroughTheInterface)
{
    TScriptedUI UI;
    TOstrelServices Services(QStringLiteral("/tmp"), &UI);
    // The results tell whether the call changed anything: ending without a window gives false, and
    // so does starting while one is open. Starts do not nest, so one WaitEnd closes the window
    // after two calls of WaitStart, and the interface saw a single window.
    EXPECT_FALSE(Services.WaitEnd());
    EXPECT_TRUE(Services.WaitStart(QStringLiteral("Loading word list...")));
    EXPECT_FALSE(Services.WaitStart(QStringLiteral("Loading index...")));
    Services.WaitSetMsg(QStringLiteral("Still loading..."));
    EXPECT_TRUE(Services.WaitEnd());
    EXPECT_FALSE(Services.WaitEnd());
    EXPECT_EQ(UI.WaitCount, 1);

    // Without an interface there is nothing to show, and both calls return false instead of
    // failing.
    TOstrelServices Headless(QStringLiteral("/tmp"));
    EXPECT_FALSE(Headless.WaitStart(QStringLiteral("x")));
    EXPECT_FALSE(Headless.WaitEnd());
}

}  // namespace
