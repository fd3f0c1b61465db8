// Packages that carry their remedies, added to an installation: texts renumbered to its
// remedy ids (two texts may swap theirs), two names of one remedy, a damaged table, an
// unreadable alias table, and the remedies a deleted package leaves behind.
#include "packages/PackageRemedies.h"

#include "core/Errors.h"
#include "core/SQLiteDatabase.h"
#include "support/TestInstallation.h"

#include <gtest/gtest.h>

namespace {

class PackageRemediesTest : public ::testing::Test {
protected:
    PackageRemediesTest()
    {
        // The receiving installation numbers Aconitum 2 and Belladonna 1.
        Inst.Remedies = {{1, "Belladonna", "Bell."}, {2, "Aconitum napellus", "Acon."}, {3, "Natrum muriaticum", "Nat-m."}};
        TTestPackage& Package = Inst.AddPackage(1);
        Package.Libraries = {{1, "Reader", "Own Notes"}};
        // Built where Aconitum was 1 and Belladonna 2.
        Package.Fragments = {{1, 1, "", "aconite text"}, {1, 2, "", "belladonna text"}, {1, 7, "", "xylitol text"},
                             {1, 8, "", "natrium text"}, {1, 100001, "Preface", "preface text", 1}};
        Inst.Write();
        File = Inst.FilePath(QStringLiteral("mm1.db3"));
    }
    void Carry(const QList<QStringList>& ARows)
    {
        TSQLiteDatabase Package;
        Package.Open(File, Inst.DefaultKey);
        CreatePackageRemedyTable(Package);
        TPackageRemedyWriter Writer(Package);
        for (const QStringList& Row : ARows)
            Writer.Add(Row[0].toInt(), Row[1], Row[2]);
    }
    QStringList Texts()
    {
        TSQLiteDatabase Package;
        Package.Open(File, Inst.DefaultKey);
        TSQLiteQuery Query(Package, QStringLiteral("SELECT LibData.FragId, LibText.FragText, FragInfo.FragOrder FROM LibData "
                                                   "JOIN LibText ON LibText.FragId=LibData.FragId AND LibText.LibId=LibData.LibId "
                                                   "LEFT JOIN FragInfo ON FragInfo.FragId=LibData.FragId ORDER BY LibData.FragId"));
        QStringList Rows;
        while (Query.Next())
            Rows << QStringLiteral("%1 %2%3").arg(Query.AsInt(0)).arg(QString::fromUtf8(Query.AsBlob(1)),
                                                                       Query.IsNull(2) ? QString() : QStringLiteral(" (chapter)"));
        return Rows;
    }
    QStringList BaseRemedies()
    {
        TSQLiteDatabase Base;
        Base.Open(Inst.FilePath(QStringLiteral("base.db3")));
        TSQLiteQuery Query(Base, QStringLiteral("SELECT RemId, RemName, RemAbb FROM Remedies ORDER BY RemId"));
        QStringList Rows;
        while (Query.Next())
            Rows << QStringLiteral("%1 %2 %3").arg(Query.AsInt(0)).arg(Query.AsText(1), Query.AsText(2));
        return Rows;
    }

