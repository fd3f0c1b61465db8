// Index file names, and loading and checking sentence/paragraph images.
#include "core/Errors.h"
#include "support/ScriptedUI.h"
#include "text/IndexFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Lays the values out as an index file holds them: 4 bytes each, in the byte order of the machine.
// The QByteArray copies the data, so the local vector may go away on return.
QByteArray Ints(std::initializer_list<int32_t> AValues)
{
    std::vector<int32_t> Values(AValues);
    return QByteArray(reinterpret_cast<const char*>(Values.data()), static_cast<qsizetype>(Values.size() * 4));
}

// Two records: one fragment without units, one with a heading word and two sentence words.
const QByteArray GoodImage = Ints({1, 10, 12,  //
                                   1, 11, 44, 1, 3, 2, 2, 5, 1, 9, 3});

TEST(IndexFilesTest, FileNames)
{
    // Number 1 stands for the name without a suffix; higher numbers are appended as they are,
    // without padding.
    EXPECT_EQ(SentenceIndexFileName("/app", 1), "/app/mmsindex.idx");
    EXPECT_EQ(ParagraphIndexFileName("/app", 1), "/app/mmpindex.idx");
    EXPECT_EQ(SentenceIndexFileName("/app", 3), "/app/mmsindex3.idx");
    EXPECT_EQ(ParagraphIndexFileName("/app", 12), "/app/mmpindex12.idx");
}

TEST(IndexFilesTest, ImageEndsWithTheEndMark)
{
    // GoodImage has 14 values (56 bytes): 3 in the first record and 11 in the second, whose length
    // field says 44. Index 3 is where the second record starts and index 7 is its pair count. The
    // -1 sits at index 14, one past IntCount, so it can be read but is not counted. An empty file
    // is valid and gives no values.
    auto Image = TIndexImage::FromBytes(GoodImage, "s.idx");
    ASSERT_EQ(Image->IntCount(), 14);
    EXPECT_EQ(Image->Data()[3], 1);
    EXPECT_EQ(Image->Data()[7], 3);
    EXPECT_EQ(Image->Data()[14], -1);
    EXPECT_EQ(TIndexImage::FromBytes(QByteArray(), "empty.idx")->IntCount(), 0);
}

TEST(IndexFilesTest, DamagedImagesAreRejected)
{
    // Lengths are in bytes and include the 12-byte header. In "pair count past the record", 28
    // bytes are 7 ints, which leaves room for one pair after the unit header although two are
    // claimed; the ints behind it belong to the next record, so the count has to be checked
    // against the record, not the file. In the huge count, 0x40000000 pairs of 8 bytes come to
    // 2^33, which is 0 in 32 bits, so a check in 32-bit arithmetic would let it pass.
    const struct {
        const char* Why;
        QByteArray Bytes;
    } Cases[] = {
        {"size not a multiple of 4", GoodImage + QByteArray(2, '\0')},
        {"header cut off", Ints({1, 10})},
        {"length below 12", Ints({1, 10, 8, 0})},
        {"length not a multiple of 4", Ints({1, 10, 14, 0})},
        {"length past the end", Ints({1, 10, 24, 1, 0})},
        {"negative length", Ints({1, 10, -12})},
        {"unit header cut off", Ints({1, 10, 16, 1})},
        {"pair count past the record", Ints({1, 10, 28, 1, 2, 5, 1, 1, 11, 12, 0})},
        {"negative pair count", Ints({1, 10, 20, 1, -1})},
        {"huge pair count", Ints({1, 10, 20, 1, 0x40000000})},
    };
    for (const auto& Case : Cases) {
        try {
            // The bytes come from the case; the path is there to be quoted in the message.
            TIndexImage::FromBytes(Case.Bytes, "/app/mmsindex2.idx");
            ADD_FAILURE() << "accepted: " << Case.Why;
        } catch (const EFileError& E) {
            EXPECT_TRUE(E.Message().startsWith("Index file \"/app/mmsindex2.idx\" is damaged")) << Case.Why;
        }
    }
}

