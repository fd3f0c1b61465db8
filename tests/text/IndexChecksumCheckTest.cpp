// The background checksum check of a large index file (read in slices): a good file passes,
// a byte changed in the last slice is found, and an image dropped mid-check goes quietly.
#include "text/IndexFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

void WriteBytes(const QString& APath, const QByteArray& ABytes)
{
    QFile File(APath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(File.write(ABytes), ABytes.size());
}

}  // namespace

TEST(IndexChecksumCheck, BackgroundCheckOfAFileOfManySlices)
{
    QTemporaryDir Dir;
    const QString Index = Dir.filePath(QStringLiteral("mmsindex.idx"));
    // 9 MB and a bit: several slices and a short last one.
    QByteArray Bytes(9 * 1024 * 1024 + 12, '\0');
    for (qsizetype I = 0; I < Bytes.size(); ++I)
        Bytes[I] = char((I * 7919) >> 3);
    WriteBytes(Index, Bytes);
    StoreIndexChecksum(Index);
    {
        const TIndexImageRef Image = TIndexImage::Open(Index, true);
        Image->StartChecksumCheck();
        EXPECT_EQ(Image->TakeChecksumFailure(true), QString());
    }

    Bytes[Bytes.size() - 5] = char(Bytes[Bytes.size() - 5] ^ 1);
    WriteBytes(Index, Bytes);
    {
        const TIndexImageRef Image = TIndexImage::Open(Index, true);
        Image->StartChecksumCheck();
        EXPECT_TRUE(Image->TakeChecksumFailure(true).contains(QStringLiteral("checksum differs"))) << "not found";
    }
    {
        // Dropped while (most likely) still checking: no verdict is due and none blocks.
        const TIndexImageRef Image = TIndexImage::Open(Index, true);
        Image->StartChecksumCheck();
    }
}
