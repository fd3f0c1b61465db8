// Fragment display in the text view: index pages and their links, copying, the fonts of the
// options.
#include "MMTreeWindowFixture.h"

#include "windows/mmpage/FragmentView.h"

#include <QClipboard>
#include <QLabel>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

namespace {

using MMTreeFragmentView = TMMTreeWindowFixture;

}  // namespace

// Checks the text view from a click on a link or a copy key to the text, clipboard or fonts that
// result. Links are followed by emitting the view's anchorClicked signal directly, so no mouse
// position in the page is needed. Tests that depend on options or extra texts set them before
// Start(); the rest work on the remedy shown at the start or pick another in the tree.
TEST_F(MMTreeFragmentView, IndexPageLinksSelectTheirText)
{
    Start();
    SelectTreeNode(View(), TopLevel("Calcarea carbonica"));
    ASSERT_EQ(ShownText(), "Calcarea carbonica\nBoericke: Materia Medica\nClarke: Dictionary & Notes");
    const QString Html = Control<TMMTextView>(*Form, "MMText")->toHtml();
    // The target names package, library and remedy: "2;1;3" is package 2, its library 1 (Clarke)
    // and remedy 3 (Calcarea carbonica).
    EXPECT_TRUE(Html.contains("href=\"2;1;3\"")) << Html.toStdString();

    Q_EMIT Control<TMMTextView>(*Form, "MMText")->anchorClicked(QUrl("2;1;3"));
    EXPECT_EQ(ShownText(), "Calc text, Clarke.");
    EXPECT_EQ(Focused(), "Calcarea carbonica / Clarke: Dictionary & Notes");
    EXPECT_TRUE(UI.Errors.isEmpty());
}

TEST_F(MMTreeFragmentView, OtherLinkTargetsAreNotFound)
{
    Start();
    UI.Questions.clear();
    // Foreign schemes, two parts instead of three, parts that are not numbers and an unknown form
    // must all end in the same message, without a question.
    for (const char* Target : {"ftp://example.org/", "javascript:alert(1)", "1;2", "x;y;z", "$x"}) {
        UI.Errors.clear();
        Q_EMIT Control<TMMTextView>(*Form, "MMText")->anchorClicked(QUrl(Target));
        EXPECT_EQ(UI.Errors, QStringList{"Hyperlink not found"}) << Target;
    }
    EXPECT_TRUE(UI.Questions.isEmpty());
    // An address of the web is opened only after a question (answered No here).
    UI.Errors.clear();
    UI.Answers.push_back(false);
    Q_EMIT Control<TMMTextView>(*Form, "MMText")->anchorClicked(QUrl("https://example.org/acon"));
    EXPECT_TRUE(UI.Errors.isEmpty());
    ASSERT_EQ(UI.Questions.size(), 1);
    EXPECT_TRUE(UI.Questions[0].contains(QStringLiteral("https://example.org/acon"))) << qPrintable(UI.Questions[0]);
    // After the refusal the view still shows the text from the start.
    EXPECT_EQ(ShownText(), "Acon text, Boericke.");
}

TEST_F(MMTreeFragmentView, CopyPutsTheFirst2000CharactersAsPlainText)
{
    Start();
    QString Long;
    // The numbered words make each stretch of the text different, so a copy from the wrong place
    // would not match.
    for (int i = 0; Long.size() < 5000; ++i)
        Long += QStringLiteral("word%1 ").arg(i);
    Long.truncate(5000);
    Pane().FragmentView().ShowDocument("<html><body><p><b>" + Long + "</b></p></body></html>");
    QApplication::clipboard()->clear();
    Control<TMMTextView>(*Form, "MMText")->selectAll();
    // Proves that all 5000 characters are selected, so the limit of 2000 comes from copying.
    ASSERT_EQ(Control<TMMTextView>(*Form, "MMText")->textCursor().selectedText().size(), 5000);
    PressKey(Control<TMMTextView>(*Form, "MMText"), Qt::Key_C, "c", Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), Long.left(2000));
}

TEST_F(MMTreeFragmentView, FontsOfTheOptionsAtEveryDisplay)
{
    // Text and heading differ in family and size, so mixing them up would be noticed.
    SetOption("MMNormalFontName", "DejaVu Serif");
    SetOption("MMNormalFontSize", "13");
    SetOption("MMHeadingFontName", "DejaVu Sans");
    SetOption("MMHeadingFontSize", "17");
    Inst.Packages[0].Fragments << TTestFragment(
        1, 3, "", "<html><head><title>c</title></head><body><p class=\"hc\">Mind</p><p>Sad.</p></body></html>");
    Start();
    ASSERT_TRUE(Pane().SelectMMTreeNode(1, 1, true, 3));
    const QTextDocument* Document = Control<TMMTextView>(*Form, "MMText")->document();
    EXPECT_EQ(Document->defaultFont().family(), "DejaVu Serif");
    EXPECT_EQ(Document->defaultFont().pointSize(), 13);
    const QTextBlock Heading = Document->begin();
    ASSERT_EQ(Heading.text(), "Mind");
    const QTextCharFormat HeadingFormat = Heading.begin().fragment().charFormat();
    EXPECT_EQ(HeadingFormat.fontFamilies().toStringList().value(0), "DejaVu Sans");
    EXPECT_EQ(HeadingFormat.fontPointSize(), 17);

    // The index page's heading has the heading size, not a heading step above it.
    SelectTreeNode(View(), TopLevel("Calcarea carbonica"));
    const QTextCharFormat PageHeading = Control<TMMTextView>(*Form, "MMText")->document()->begin().begin().fragment().charFormat();
    EXPECT_EQ(PageHeading.font().pointSizeF(), 17);
    EXPECT_EQ(PageHeading.font().family(), "DejaVu Sans");

    // A changed option shows at the next display.
    Engine->Config().GlobalProgramOptionsItem.MMNormalFontSize = 9;
    Pane().RefreshCurrentView();
    EXPECT_EQ(Control<TMMTextView>(*Form, "MMText")->document()->defaultFont().pointSize(), 9);
}