TEST(IndexFilesTest, LoadIndexImageReportsMissingAndDamagedFiles)
{
    QTemporaryDir Dir;
    TScriptedUI UI;
    // Unlike FromBytes, which throws, LoadIndexImage reports a failure through UI and returns
    // false. Errors pile up in UI over the three calls, so the last count of 2 shows that the good
    // file added none.
    std::vector<TIndexImageRef> Images;

    const QString Missing = SentenceIndexFileName(Dir.path(), 2);
    EXPECT_FALSE(LoadIndexImage(Images, 2, Missing, UI));
    EXPECT_EQ(UI.Errors, QStringList({QStringLiteral("Index file \"%1\" does not exist.").arg(Missing)}));
    EXPECT_TRUE(Images.empty());

    const QString Damaged = SentenceIndexFileName(Dir.path(), 3);
    {
        QFile File(Damaged);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        // Without its last value the second record still claims 44 bytes while only 40 are left.
        File.write(GoodImage.left(GoodImage.size() - 4));
    }
    EXPECT_FALSE(LoadIndexImage(Images, 3, Damaged, UI));
    ASSERT_EQ(UI.Errors.size(), 2);
    EXPECT_TRUE(UI.Errors[1].contains(Damaged));
    EXPECT_TRUE(Images.empty());

    const QString Good = SentenceIndexFileName(Dir.path(), 1);
    {
        QFile File(Good);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(GoodImage);
    }
    EXPECT_TRUE(LoadIndexImage(Images, 1, Good, UI));
    // Image number 1 goes into slot 0: the slot is the number less one.
    ASSERT_EQ(Images.size(), 1u);
    EXPECT_EQ(Images[0]->IntCount(), 14);
    EXPECT_EQ(Images[0]->FileName(), Good);
    EXPECT_EQ(UI.Errors.size(), 2);
}

// Every record is checked against what it may refer to: the libraries of the package, the
// fragment numbers, the word list, the positions. Each case changes one value of GoodImage
// (records at ints 0 and 3; units at 6; pairs at 8, 10, 12).
TEST(IndexFilesTest, DamagedRecordContentsAreReportedByName)
{
    TIndexLimits Limits;
    // 9 is the highest word ID in GoodImage, so the limit itself is allowed and the 10 used below
    // is the first ID beyond it.
    Limits.MaxWordId = 9;
    Limits.LibraryKnown = [](int32_t ALibId) { return ALibId == 1 || ALibId == 2; };
    const struct {
        const char* Why;
        int Index;
        int32_t Value;
        const char* Says;
    } Cases[] = {
        {"LibId -1, the end mark", 0, -1, "unknown library -1"},
        {"LibId of no library", 3, 7, "unknown library 7"},
        {"negative FragId", 4, -5, "fragment number -5"},
        {"word ID 0", 8, 0, "word ID 0"},
        {"word ID beyond the word list", 12, 10, "word ID 10"},
        {"negative word ID", 10, -3, "word ID -3"},
        {"position 0", 9, 0, "position 0"},
        {"negative position", 13, -1, "position -1"},
        {"pair count past the record", 7, 4, "more than its record holds"},
        {"length past the end", 5, 48, "runs past the end"},
    };
    QTemporaryDir Dir;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Why);
        QByteArray Bytes = GoodImage;
        // The value is replaced in place, so the file size stays at 56 bytes. Calling data() on
        // the copy detaches it, which leaves GoodImage intact for the next case.
        std::memcpy(Bytes.data() + 4 * Case.Index, &Case.Value, 4);
        // Each case changes a different index and so gets a file of its own; adding 2 keeps clear
        // of the plain "mmsindex.idx" used at the end. The slot follows from the 2 passed to
        // LoadIndexImage, not from the number in this name.
        const QString Path = Dir.filePath(QStringLiteral("mmsindex%1.idx").arg(Case.Index + 2));
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(Bytes);
        // Closing flushes the buffered bytes; File is still in scope when the image is loaded from
        // the same path.
        File.close();
        TScriptedUI UI;
        std::vector<TIndexImageRef> Images;
        EXPECT_FALSE(LoadIndexImage(Images, 2, Path, UI, &Limits));
        ASSERT_EQ(UI.Errors.size(), 1);
        EXPECT_TRUE(UI.Errors[0].startsWith(QStringLiteral("Index file \"%1\" is damaged: ").arg(Path))) << UI.Errors[0].toStdString();
        EXPECT_TRUE(UI.Errors[0].contains(QLatin1String(Case.Says))) << UI.Errors[0].toStdString();
        // After a failure the list may be untouched or already grown, but slot 1 must not hold an
        // image.
        EXPECT_TRUE(Images.empty() || !Images[1]);
    }
    // The unchanged image passes under the same limits, so each error above is due to the one
    // changed value.
    TScriptedUI UI;
    std::vector<TIndexImageRef> Images;
    const QString Good = Dir.filePath("mmsindex.idx");
    QFile File(Good);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(GoodImage);
    File.close();
    EXPECT_TRUE(LoadIndexImage(Images, 1, Good, UI, &Limits));
    EXPECT_TRUE(UI.Errors.isEmpty());
}

