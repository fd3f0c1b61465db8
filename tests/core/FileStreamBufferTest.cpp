/*
 * Runs a small write buffer in front of a QFile and compares the bytes waiting in memory with
 * those that have reached the file. Writes collect until the next one would not fit, and
 * FinishWrite passes on the rest. The failure tests show that an error may surface later than the
 * write that caused it.
 */
#include "core/Errors.h"
#include "core/FileStreamBuffer.h"

#include "core/Errors.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(FileStreamBufferTest, WritesWaitUntilTheBufferWouldOverflow)
{
    QTemporaryDir Dir;
    QFile File(Dir.filePath(QStringLiteral("index.dat")));
    // Unbuffered keeps QFile from holding bytes back itself.
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    TFileStreamBuffer Buffer(8, &File);
    Buffer.StartWrite();

    struct TStep {
        QByteArray Data;
        int Position;      // bytes waiting afterwards
        qint64 FileSize;   // bytes in the file afterwards
    };
    // Before the 20 bytes, 8 are in the file and 1 waits. That one goes first to keep the order,
    // giving 8 + 1 + 20 = 29.
    const TStep Steps[] = {
        {"abcde", 5, 0},
        {"fgh", 8, 0},                    // exactly full: still waiting
        {"i", 1, 8},                      // would overflow: the waiting bytes go first
        {QByteArray(20, 'L'), 0, 29},     // larger than the buffer: straight through
        {QByteArray(8, 'F'), 8, 29},      // a full buffer's worth fits an empty buffer
        {"", 8, 29},
    };
    QByteArray Expected;
    for (const TStep& S : Steps) {
        Buffer.WriteBuffer(S.Data.constData(), static_cast<int>(S.Data.size()));
        Expected += S.Data;
        EXPECT_EQ(Buffer.Position(), S.Position) << S.Data.constData();
        EXPECT_EQ(File.size(), S.FileSize) << S.Data.constData();
    }
    Buffer.FinishWrite();
    EXPECT_EQ(Buffer.Position(), 0);
    File.close();
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    EXPECT_EQ(File.readAll(), Expected);
}

TEST(FileStreamBufferTest, FailedWritesRaiseFileErrors)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("readonly.dat"));
    {
        QFile Create(Name);
        ASSERT_TRUE(Create.open(QIODevice::WriteOnly));
    }
    QFile ReadOnly(Name);
    ASSERT_TRUE(ReadOnly.open(QIODevice::ReadOnly));
    TFileStreamBuffer Buffer(4, &ReadOnly);
    // Two bytes fit into four, so the read-only file is not touched until the next call.
    Buffer.WriteBuffer("ab", 2);
    try {
        Buffer.WriteBuffer("cdefgh", 6);
        ADD_FAILURE() << "short write not reported";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(Name)) << E.what();
    }
    EXPECT_THROW(Buffer.WriteBuffer("x", -1), EFileError);
    EXPECT_THROW(TFileStreamBuffer(0, &ReadOnly), EFileError);

    // A missing file is accepted until bytes have to be written.
    TFileStreamBuffer Detached(4, nullptr);
    Detached.WriteBuffer("ab", 2);
    EXPECT_THROW(Detached.FinishWrite(), EFileError);
}

TEST(FileStreamBufferTest, FullDiskIsReportedWhenFinishing)
{
    // This Linux device can be opened, but writing to it fails as on a full disk.
    QFile Full(QStringLiteral("/dev/full"));
    if (!Full.open(QIODevice::WriteOnly))
        GTEST_SKIP() << "/dev/full is not available";
    TFileStreamBuffer Buffer(16, &Full);
    Buffer.WriteBuffer("0123456789", 10);
    EXPECT_THROW(Buffer.FinishWrite(), EFileError);
}

}  // namespace
