// Host window titles, the rubric text sent to the host, and the RemId a host message carries.
#include "app/HostLink.h"
#include "app/HostLinkProtocol.h"

#include <gtest/gtest.h>

namespace {

// Feeds fixed inputs to three functions of the host link and compares what they return: the title
// check, the rubric text builder and the RemId decoder. The titles and the rubrics are tables of
// cases, each run through one parameterised test; the title length limit and the decoder have
// tests of their own. No window, socket or registry takes part, so the cases depend on nothing but
// their inputs.
struct TTitleCase {
    const char* Title;
    bool IsHost;
};

class HostLinkTitleTest : public testing::TestWithParam<TTitleCase> {};

TEST_P(HostLinkTitleTest, RecognisesHostWindow)
{
    EXPECT_EQ(IsHostWindowTitle(QString::fromUtf8(GetParam().Title)), GetParam().IsHost) << GetParam().Title;
}

// Pins the edges of the match: a space and a dash must follow the name, but "Vantrel -x" shows
// that no space is needed after the dash. Case counts, and "Studio" rules a title out even at its
// end.
INSTANTIATE_TEST_SUITE_P(Titles, HostLinkTitleTest,
                         testing::Values(TTitleCase{"Vantrel", true}, TTitleCase{"Vantrel - x", true},
                                         TTitleCase{"Vantrel - Test host", true}, TTitleCase{"Vantrel -x", true},
                                         TTitleCase{"Vantrelx", false}, TTitleCase{"Vantrel2", false},
                                         TTitleCase{"Vantrel x", false}, TTitleCase{"Vantrel Studio - x", false},
                                         TTitleCase{"Vantrel - project in Studio", false},
                                         TTitleCase{"vantrel", false}, TTitleCase{"Lexora", false},
                                         TTitleCase{"", false}));

TEST(HostLinkTitle, LooksOnlyAtTheFirst255Characters)
{
    // The prefix has 10 characters and the filler 245, so "Studio" appended to Long starts just
    // past the limit and is ignored. Cutting to 249 first makes its 6 letters end exactly at 255,
    // where they still count.
    const QString Long = QStringLiteral("Vantrel - ") + QString(245, QLatin1Char('a'));
    ASSERT_EQ(Long.size(), 255);
    EXPECT_TRUE(IsHostWindowTitle(Long + QStringLiteral("Studio")));
    EXPECT_FALSE(IsHostWindowTitle(Long.left(249) + QStringLiteral("Studio")));
}

struct TRubricCase {
    const char* Name;
    QString SearchStr;
    QList<THostRubricNode> Nodes;
    bool WithGrades;
    QByteArray Expected;
};

class HostLinkRubricTest : public testing::TestWithParam<TRubricCase> {};

// The expected text is the search string, a semicolon, then "RemId;grade;" for each remedy in list
// order. Semicolons inside the search string would break that layout, hence the commas. With 10
// children as the largest count, 10, 4, 3 and 1 children give grades 3, 2, 1 and 1.
TEST_P(HostLinkRubricTest, BuildsRubricText)
{
    const TRubricCase& Case = GetParam();
    EXPECT_EQ(HostRubricText(Case.SearchStr, Case.Nodes, Case.WithGrades), Case.Expected) << Case.Name;
}

// Non-remedy groups (RemId 0, -1 or above 9999) carry many children to show they neither
// reach the host nor count towards the largest remedy.
INSTANTIATE_TEST_SUITE_P(
    Rubrics, HostLinkRubricTest,
    testing::Values(
        TRubricCase{"semicolons become commas", QStringLiteral("fear;night"), {{12, 4}, {345, 1}}, false,
                    "fear,night;12;1;345;1;"},
        TRubricCase{"grades from children", QStringLiteral("fear"), {{5, 10}, {7, 5}, {-1, 20}}, true, "fear;5;3;7;2;"},
        TRubricCase{"no grades: all 1", QStringLiteral("fear"), {{5, 10}, {7, 5}, {-1, 20}}, false, "fear;5;1;7;1;"},
        TRubricCase{"grades round to nearest", QStringLiteral("a"), {{1, 10}, {2, 4}, {3, 3}, {4, 1}, {0, 50}}, true,
                    "a;1;3;2;2;3;1;4;1;"},
        TRubricCase{"RemId range 1..9999", QStringLiteral("a"), {{0, 1}, {1, 1}, {9999, 1}, {10000, 30}}, true,
                    "a;1;3;9999;3;"},
        TRubricCase{"no children: grade 1", QStringLiteral("a"), {{8, 0}, {9, 0}}, true, "a;8;1;9;1;"},
        TRubricCase{"only non-remedy text", QStringLiteral("cold;damp;"), {{-1, 3}}, true, "cold,damp,;"},
        TRubricCase{"8-bit text in the locale encoding", QStringLiteral("Kälte;Nacht"), {{2, 1}}, false,
                    QByteArray("K\xc3\xa4lte,Nacht;2;1;")}),
    [](const testing::TestParamInfo<TRubricCase>& AInfo) { return "Case" + std::to_string(AInfo.index); });

TEST(HostLinkRemId, DecodesFirstFourBytesOfRemedyMessages)
{
    // Takes unsigned char because 0xff in a braced list of plain char is a narrowing error where
    // char is signed.
    auto Bytes = [](std::initializer_list<unsigned char> AValues) {
        QByteArray Data;
        for (unsigned char Value : AValues)
            Data.append(char(Value));
        return Data;
    };
    // The low byte comes first: 0x59 + 0x01 * 256 = 89 + 256 = 345.
    EXPECT_EQ(HostLink::RemIdFromCopyData(2, Bytes({0x59, 0x01, 0x00, 0x00})), 345);
    EXPECT_EQ(HostLink::RemIdFromCopyData(2, Bytes({0x0c, 0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 'x'})), 12);
    // The value is signed, and the decoder applies no range check to it: -1 comes back as a
    // number, unlike the empty result for short data or another kind.
    EXPECT_EQ(HostLink::RemIdFromCopyData(2, Bytes({0xff, 0xff, 0xff, 0xff})), -1);
    EXPECT_EQ(HostLink::RemIdFromCopyData(2, Bytes({0x0c, 0x00, 0x00})), std::nullopt);
    EXPECT_EQ(HostLink::RemIdFromCopyData(0, Bytes({0x0c, 0x00, 0x00, 0x00})), std::nullopt);
    EXPECT_EQ(HostLink::RemIdFromCopyData(3, Bytes({0x0c, 0x00, 0x00, 0x00})), std::nullopt);
}

}  // namespace
