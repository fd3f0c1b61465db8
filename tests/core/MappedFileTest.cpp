// Files mapped read-only: their bytes, the end mark behind them, and reads of pages that a
// truncation underneath took away (zeros and a fault count instead of SIGBUS).
#include "core/Errors.h"
#include "core/MappedFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// Returns the path so that a call can stand directly inside Open. It uses EXPECT because the
// ASSERT macros need a function returning void.
QString WriteFile(const QTemporaryDir& ADir, const QString& AName, const QByteArray& ABytes)
{
    const QString Path = ADir.filePath(AName);
    QFile File(Path);
    EXPECT_TRUE(File.open(QIODevice::WriteOnly));
    EXPECT_EQ(File.write(ABytes), ABytes.size());
    return Path;
}

// With AByte equal to the file size this reads the four bytes just behind the contents, where the
// end mark is expected.
int32_t IntAt(const TMappedFile& AFile, qint64 AByte)
{
    int32_t Value = 0;
    std::memcpy(&Value, AFile.Bytes() + AByte, 4);
    return Value;
}

TEST(MappedFileTest, BytesFollowedByTheEndMarkForEverySizeAroundAPage)
{
    QTemporaryDir Dir;
    const qint64 Page = sysconf(_SC_PAGESIZE);
    // At Page - 4 the mark fills the last bytes of the page; at Page and 3 * Page it falls on a
    // page the file does not reach; at 0 there are no file bytes at all.
    for (const qint64 Size : {qint64(0), qint64(4), Page - 4, Page, Page + 4, 3 * Page}) {
        SCOPED_TRACE(Size);
        QByteArray Bytes(Size, '\0');
        for (qint64 I = 0; I < Size; ++I)
            Bytes[I] = static_cast<char>(I * 7 + 1);
        const auto File = TMappedFile::Open(WriteFile(Dir, QStringLiteral("f%1").arg(Size), Bytes));
        ASSERT_EQ(File->Size(), Size);
        EXPECT_EQ(QByteArray(File->Bytes(), Size), Bytes);
        EXPECT_EQ(IntAt(*File, Size), -1);
        EXPECT_EQ(File->Faults(), 0);
        EXPECT_EQ(File->Identity(), TFileIdentity::Of(Dir.filePath(QStringLiteral("f%1").arg(Size))));
    }
}

TEST(MappedFileTest, MissingFileIsAnErrorNamingIt)
{
    QTemporaryDir Dir;
    try {
        TMappedFile::Open(Dir.filePath("none.idx"));
        ADD_FAILURE() << "opened a missing file";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(Dir.filePath("none.idx")));
    }
}

TEST(MappedFileTest, FileCutUnderneathReadsZerosAndCountsFaults)
{
    QTemporaryDir Dir;
    const qint64 Page = sysconf(_SC_PAGESIZE);
    const QString Path = WriteFile(Dir, "cut.idx", QByteArray(4 * Page, '\x5a'));
    const auto File = TMappedFile::Open(Path);
    const auto Other = TMappedFile::Open(WriteFile(Dir, "other.idx", QByteArray(Page, '\x11')));
    // Touches the last page before the cut, so a page that was already read is covered too.
    ASSERT_EQ(File->Bytes()[3 * Page], '\x5a');
    ASSERT_TRUE(QFile::resize(Path, Page));

    EXPECT_EQ(File->Bytes()[0], '\x5a');  // still in the file
    long Sum = 0;
    // Several reads fall in each lost page, yet it counts as one fault, so the page must stay
    // readable after the first. A surviving 0x5a would make the sum positive.
    for (qint64 I = Page; I < 4 * Page; I += 512)
        Sum += File->Bytes()[I];
    EXPECT_EQ(Sum, 0);
    EXPECT_EQ(File->Faults(), 3);  // one per lost page
    EXPECT_EQ(Other->Faults(), 0);
    EXPECT_EQ(Other->Bytes()[Page - 1], '\x11');
}

}  // namespace
