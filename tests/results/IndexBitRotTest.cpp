// Bit rot in an index file whose saved posting table still matches the file's size, times
// and inode: the image is taken into use at once, its checksum is verified in the background,
// and a mismatch is reported by the file's name and the image dropped.
#include "ResultTestSupport.h"

#include "search/IndexPostings.h"
#include "text/IndexFiles.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

TEST(IndexBitRot, AChecksumMismatchBehindAValidPostingTableIsReportedByName)
{
    TResultInstallation Fixture;
    TLexoraEngine& Engine = Fixture.Open();
    TPackageCatalog& Catalog = Engine.Packages();
    const QString Index = SentenceIndexFileName(Engine.AppPath(), 1);

    // The first search checks the files in full and saves the posting tables; a good file
    // passes the background check too.
    Fixture.Search(QStringLiteral("Fear"));
    Catalog.GlobalSMemoryList.clear();
    Fixture.Search(QStringLiteral("Fear"));
    Engine.IndexImages().DropCutImages(true);
    EXPECT_TRUE(Fixture.UI.Errors.isEmpty()) << Fixture.UI.Errors.join("; ").toStdString();

    // A position in the first unit changes (3 becomes 259): the structure stays valid. The
    // saved table is then made to name the file as it is now, as when the bits rot on disk.
    const TIndexImageRef Good = TIndexImage::Open(Index, false);
    const std::shared_ptr<const TIndexPostings> Table = TIndexPostings::Build(*Good);
    ASSERT_TRUE(Table);
    {
        QFile File(Index);
        ASSERT_TRUE(File.open(QIODevice::ReadWrite));
        ASSERT_TRUE(File.seek(4 * 6 + 1));
        char Byte = 0;
        ASSERT_TRUE(File.getChar(&Byte));
        ASSERT_TRUE(File.seek(4 * 6 + 1));
        ASSERT_TRUE(File.putChar(char(Byte ^ 1)));
    }
    ASSERT_TRUE(Table->Save(*TIndexImage::Open(Index, true)));
    Catalog.GlobalSMemoryList.clear();

    Fixture.UI.Errors.clear();
    Fixture.Search(QStringLiteral("Fear"));
    Engine.IndexImages().DropCutImages(true);
    const QString Damaged =
        QStringLiteral("Index file \"%1\" is damaged: its checksum differs from the one stored when it was written.").arg(Index);
    EXPECT_EQ(Fixture.UI.Errors, QStringList({Damaged}));
    EXPECT_FALSE(Catalog.GlobalSMemoryList.at(0)) << "the damaged image is still in use";
    EXPECT_FALSE(QFile::exists(TIndexPostings::TableFileName(Index)));

    // The next search checks the file in full and leaves its package out.
    Fixture.UI.Errors.clear();
    const std::unique_ptr<TAdvMMSRData> Page = Fixture.Search(QStringLiteral("Fear"));
    EXPECT_EQ(Fixture.UI.Errors, QStringList({Damaged}));
    for (const auto& Group : Page->SRTree->Root()->Children)
        for (const auto& Hit : Group->Children)
            EXPECT_NE(Hit->Data.MMId, 1);
}

}  // namespace
