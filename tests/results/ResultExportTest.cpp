// The host rubric of a page and the HTML export of a hit.
#include "ResultTestSupport.h"

#include "app/ResultHostExport.h"
#include "results/ResultDisplay.h"
#include "results/ResultExport.h"
#include "results/ExportLinks.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The rubric is the page's title, then pairs of remedy id and grade, each item ended by a
// semicolon. The semicolon within the title therefore becomes a comma.
TEST(HostRubricTest, GradesGrowWithTheNumberOfHits)
{
    TTestInstallation Inst;  // for a catalog; the page is built by hand
    Inst.Remedies = {{1, "Aconitum napellus", "Acon."}, {2, "Belladonna", "Bell."}};
    Inst.AddPackage(1).Libraries = {{1, "Hering", "Guiding Symptoms"}};
    Inst.Write();
    TScriptedUI UI;
    TLexoraEngine Engine(Inst.Path(), UI);
    Engine.OpenInstallation();

    auto Page = CreateSearchResultPage(QStringLiteral("Fear; night"), true, false, true);
    TMMTreeModel& Tree = *Page->SRTree;
    // Adds one top-level group with its hits. IsRemedy and HasTitle are set as opposites, so a
    // group is either a remedy or a titled group such as the non-remedy one.
    const auto AddGroup = [&](int ARemId, int AHits, bool ANonRemedy) {
        TMMTreeNodeData Group;
        Group.RemId = ARemId;
        Group.IsRemedy = !ANonRemedy;
        Group.HasTitle = ANonRemedy;
        TMMTreeNode* Node = Tree.AddChild(nullptr, std::move(Group));
        for (int I = 0; I < AHits; ++I) {
            TMMTreeNodeData Hit;
            Hit.MMId = 1;
            Hit.LibId = I + 1;
            // Hits of a remedy group share its id, while those of the non-remedy group get ids of
            // their own from 500 on. None of these may appear in the rubric.
            Hit.RemId = ANonRemedy ? 500 + I : ARemId;
            Tree.AddChild(Node, std::move(Hit));
        }
    };
    AddGroup(1, 10, false);
    AddGroup(2, 5, false);
    AddGroup(-1, 7, true);
    // With grading on, 10 hits give grade 3 and 5 hits give grade 2; with it off, both get 1. The
    // 7 non-remedy hits are left out either way.
    EXPECT_EQ(PageRubricText(Engine.Packages(), *Page, true), QByteArray("Fear, night;1;3;2;2;"));
    EXPECT_EQ(PageRubricText(Engine.Packages(), *Page, false), QByteArray("Fear, night;1;1;2;1;"));

    // Only "Non-remedy text": the rubric has no remedy.
    Tree.Clear();
    AddGroup(-1, 2, true);
    EXPECT_EQ(PageRubricText(Engine.Packages(), *Page, true), QByteArray("Fear, night;"));
}

TEST(SafeExportFileNameTest, ReplacesWhatFileSystemsRefuse)
{
    // A colon turns into a semicolon, whereas a slash becomes an underscore.
    EXPECT_EQ(SafeExportFileName(QStringLiteral("Arnica montana - Clarke: Notes/Cures")),
              QStringLiteral("Arnica montana - Clarke; Notes_Cures"));
    // The tab and the 0x7F character are replaced as well, while the blank and the dot stay. The
    // hex escape ends before "j", which is not a hex digit.
    EXPECT_EQ(SafeExportFileName(QStringLiteral("a\\b*c?d\"e<f>g|h\ti\x7Fj k.l")), QStringLiteral("a_b_c_d_e_f_g_h_i_j k.l"));
}

class ResultExportTest : public ::testing::Test {
protected:
    // Runs before each test of this fixture, so each one starts with a newly opened installation.
    void SetUp() override { Fixture.Open(); }
    TResultInstallation Fixture;
};

TEST_F(ResultExportTest, HitIsWrittenUnderASafeNameAndGroupsAreNot)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"));
    // The export takes the focused node, and a top-level node is a group, so the returned path is
    // empty. A null page gives the same result.
    Page->FocusedNode = Page->SRTree->TopLevelNode(0);
    EXPECT_EQ(ExportSearchResult(Fixture.Engine->SearchParts(), Page.get()), QString());  // a group: nothing
    EXPECT_EQ(ExportSearchResult(Fixture.Engine->SearchParts(), nullptr), QString());

    TMMTreeNode* Hit = TResultInstallation::FindHit(*Page, 2, 1, 4);
    ASSERT_NE(Hit, nullptr);
    Page->FocusedNode = Hit;
    const QString Path = ExportSearchResult(Fixture.Engine->SearchParts(), Page.get());
    // The colon and slash of the book's caption are replaced as in SafeExportFileName, and the
    // file lands in the ExportSR folder of the installation.
    EXPECT_EQ(Path, Fixture.Inst.Path() + QStringLiteral("/ExportSR/Calcarea carbonica - Clarke; Dictionary_Notes; Vol. 1.html"));
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // The page as shown, without the delete links that work only in the window (the
    // installation's pictures a text shows are addressed from the export folder).
    const QString Shown = ShowSearchResult(Fixture.Engine->SearchParts(), *Page, *Hit);
    const QString Link = QStringLiteral("<a href=\"$#1\"><img src=\"%1/pic/delete.jpg\" />&nbsp;</a>").arg(Fixture.Inst.Path());
    // Without this check the removal below could do nothing, and the test would no longer show
    // that the export drops the link.
    ASSERT_TRUE(Shown.contains(Link));
    QString Expected = Shown;
    Expected.remove(Link);
    const QString Written = QString::fromUtf8(File.readAll());
    EXPECT_EQ(Written, Expected);
    EXPECT_FALSE(Written.contains(QLatin1String("$#")) || Written.contains(QLatin1String("delete.jpg")));
}

