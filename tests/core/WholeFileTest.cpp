/*
 * Checks the whole-file save and load functions against real files in a temporary folder that is
 * removed after each test. Expected bytes are written and read with plain QFile helpers, so saving
 * and loading are each judged independently. The second test covers failures, which must arrive as
 * an EFileError naming the path.
 */
#include "core/Errors.h"
#include "core/WholeFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString& AFileName)
{
    QFile File(AFileName);
    EXPECT_TRUE(File.open(QIODevice::ReadOnly)) << AFileName.toStdString();
    return File.readAll();
}

void WriteAll(const QString& AFileName, const QByteArray& AData)
{
    QFile File(AFileName);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(AData), AData.size());
}

TEST(WholeFileTest, WholeFileWritesAndReads)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Name = Dir.filePath(QStringLiteral("words.txt"));
    EXPECT_EQ(GetFileSize(Name), -1);

    // The old 100 bytes outnumber the 12 of the new text, so a save that failed to shorten the
    // file would show.
    WriteAll(Name, QByteArray(100, 'x'));
    const QByteArray Utf8 = QStringLiteral("\u017elu\u0165 k\u016f\u0148").toUtf8();
    EXPECT_TRUE(SaveUTF8StrToFile(Name, Utf8));
    EXPECT_EQ(ReadAll(Name), Utf8);  // replaced whole, no byte-order mark
    EXPECT_EQ(GetFileSize(Name), Utf8.size());
    EXPECT_EQ(LoadUTF8StrFromFile(Name), Utf8);

    EXPECT_TRUE(SaveUTF8StrToFile(Name, QByteArray()));
    EXPECT_EQ(GetFileSize(Name), 0);

    const QString Wide = Dir.filePath(QStringLiteral("wide.txt"));
    EXPECT_TRUE(SaveStrToFile(Wide, QStringLiteral("A\u017e")));
    // UTF-16 little-endian without a mark: U+0041 gives 41 00, U+017E gives 7E 01. The explicit
    // length keeps the zero byte from ending the literal.
    EXPECT_EQ(ReadAll(Wide), QByteArray("\x41\x00\x7e\x01", 4));

    // Hidden files are listed too, so a stray temporary file would fail this.
    const QStringList Leftovers = QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden);
    EXPECT_EQ(Leftovers, (QStringList{"wide.txt", "words.txt"}));
}

TEST(WholeFileTest, FileErrorsNameTheFile)
{
    QTemporaryDir Dir;
    const QString Missing = Dir.filePath(QStringLiteral("no/such/folder/f.txt"));
    try {
        SaveUTF8StrToFile(Missing, "x");
        ADD_FAILURE() << "no error";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(Missing)) << E.what();
    }
    EXPECT_THROW(SaveStrToFile(Missing, QStringLiteral("x")), EFileError);
    try {
        LoadUTF8StrFromFile(Missing);
        ADD_FAILURE() << "no error";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(Missing)) << E.what();
    }
}

}  // namespace
