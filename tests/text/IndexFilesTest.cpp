// Index file names, and loading and checking sentence/paragraph images.
#include "core/Errors.h"
#include "support/ScriptedUI.h"
#include "text/IndexFiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

namespace {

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
    EXPECT_EQ(SentenceIndexFileName("/app", 1), "/app/mmsindex.idx");
    EXPECT_EQ(ParagraphIndexFileName("/app", 1), "/app/mmpindex.idx");
    EXPECT_EQ(SentenceIndexFileName("/app", 3), "/app/mmsindex3.idx");
    EXPECT_EQ(ParagraphIndexFileName("/app", 12), "/app/mmpindex12.idx");
}

TEST(IndexFilesTest, ImageEndsWithTheEndMark)
{
    auto Image = TIndexImage::FromBytes(GoodImage, "s.idx");
    ASSERT_EQ(Image->IntCount(), 14);
    EXPECT_EQ(Image->Data()[3], 1);
    EXPECT_EQ(Image->Data()[7], 3);
    EXPECT_EQ(Image->Data()[14], -1);
    EXPECT_EQ(TIndexImage::FromBytes(QByteArray(), "empty.idx")->IntCount(), 0);
}

TEST(IndexFilesTest, DamagedImagesAreRejected)
{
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
    std::vector<TIndexImageRef> Images;

    const QString Missing = SentenceIndexFileName(Dir.path(), 2);
    EXPECT_FALSE(LoadIndexImage(Images, 2, Missing, UI));
    EXPECT_EQ(UI.Errors, QStringList({QStringLiteral("Index file \"%1\" does not exist.").arg(Missing)}));
    EXPECT_TRUE(Images.empty());

    const QString Damaged = SentenceIndexFileName(Dir.path(), 3);
    {
        QFile File(Damaged);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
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
    ASSERT_EQ(Images.size(), 1u);
    EXPECT_EQ(Images[0]->IntCount(), 14);
    EXPECT_EQ(Images[0]->FileName(), Good);
    EXPECT_EQ(UI.Errors.size(), 2);
}

}  // namespace