// The checksum stored beside an index file finds changes that keep every record plausible.
TEST(IndexFilesTest, ChecksumFindsAChangedFile)
{
    QTemporaryDir Dir;
    const QString Path = SentenceIndexFileName(Dir.path(), 4);
    // WriteOnly truncates, so a shorter image leaves no tail of the previous one. The file is
    // closed when the lambda returns, before anything reads it. A failed ASSERT in here leaves
    // only the lambda, not the test.
    auto Write = [&Path](const QByteArray& ABytes) {
        QFile File(Path);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ABytes);
    };
    Write(GoodImage);
    // The checksum describes the file as it is now. Later calls of Write do not renew it, which is
    // what makes the changed files stand out.
    StoreIndexChecksum(Path);
    EXPECT_TRUE(QFile::exists(IndexChecksumFileName(Path)));
    TIndexLimits Limits;
    TScriptedUI UI;
    std::vector<TIndexImageRef> Images;
    EXPECT_TRUE(LoadIndexImage(Images, 4, Path, UI, &Limits));

    // Each changed image is well formed by itself. Position 3 becoming 2 keeps the size, so only
    // the checksum can tell. The appended record is a bare 12-byte header (56 + 12 = 68), and the
    // first 12 bytes alone are a complete record, so these two are told by their size.
    const struct {
        const char* Why;
        QByteArray Bytes;
        const char* Says;
    } Cases[] = {
        {"a position changed", QByteArray(GoodImage).replace(4 * 13, 4, Ints({2})), "checksum differs"},
        {"a record appended", GoodImage + Ints({1, 12, 12}), "it has 68 bytes, 56 when it was written"},
        {"the last record dropped", GoodImage.left(12), "it has 12 bytes, 56 when it was written"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Why);
        Write(Case.Bytes);
        UI.Errors.clear();
        EXPECT_FALSE(LoadIndexImage(Images, 4, Path, UI, &Limits));
        ASSERT_EQ(UI.Errors.size(), 1);
        EXPECT_TRUE(UI.Errors[0].startsWith(QStringLiteral("Index file \"%1\" is damaged: ").arg(Path))) << UI.Errors[0].toStdString();
        EXPECT_TRUE(UI.Errors[0].contains(QLatin1String(Case.Says))) << UI.Errors[0].toStdString();
    }

    // A checksum file that is not one is reported too; an index without one is accepted.
    Write(GoodImage);
    // The index is intact again here, so the error can only come from the checksum file.
    QFile Foreign(IndexChecksumFileName(Path));
    ASSERT_TRUE(Foreign.open(QIODevice::WriteOnly));
    Foreign.write("not a checksum");
    Foreign.close();
    UI.Errors.clear();
    EXPECT_FALSE(LoadIndexImage(Images, 4, Path, UI, &Limits));
    ASSERT_EQ(UI.Errors.size(), 1);
    EXPECT_TRUE(UI.Errors[0].contains("checksum file")) << UI.Errors[0].toStdString();
    ASSERT_TRUE(QFile::remove(IndexChecksumFileName(Path)));
    EXPECT_TRUE(LoadIndexImage(Images, 4, Path, UI, &Limits));
}

TEST(IndexFilesTest, MappedAndReadImagesHoldTheSameValues)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath("mmpindex.idx");
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write(GoodImage);
    File.close();
    const auto Mapped = TIndexImage::Open(Path, true);
    const auto Read = TIndexImage::Open(Path, false);
    // Without these two checks the comparison could pass with both images loaded the same way and
    // prove nothing.
    ASSERT_TRUE(Mapped->MappedFile());
    ASSERT_FALSE(Read->MappedFile());
    ASSERT_EQ(Mapped->IntCount(), Read->IntCount());
    // The one extra value takes in the end mark: 15 values, 60 bytes. The file has only 56, so the
    // mark has to be supplied in the mapped case as well.
    EXPECT_EQ(std::memcmp(Mapped->Data(), Read->Data(), 4 * (Read->IntCount() + 1)), 0);
    EXPECT_EQ(Mapped->Data()[Mapped->IntCount()], -1);
    // Identity and checksum must not depend on the way the file was loaded.
    EXPECT_EQ(Mapped->Identity(), Read->Identity());
    EXPECT_EQ(Mapped->Crc32(), Read->Crc32());
}

}  // namespace
