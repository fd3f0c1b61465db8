// Preparing fragment texts for the view and the index page of a top-level node.
#include "MMTreeTestSupport.h"

#include "core/ProgramOptions.h"
#include "packages/FragmentDisplay.h"

#include <gtest/gtest.h>

// Stored fragment bytes are turned into the HTML that the view shows, first step by step and then
// as a whole. A leading byte order mark becomes blanks, sentence marks become blanks, and a
// paragraph rule built from the font options is put into the head. The document test runs a stored
// fragment through all of these steps, and the index page test builds links from the nodes of a
// filled tree.
TEST(FragmentDisplayTest, ByteOrderMarkBecomesThreeBlanks)
{
    struct TCase {
        QByteArray In, Out;
    };
    const TCase Cases[] = {
        {"\xEF\xBB\xBF<p>x</p>", "   <p>x</p>"},
        {"\xEF\xBB\xBF", "   "},
        {"\xEF\xBB", "\xEF\xBB"},           // too short to be a mark
        {"<p>\xEF\xBB\xBF</p>", "<p>\xEF\xBB\xBF</p>"},  // only at the start
    };
    for (const TCase& Case : Cases) {
        // The function edits its argument, so each case works on a copy. Three bytes give way to
        // three blanks, which keeps the text's length.
        QByteArray Text = Case.In;
        BlankUtf8Bom(Text);
        EXPECT_EQ(Text, Case.Out);
    }
}

TEST(FragmentDisplayTest, SentenceMarkBecomesABlank)
{
    // "‡" after a sentence plus the blank before the next one: two blanks between them.
    const QString Text = PrepareFragmentText(QByteArray("<p>Fear.\xE2\x80\xA1 Anxiety.\xE2\x80\xA1</p>"));
    // The last mark has no blank after it, so a single one remains before the closing tag.
    EXPECT_EQ(Text, "<p>Fear.  Anxiety. </p>");
}

TEST(FragmentDisplayTest, ParagraphRuleGoesIntoTheStyleOrTheHead)
{
    const QString Rule = " p { font-size:12pt; margin-bottom:15px;} ";
    struct TCase {
        QString In, Out;
    };
    // The rule goes directly behind an opening style tag, ahead of the rules already there;
    // without one, a new style element follows the head tag. A text with neither, or with a style
    // tag that is never closed, comes back unchanged.
    const TCase Cases[] = {
        {"<html><head><style type=\"text/css\">h2{}</style></head>",
         "<html><head><style type=\"text/css\">" + Rule + "h2{}</style></head>"},
        {"<html><head><title>t</title></head><body>",
         "<html><head><style type=\"text/css\">" + Rule + "</style><title>t</title></head><body>"},
        {"<p>bare</p>", "<p>bare</p>"},
        {"<p>x<style", "<p>x<style"},
    };
    for (const TCase& Case : Cases)
        EXPECT_EQ(InjectParagraphStyle(Case.In, Rule), Case.Out);
}

TEST(FragmentDisplayTest, StyleTextsFromTheOptions)
{
    TMMProgramOptionsItem Options;
    Options.MMHeadingFontName = "DejaVu Sans";
    Options.MMHeadingFontSize = 14;
    Options.MMNormalFontSize = 11;
    EXPECT_EQ(HeadingStyleText(Options), "style=\"font-family:'DejaVu Sans'; color:black; text-align:left; "
                                         "font-size:14pt; margin-bottom:14px;\"");
    // Only the font size follows the options; the 15px margin stays the same at 10, 11 and 12
    // points.
    EXPECT_EQ(ParagraphRuleText(Options), " p { font-size:11pt; margin-bottom:15px;} ");
}

TEST(FragmentDisplayTest, DocumentOfAStoredFragment)
{
    TTreeInstallation Setup;
    // Packages counts from 0, so this fragment lies in package 2 and is asked for below as 2, 1,
    // 2.
    Setup.Inst.Packages[1].Fragments << TTestFragment(
        1, 2, "", "\xEF\xBB\xBF<html><head><title>B</title></head><body><p>One.\xE2\x80\xA1 Two.</p></body></html>");
    Setup.Open();
    TMMProgramOptionsItem Options;
    Options.MMNormalFontSize = 10;
    EXPECT_EQ(BuildFragmentDocument(*Setup.Catalog, Options, 2, 1, 2),
              "   <html><head><style type=\"text/css\"> p { font-size:10pt; margin-bottom:15px;} </style>"
              "<title>B</title></head><body><p>One.  Two.</p></body></html>");
    // No such row: an empty document.
    EXPECT_EQ(BuildFragmentDocument(*Setup.Catalog, Options, 1, 2, 2), "");
}

TEST(FragmentDisplayTest, RootIndexPageLinksEveryChild)
{
    TTreeInstallation Setup;
    TMMTree& Tree = Setup.Open();
    Tree.GlobalMMViewMode = MMViewByRemedy;
    Tree.FillMMTree(MMViewByRemedy);
    // Row 2 is the third remedy, Calcarea carbonica, with one text in each package. Each link
    // holds package, library and remedy id: "2;1;3" is library 1 of package 2.
    const QString Page = BuildRootIndexPage(*Tree.Model().TopLevelNode(2), "style=\"x\"");
    EXPECT_EQ(Page, "<html><body><h1 style=\"x\">Calcarea carbonica</h1><p>"
                    "<a href=\"1;2;3\">Boericke: Materia Medica</a><br />"
                    "<a href=\"2;1;3\">Clarke: Dictionary & Notes</a><br />"
                    "</p></body></html>");
}