    TTestInstallation Inst;
    QString File;
};

TEST_F(PackageRemediesTest, TextsAreRenumberedToTheReceivingIdsAndMissingRemediesAdded)
{
    Carry({{"1", "Aconitum napellus", "Acon."}, {"2", "Belladonna", "Bell."}, {"7", "Xylitolum syntheticum", "Acon."},
           {"8", "Natrium muriaticum", "Nat. m."}});
    const TPackageRemedyMapping Mapping = MapPackageRemedies(Inst.Path(), File, Inst.DefaultKey);
    EXPECT_TRUE(Mapping.Carried);
    // Aconitum and Belladonna swap their ids; Xylitolum is new, its abbreviation being taken;
    // "Natrium muriaticum" is this base.db3's "Natrum muriaticum" through the catalogue's aliases
    // (a publisher's base.db3 has none of its own).
    ASSERT_EQ(Mapping.Added.size(), 1);
    EXPECT_EQ(Mapping.Added[0].Name, QStringLiteral("Xylitolum syntheticum"));
    EXPECT_EQ(Mapping.Added[0].RemId, 4);
    EXPECT_NE(Mapping.Added[0].Abbreviation, QStringLiteral("Acon."));
    EXPECT_EQ(Texts(), (QStringList{"1 belladonna text", "2 aconite text", "3 natrium text", "4 xylitol text",
                                    "100001 preface text (chapter)"}));
    EXPECT_EQ(BaseRemedies().size(), 4);
    EXPECT_TRUE(Mapping.Notices.join(QLatin1Char('\n')).contains(QStringLiteral("\"Xylitolum syntheticum\"")));

    // Added again (ids agree now): nothing moves, nothing is added.
    const TPackageRemedyMapping Again = MapPackageRemedies(Inst.Path(), File, Inst.DefaultKey);
    EXPECT_TRUE(Again.Added.isEmpty());
    EXPECT_EQ(Again.Renumbered, 0);

    // Deleted: the remedy it added goes, the others stay; a listed package keeps its own.
    EXPECT_TRUE(ReleaseUnusedRemedies(Inst.Path(), {File}).isEmpty());
    const QList<TRemedyEntry> Removed = ReleaseUnusedRemedies(Inst.Path(), {});
    ASSERT_EQ(Removed.size(), 1);
    EXPECT_EQ(Removed[0].Name, QStringLiteral("Xylitolum syntheticum"));
    EXPECT_EQ(BaseRemedies(), (QStringList{"1 Belladonna Bell.", "2 Aconitum napellus Acon.", "3 Natrum muriaticum Nat-m."}));
}

TEST_F(PackageRemediesTest, TwoNamesOfOneRemedyHereKeepTheSecondAsAChapter)
{
    TSQLiteDatabase Base;
    Base.Open(Inst.FilePath(QStringLiteral("base.db3")));
    Base.Exec(QStringLiteral("CREATE TABLE RemedyAliases (RemId INTEGER NOT NULL, Alias TEXT NOT NULL);"
                             "INSERT INTO RemedyAliases VALUES (3, 'Natrium muriaticum'), (2, 'Aconite')"));
    Base.Close();
    Carry({{"1", "Aconitum napellus", "Acon."}, {"2", "Belladonna", "Bell."}, {"7", "Aconite", "Aconite"},
           {"8", "Natrium muriaticum", "Nat. m."}});
    const TPackageRemedyMapping Mapping = MapPackageRemedies(Inst.Path(), File, Inst.DefaultKey);
    EXPECT_TRUE(Mapping.Added.isEmpty());
    EXPECT_EQ(Texts(), (QStringList{"1 belladonna text", "2 aconite text", "3 natrium text", "100001 preface text (chapter)",
                                    "100002 xylitol text (chapter)"}));
    EXPECT_TRUE(Mapping.Notices.join(QLatin1Char('\n')).contains(QStringLiteral("kept as a chapter"))) << qPrintable(Mapping.Notices.join('\n'));
}

TEST_F(PackageRemediesTest, DamagedTablesChangeNothing)
{
    // A publisher's package: no table, no notice.
    TPackageRemedyMapping Mapping = MapPackageRemedies(Inst.Path(), File, Inst.DefaultKey);
    EXPECT_FALSE(Mapping.Carried);
    EXPECT_TRUE(Mapping.Notices.isEmpty());

    // A row that names a chapter is no remedy text: the table is damaged, nothing moves.
    const QStringList Before = Texts();
    Carry({{"2", "Belladonna", "Bell."}, {"100001", "Aconitum napellus", "Acon."}});
    Mapping = MapPackageRemedies(Inst.Path(), File, Inst.DefaultKey);
    EXPECT_FALSE(Mapping.Carried);
    ASSERT_EQ(Mapping.Notices.size(), 1);
    EXPECT_TRUE(Mapping.Notices[0].contains(QStringLiteral("The remedy table PackageRemedies of \"%1\" is damaged").arg(File)))
        << qPrintable(Mapping.Notices[0]);
    EXPECT_EQ(Texts(), Before);
    EXPECT_EQ(BaseRemedies().size(), 3);

    // An alias table that cannot be read: an error naming base.db3, nothing changed.
    TSQLiteDatabase Base;
    Base.Open(Inst.FilePath(QStringLiteral("base.db3")));
    Base.Exec(QStringLiteral("CREATE TABLE RemedyAliases (Other TEXT)"));
    Base.Close();
    TSQLiteDatabase Package;
    Package.Open(File, Inst.DefaultKey);
    Package.Exec(QStringLiteral("DELETE FROM PackageRemedies WHERE FragId=100001"));
    Package.Close();
    try {
        MapPackageRemedies(Inst.Path(), File, Inst.DefaultKey);
        ADD_FAILURE() << "an unreadable alias table was read";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("base.db3"))) << qPrintable(E.Message());
    }
    EXPECT_EQ(Texts(), Before);
}

}  // namespace
