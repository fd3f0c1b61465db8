// A remedy's texts per library: enabled libraries in library order across packages, absent
// ones listed, a chosen set of libraries, and the errors for unknown remedies and libraries.
#include "core/Errors.h"
#include "packages/MMTreeTestSupport.h"
#include "packages/ComparedBooks.h"
#include "packages/RemedyTexts.h"

#include <gtest/gtest.h>

namespace {

QStringList Lines(const TRemedyComparison& AComparison)
{
    QStringList Out;
    for (const TRemedyBookText& Book : AComparison.Books)
        Out << QStringLiteral("%1:%2 %3 %4").arg(Book.MMId).arg(Book.LibId).arg(Book.Caption(),
                                                                               Book.Present ? "present" : "absent");
    return Out;
}

TEST(RemedyTexts, EnabledLibrariesInLibraryOrderWithAbsentOnes)
{
    TTreeInstallation Fixture;
    Fixture.Open();
    const TRemedyComparison Acon = ReadRemedyComparison(*Fixture.Catalog, 1);
    EXPECT_EQ(Acon.Name, QStringLiteral("Aconitum napellus"));
    EXPECT_EQ(Acon.Abbrev, QStringLiteral("Acon."));
    EXPECT_EQ(Lines(Acon), (QStringList{"1:2 Boericke: Materia Medica (1900) present",
                                        "2:1 Clarke: Dictionary & Notes (1900) absent",
                                        "1:1 Hering: Guiding Symptoms (1900) present"}));
    EXPECT_TRUE(Acon.Books[0].Html.contains(QStringLiteral("Acon text, Boericke.")));
    EXPECT_TRUE(Acon.Books[1].Html.isEmpty());
    EXPECT_TRUE(Acon.Books[1].Sections.isEmpty());
    ASSERT_EQ(Acon.Books[2].Sections.size(), 1);
    EXPECT_FALSE(Acon.AnySections());

    // Texts only in a disabled library: every book absent.
    EXPECT_FALSE(ReadRemedyComparison(*Fixture.Catalog, 4).AnyPresent());
}

TEST(RemedyTexts, ChosenLibrariesAndErrors)
{
    TTreeInstallation Fixture;
    Fixture.Open();
    // Chosen libraries come in library order, a disabled one among them.
    const TRemedyComparison Acon = ReadRemedyComparison(*Fixture.Catalog, 1, {{1, 3}, {1, 2}});
    EXPECT_EQ(Lines(Acon), (QStringList{"1:2 Boericke: Materia Medica (1900) present",
                                        "1:3 Old: Disabled Book (1900) present"}));
    EXPECT_THROW(ReadRemedyComparison(*Fixture.Catalog, 99), EMMError);
    EXPECT_THROW(ReadRemedyComparison(*Fixture.Catalog, 0), EMMError);
    EXPECT_THROW(ReadRemedyComparison(*Fixture.Catalog, 1, {{2, 7}}), EMMError);
}

}  // namespace

namespace {

// The books taken out of the comparison: kept in config.db3 across engines, bad items of a
// stored text skipped.
TEST(ComparedBooks, KeptInTheConfigurationAndReadBack)
{
    TTreeInstallation Fixture;
    Fixture.Open();
    EXPECT_TRUE(LoadHiddenComparedBooks(*Fixture.Config).isEmpty());
    SaveHiddenComparedBooks(*Fixture.Config, {{1, 2}, {2, 1}});
    SaveHiddenComparedBooks(*Fixture.Config, {{2, 1}, {1, 3}});
    TLexoraEngine Again(Fixture.Inst.Path(), Fixture.UI);
    Again.OpenInstallation();
    EXPECT_EQ(LoadHiddenComparedBooks(Again.Config()), (QList<TBookKey>{{2, 1}, {1, 3}}));
    EXPECT_EQ(BookKeysOfText(QStringLiteral("1:2,x,3:,4:5:6,1:2, 7:8")), (QList<TBookKey>{{1, 2}, {7, 8}}));
}

}  // namespace