// A text's addresses in an export: nothing a browser would fetch from outside, no absolute
// local path; the installation's files addressed from the export folder.
TEST(ExportLinks, OnlyLocalAddressesStay)
{
    // The export folder lies one level below this path, which is why the installation's files come
    // out with "../" in front.
    const QString App = QStringLiteral("/home/u/lexora");
    struct TCase {
        const char* Html;
        const char* Exported;
    };
    // Paths and schemes are judged after decoding: "/home/u/lexora/../other" starts like the
    // installation but leads out of it, and an entity or a tab inside "javascript:" doesn't hide
    // it. Web links of <a> stay, since nothing is fetched until they are clicked. A ">" inside a
    // quoted attribute doesn't end the tag, and "src=" in running text is left alone.
    const TCase Cases[] = {
        {"<img src=\"/home/u/lexora/pic/delete.jpg\" />", "<img src=\"../pic/delete.jpg\" />"},
        {"<img src=\"pic/a.png\">", "<img src=\"../pic/a.png\">"},
        {"<img src='file:///home/u/lexora/pic/a.png' alt=x>", "<img src=\"../pic/a.png\" alt=x>"},
        {"<img src=\"http://tracker.example/p.gif\" alt=\"p\">", "<img alt=\"p\">"},
        {"<img src=\"//tracker.example/p.gif\">", "<img>"},
        {"<img src=\"/etc/passwd\">", "<img>"},
        {"<img src=\"/home/u/lexora/../other/a.png\">", "<img>"},
        {"<img src=\"file:///dev/zero\" srcset=\"http://x/a.png 2x\">", "<img>"},
        {"<img src=\"data:image/png;base64,AAAA\">", "<img>"},
        {"<IMG SRC=\"HTTP://x/a.png\">", "<IMG>"},
        {"<link rel=\"stylesheet\" href=\"https://cdn.example/s.css\">", "<link rel=\"stylesheet\">"},
        {"<body background=\"http://x/b.png\"><p>a</p></body>", "<body><p>a</p></body>"},
        {"<p style=\"background:url('http://x/b.png') red\">a</p>", "<p style=\"background:none red\">a</p>"},
        {"<style>@import url(http://x/s.css); p { background: url(pic/b.png); }</style>",
         "<style> p { background: url(\"../pic/b.png\"); }</style>"},
        {"<a href=\"https://example.org/remedies\">web</a>", "<a href=\"https://example.org/remedies\">web</a>"},
        {"<a href=\"$#12\">x</a> <a href=\"#top\">t</a>", "<a href=\"$#12\">x</a> <a href=\"#top\">t</a>"},
        {"<a href=\"file:///etc/passwd\">f</a>", "<a>f</a>"},
        {"<a href=\"/home/u/lexora/config.db3\">c</a>", "<a>c</a>"},
        {"<a href=\"jav&#x61;script:alert(1)\">j</a>", "<a>j</a>"},
        {"<a href=\"java\tscript:alert(1)\">j</a>", "<a>j</a>"},
        {"<script src=\"http://x/a.js\"></script><p>a</p><script>fetch('http://x')</script>", "<p>a</p>"},
        {"<base href=\"http://x/\"><meta http-equiv=\"refresh\" content=\"0;url=http://x\"><meta charset=\"utf-8\">",
         "<meta charset=\"utf-8\">"},
        {"<p title=\"a > b\">1 &lt; 2, src=\"http://x\"</p>", "<p title=\"a > b\">1 &lt; 2, src=\"http://x\"</p>"},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ExportWithLocalLinksOnly(QString::fromUtf8(C.Html), App), QString::fromUtf8(C.Exported)) << C.Html;
}

TEST_F(ResultExportTest, RubricOfAByTitlePageGroupsItByRemedy)
{
    // Starts from a page grouped by title, where the remedies are not the top-level nodes that a
    // rubric needs. Three hits earn grade 3 here, though five earned only 2 in the hand-built
    // page, so the grade doesn't rest on fixed hit numbers.
    auto Page = Fixture.Search(QStringLiteral("Fear"), TResultInstallation::ByTitle());
    // Acon has three hits, Arnica and Calc one each.
    EXPECT_EQ(PageRubricText(Fixture.Engine->Packages(), *Page, true), QByteArray("Fear (S12);1;3;2;1;4;1;"));
    // The rubric call regroups the page it is given, not a copy: afterwards the setting and the
    // tree are both by remedy.
    EXPECT_TRUE(Page->Settings.SortByRemedy);
    EXPECT_TRUE(Page->SRTree->TopLevelNode(0)->Data.IsRemedy);
}

}  // namespace
