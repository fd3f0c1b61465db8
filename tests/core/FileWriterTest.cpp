// The file writer: a file gets all its new bytes or keeps its old ones, and every failure
// names the file and the system's reason.
#include "core/Errors.h"
#include "core/FileStreamBuffer.h"
#include "core/FileWriter.h"
#include "core/WholeFile.h"
#include "support/ChildProcess.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QByteArray Read(const QString& AFileName)
{
    QFile File(AFileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<missing>");
}

void Put(const QString& AFileName, const QByteArray& ABytes)
{
    QFile File(AFileName);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(File.write(ABytes), ABytes.size());
}

mode_t Mode(const QString& AFileName)
{
    struct stat Info {};
    return ::stat(QFile::encodeName(AFileName).constData(), &Info) == 0 ? (Info.st_mode & 07777) : 0;
}

// Names in the folder other than the given ones: temporary files left behind.
QStringList Others(const QString& AFolder, const QStringList& AKnown)
{
    QStringList Names = QDir(AFolder).entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& Name : AKnown)
        Names.removeAll(Name);
    return Names;
}

TEST(FileWriter, ReplacesTheFileKeepingItsPermissionsAndLinks)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("result.mms"));
    TFileWriter::WriteFile(Name, "first");
    EXPECT_EQ(Read(Name), "first");

    ASSERT_EQ(::chmod(QFile::encodeName(Name).constData(), 0640), 0);
    TFileWriter::WriteFile(Name, "second, longer");
    EXPECT_EQ(Read(Name), "second, longer");
    EXPECT_EQ(Mode(Name), 0640u);

    // A private file is only its owner's, whatever the file it replaces allowed.
    TFileWriter::WriteFile(Name, "private", TFileWriter::TAccess::Private);
    EXPECT_EQ(Mode(Name), 0600u);

    // A link stays a link; the file it points to gets the bytes.
    const QString Link = Dir.filePath(QStringLiteral("link.mms"));
    ASSERT_TRUE(QFile::link(Name, Link));
    TFileWriter::WriteFile(Link, "through the link");
    EXPECT_TRUE(QFileInfo(Link).isSymLink());
    EXPECT_EQ(Read(Name), "through the link");
    EXPECT_EQ(Others(Dir.path(), {"result.mms", "link.mms"}), QStringList());
}

TEST(FileWriter, AnUncommittedWriterLeavesTheOldFile)
{
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("mmwindexc.idx"));
    Put(Name, "old bytes");
    {
        TFileWriter Writer(Name);
        Writer.Open();
        Writer.Write(QByteArray(200000, 'x'));  // past the writer's own buffer: on the disk already
        EXPECT_EQ(Read(Name), "old bytes");
    }
    EXPECT_EQ(Read(Name), "old bytes");
    TFileWriter Discarded(Name);
    Discarded.Open();
    Discarded.Write("new");
    Discarded.Discard();
    EXPECT_EQ(Read(Name), "old bytes");
    EXPECT_EQ(Others(Dir.path(), {"mmwindexc.idx"}), QStringList());
}

TEST(FileWriter, FailuresNameTheFileAndTheReason)
{
    QTemporaryDir Dir;
    struct TCase {
        const char* What;
        QString FileName;
        const char* Reason;
    };
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("folder")));
    const TCase Cases[] = {
        {"missing folder", Dir.filePath(QStringLiteral("missing/index2.log")), "No such file or directory"},
        {"a folder in the way", Dir.filePath(QStringLiteral("folder")), "Is a directory"},
    };
    for (const TCase& C : Cases) {
        try {
            TFileWriter::WriteFile(C.FileName, "bytes");
            ADD_FAILURE() << C.What << ": no error";
        } catch (const EFileError& E) {
            EXPECT_EQ(E.Message(), QStringLiteral("Cannot write file \"%1\": %2").arg(C.FileName, QLatin1String(C.Reason)))
                << C.What;
        }
    }
}

// Under a file-size limit every way of writing fails at the step where the bytes reach the
// disk, names the file with "File too large", and leaves the old bytes and no other file.
TEST(FileWriter, AFileSizeLimitFailsEveryWayOfWritingAndKeepsTheOldBytes)
{
    struct TCase {
        const char* What;
        std::function<void(const QString&)> Write;
    };
    const QByteArray Small(3000, 's');        // waits in the writer's buffer until Commit
    const QByteArray Large(300000, 'L');      // goes straight to the disk
    const TCase Cases[] = {
        {"whole file, small", [&](const QString& F) { TFileWriter::WriteFile(F, Small); }},
        {"whole file, large", [&](const QString& F) { TFileWriter::WriteFile(F, Large); }},
        {"pieces",
         [&](const QString& F) {
             TFileWriter W(F);
             W.Open();
             for (int I = 0; I < 100; ++I)
                 W.Write(Small);
             W.Commit();
         }},
        {"device writes, then commit",
         [&](const QString& F) {
             TFileWriter W(F);
             W.Open();
             for (int I = 0; I < 100; ++I)
                 W.write(Small);  // failures return -1; Commit raises the reason
             W.Commit();
         }},
        {"index write buffer",
         [&](const QString& F) {
             TFileWriter W(F);
             W.Open();
             TFileStreamBuffer Buffer(4096, &W);
             Buffer.StartWrite();
             for (int I = 0; I < 100; ++I)
                 Buffer.WriteBuffer(Small.constData(), static_cast<int>(Small.size()));
             Buffer.FinishWrite();
             W.Commit();
         }},
        {"whole-file write", [&](const QString& F) { SaveUTF8StrToFile(F, Small); }},
    };
    for (const TCase& C : Cases) {
        QTemporaryDir Dir;
        const QString Name = Dir.filePath(QStringLiteral("target.dat"));
        const QByteArray Old(559, 'o');
        Put(Name, Old);
        const TChildOutcome Outcome = RunInChild([&] {
            LimitFileSize(1024);
            C.Write(Name);
        });
        EXPECT_EQ(Outcome.End, TChildOutcome::RaisedError) << C.What << ": " << OutcomeName(Outcome.End);
        EXPECT_EQ(Outcome.Message, QStringLiteral("Cannot write file \"%1\": File too large").arg(Name)) << C.What;
        EXPECT_EQ(Read(Name), Old) << C.What;
        EXPECT_EQ(Others(Dir.path(), {"target.dat"}), QStringList()) << C.What;
    }
}

}  // namespace
