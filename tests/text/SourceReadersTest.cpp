// The source readers: titles, the main content of web pages, encodings, books split at their
// headings, the container formats (EPUB, ODT, DOCX, PDF), links, and the refusals of bad input.
#include "core/Errors.h"
#include "support/SourceSamples.h"
#include "support/ZipBuilder.h"
#include "text/readers/BookSources.h"
#include "text/readers/PdfReader.h"
#include "text/readers/SourceFolders.h"
#include "text/readers/SourceLinks.h"
#include "text/readers/TextSplit.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTranslator>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Takes the bytes through the two steps under test: SourceFileFromBytes finds the format from the
// name and gives parts, and SplitSourcePart turns each part into texts, gathered here in part
// order. The base name goes along as the name of the file, "note" for "note.odt". No site chrome
// is passed, and a refusal thrown by either step reaches the caller, which the tests of bad input
// rely on.
QList<TSourceText> TextsOf(const QString& AName, const QByteArray& ABytes, const TRemedyTest& AIsRemedy = {})
{
    const TSourceFile File = SourceFileFromBytes(AName, ABytes);
    QList<TSourceText> Texts;
    for (const TSourcePart& Part : File.Parts)
        Texts << SplitSourcePart(Part, {}, AIsRemedy, QFileInfo(AName).completeBaseName());
    return Texts;
}

// Lets the case tables hand over their names as plain literals, decoded as UTF-8.
QList<TSourceText> TextsOf(const char* AName, const QByteArray& ABytes, const TRemedyTest& AIsRemedy = {})
{
    return TextsOf(QString::fromUtf8(AName), ABytes, AIsRemedy);
}

// The words of a text's body as a reader sees them.
QString BodyWords(const TSourceText& AText)
{
    // Static, so the pattern is compiled once. It runs to the next ">", also over line ends.
    static const QRegularExpression Tag(QStringLiteral("<[^>]*>"));
    // The 6 is the length of "<body>". The text must hold that tag without attributes: indexOf
    // gives -1 when it is not found, and the cut would then start at character 5.
    QString Body = AText.Html.mid(AText.Html.indexOf(QLatin1String("<body>")) + 6);
    // Each tag becomes a space, not nothing, so that the cells "<td>Mind</td><td>fear</td>" read
    // "Mind fear" and not "Mindfear". The price is a space before punctuation that follows a tag:
    // "<b>great</b>." reads "great .", and the expected texts below are written that way. Of the
    // entities only &amp; is decoded.
    return Body.replace(Tag, QStringLiteral(" ")).replace(QLatin1String("&amp;"), QLatin1String("&")).simplified();
}

QStringList Titles(const QList<TSourceText>& ATexts)
{
    QStringList Titles;
    for (const TSourceText& Text : ATexts)
        Titles << Text.Title;
    return Titles;
}

// Plays the list of known remedies. Case, full stops and extra spaces do not count, so "ACONITUM
// NAPELLUS." matches "aconitum napellus", but the whole title must match: "Preface" or "Mind" is
// no remedy.
const TRemedyTest Remedies = [](const QString& ATitle) {
    static const QStringList Names{QStringLiteral("aconitum napellus"), QStringLiteral("belladonna"), QStringLiteral("bryonia alba")};
    return Names.contains(ATitle.toLower().remove(QLatin1Char('.')).simplified());
};

TEST(SourceReaders, TheFormatTableNamesEveryFormatOnce)
{
    // The whole string is compared, so a new format, another extension or another order of the
    // readers must be entered here too.
    EXPECT_EQ(SourceFormatList(), QStringLiteral("HTML (.html, .htm), XHTML (.xhtml), Markdown (.md), text (.txt), EPUB (.epub), "
                                                 "ODT (.odt), DOCX (.docx), PDF (.pdf)"));
    // The extension alone decides, whatever its case and whatever folder stands before it.
    EXPECT_EQ(SourceReaderFor(QStringLiteral("a/B.XHTML"))->Name, QStringLiteral("XHTML"));
    EXPECT_EQ(SourceReaderFor(QStringLiteral("notes.png")), nullptr);
    // The README lists the same formats.
    QFile Readme(QStringLiteral(LEXORA_SOURCE_DIR "/README.md"));
    // Fatal, because an unopened file would read as empty and then fail once for each extension
    // instead of once for the real cause.
    ASSERT_TRUE(Readme.open(QIODevice::ReadOnly));
    const QString Text = QString::fromUtf8(Readme.readAll());
    // The extensions are kept without their dot. The closing backquote belongs to the search:
    // without it, ".htm" would be found inside ".html" and a missing entry would pass.
    for (const TSourceReader& Reader : SourceReaders())
        for (const QString& Extension : Reader.Extensions)
            EXPECT_TRUE(Text.contains(QStringLiteral("`.%1`").arg(Extension))) << qPrintable(Extension);
}

TEST(SourceReaders, TitleComesFromTitleHeadingFirstLineOrFileName)
{
    struct TCase {
        const char* File;
        QByteArray Text;
        const char* Title;
    };
    // The cases go down the order of choice. The <title> wins over a heading (a.html), the first
    // heading of whatever level wins over words before it (b.htm, d.md), and without both the
    // first block of text is taken. That is a block and not a line: in c.html and e.md the second
    // source line joins the title, while in f.txt a blank line ends it.
    const TCase Cases[] = {
        {"a.html", "<html><head><title>Bryonia &amp; Co</title></head><body><h1>Other</h1>x</body></html>", "Bryonia & Co"},
        {"b.htm", "<body><p>intro</p><h2 class=\"x\">Nux <i>vomica</i></h2></body>", "Nux vomica"},
        {"c.html", "<html><head><style>p{}</style></head><body><p>\n\n  First line here\nsecond</p></body></html>", "First line here second"},
        {"d.md", "Some words first\n\n## Heading *two*\n", "Heading two"},
        {"e.md", "Plain **bold** start\nmore\n", "Plain bold start more"},
        {"f.txt", "\n\n  Notes on fevers  \n\nChill.\n", "Notes on fevers"},
        // Comments and scripts cannot give the title.
        {"g.html", "<html><head><!-- <title>Wrong</title> --><script>var t='<title>Worse</title>';</script><title>Right</title></head>"
                   "<body><p>x y</p></body></html>",
         "Right"},
        {"h.html", "<!-- <title>Wrong</title> --><p>Only this.</p>", "Only this."},
        {"i.html", "<p>Word<h2>Unclosed heading", "Unclosed heading"},
        // Elements the parser closes by itself, however many, do not count as nesting.
        {"j.html", "<title>Many</title>" + QByteArray("<p>a<li>b<h3>c").repeated(2000), "Many"},
        {"notitle.txt", "...\n\n...", ""},
    };
    for (const TCase& C : Cases) {
        // An empty expected title marks a case that must be refused: notitle.txt holds nothing but
        // dots, so there is no word to take a title from.
        if (QByteArray(C.Title).isEmpty()) {
            EXPECT_THROW(TextsOf(C.File, C.Text), EFileError) << C.File;
            continue;
        }
        const QList<TSourceText> Texts = TextsOf(C.File, C.Text);
        // Fatal, since first() on an empty list is not allowed. It leaves the whole test, so the
        // cases after a failing one are not run.
        ASSERT_FALSE(Texts.isEmpty()) << C.File;
        EXPECT_EQ(Texts.first().Title, QString::fromUtf8(C.Title)) << C.File;
        // The body tag stands bare on its own line, whatever the source looked like. BodyWords
        // depends on this form.
        EXPECT_TRUE(Texts.first().Html.contains(QLatin1String("\n<body>\n"))) << C.File;
    }
}

TEST(SourceReaders, AWebPageGivesItsMainContentOnly)
{
    // Every block that must vanish has words of its own ("Site banner", "Sidebar words"), so that
    // the exact comparison below shows which one leaked.
    const QByteArray Page =
        "<html><head><title>Aconite</title><style>.x{color:red}</style><script>var hidden = 1;</script></head><body>"
        "<header>Site banner</header><nav><a href=\"a.html\">Index</a></nav>"
        "Loose first sentence. <p>Headache<br/>Thirst <b>great</b>.</p>"
        "<ul><li>one</li><li>two<ul><li>nested</li></ul></li></ul>"
        "<table><tr><td>Mind</td><td>fear</td></tr></table>"
        "<aside>Sidebar words</aside><form>Search box</form><footer>Copyright words</footer>"
        "<noscript>noscript words</noscript></body></html>";
    const QList<TSourceText> Texts = TextsOf("acon.html", Page);
    ASSERT_EQ(Texts.size(), 1);
    EXPECT_EQ(BodyWords(Texts[0]), QStringLiteral("Loose first sentence. Headache Thirst great . one two nested Mind fear"));
    // Words lying directly in the body get a paragraph of their own, which ends where the next <p>
    // begins.
    EXPECT_TRUE(Texts[0].Html.contains(QLatin1String("<p>Loose first sentence.</p>"))) << qPrintable(Texts[0].Html);
    // The XHTML form <br/> is written out as <br> with a line end after it.
    EXPECT_TRUE(Texts[0].Html.contains(QLatin1String("Headache<br>\nThirst"))) << qPrintable(Texts[0].Html);
    // Lists come out with one level: the nested item follows "two" as its neighbour instead of
    // sitting inside it.
    EXPECT_TRUE(Texts[0].Html.contains(QLatin1String("<ul><li>one</li><li>two</li><li>nested</li></ul>"))) << qPrintable(Texts[0].Html);
    EXPECT_TRUE(Texts[0].Html.contains(QLatin1String("<table><tr><td>Mind</td><td>fear</td></tr></table>"))) << qPrintable(Texts[0].Html);

    // main, else the articles, are the content when present.
    const QList<TSourceText> Main =
        TextsOf("m.html", "<body><div>Menu words</div><main><h1>Belladonna</h1><p>Heat.</p></main><div>More menu</div></body>");
    ASSERT_EQ(Main.size(), 1);
    // The <div> before and the one after <main> are both gone, though nothing but their place
    // marks them as menus.
    EXPECT_EQ(BodyWords(Main[0]), QStringLiteral("Belladonna Heat."));
    const QList<TSourceText> Articles =
        TextsOf("n.html", "<body><div>Menu</div><article><header><h1>Bryonia</h1></header><p>Dry.</p><footer>tags</footer></article></body>");
    ASSERT_EQ(Articles.size(), 1);
    // Within an article the <header> stays, for it holds the heading, unlike the page's own header
    // with "Site banner" above. The article's <footer> is left out all the same.
    EXPECT_EQ(BodyWords(Articles[0]), QStringLiteral("Bryonia Dry."));
}

TEST(SourceReaders, EncodingsAreFoundAndNamed)
{
    struct TCase {
        const char* File;
        QByteArray Bytes;
        const char* Encoding;  // named in the file's report, "" for UTF-8
        const char* Word;      // as read
    };
    const QString Utf16Text = QStringLiteral("Fièvre et soif.\n");
    // Both byte strings start with their byte order mark, which tells the reader the order of the
    // bytes that follow.
    QByteArray Le("\xFF\xFE");
    QByteArray Be("\xFE\xFF");
    // Writes each 16-bit unit twice, low byte first for LE and high byte first for BE: "è"
    // (U+00E8) becomes E8 00 and 00 E8.
    for (const QChar C : Utf16Text) {
        Le += static_cast<char>(C.unicode() & 0xFF);
        Le += static_cast<char>(C.unicode() >> 8);
        Be += static_cast<char>(C.unicode() >> 8);
        Be += static_cast<char>(C.unicode() & 0xFF);
    }
    // The literal of bom.txt is in two pieces because a hex escape takes as many hex digits as
    // follow: in one piece, the "F" of the word would be read as part of \xBF. In meta.html the
    // bytes 93 and 94 are curly quotes in windows-1252 but control characters in ISO-8859-1, so
    // the word proves which of the two was used. A page declared as ISO-8859-1 is reported as
    // windows-1252.
    const TCase Cases[] = {
        {"le.txt", Le, "UTF-16LE", "Fièvre"},
        {"be.txt", Be, "UTF-16BE", "Fièvre"},
        {"bom.txt", "\xEF\xBB\xBF" "Fi\xC3\xA8vre", "", "Fièvre"},
        {"plain.txt", "Fi\xC3\xA8vre", "", "Fièvre"},
        {"meta.html", "<html><head><meta charset=\"windows-1252\"></head><body><p>Caf\xE9 \x93quoted\x94</p></body></html>", "windows-1252",
         "Café “quoted”"},
        {"equiv.html", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-2\"><p>\xB3\xF3\xBF" "ko</p>", "iso-8859-2",
         "łóżko"},
        // A declaration inside a comment declares nothing.
        {"comment.html", "<!-- <meta charset=\"koi8-r\"> --><p>Fi\xC3\xA8vre</p>", "", "Fièvre"},
        {"decl.xhtml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><html><body><p>R\xEAve</p></body></html>", "windows-1252", "Rêve"},
        {"latin1.txt", "ACONITUM NAPELLUS\n\nGreat fear of death. Worse at night.\nAnxi\xE9t\xE9 and restlessness; the patient is "
                       "frightened, tosses about and fears the future.\n",
         "*", "Anxiété"},
    };
    for (const TCase& C : Cases) {
        // The steps of TextsOf are done by hand here, because the encoding is known from the file
        // and not from its texts.
        const TSourceFile File = SourceFileFromBytes(QLatin1String(C.File), C.Bytes);
        // QByteArray makes this a comparison of characters; two const char* would be compared by
        // address.
        if (QByteArray(C.Encoding) == "*")
            EXPECT_FALSE(File.Encoding.isEmpty()) << C.File;  // whichever Latin encoding the detector names
        else
            EXPECT_EQ(File.Encoding, QLatin1String(C.Encoding)) << C.File;
        const QList<TSourceText> Texts = SplitSourcePart(File.Parts[0], {}, {}, QStringLiteral("x"));
        ASSERT_FALSE(Texts.isEmpty()) << C.File;
        // A right name with wrongly decoded bytes would still pass the check above, so an accented
        // word is looked for in the text itself.
        EXPECT_TRUE(BodyWords(Texts.last()).contains(QString::fromUtf8(C.Word))) << C.File << ": " << qPrintable(BodyWords(Texts.last()));
    }
}

TEST(SourceReaders, BooksAreSplitAtTheirRemedies)
{
    // A one-file book: a title, a preface, three remedies with their sections.
    const QByteArray Book = "<html><head><title>A Book</title></head><body><h1>A Book of Remedies</h1><h2>Preface</h2><p>Written for "
                            "students.</p><h2 id=\"acon\">Aconitum napellus</h2><h3>Mind</h3><p>Fear.</p><h2>Belladonna</h2><p>Heat.</p>"
                            "<h3>Head</h3><p>Throbbing.</p><h2>Bryonia alba</h2><p>Dryness.</p></body></html>";
    const QList<TSourceText> Texts = TextsOf("book.html", Book, Remedies);
    // Five texts: the <title> names the one that opens the book, and each <h2> starts another. The
    // <h3> headings "Mind" and "Head" start none, as they are sections of the remedy above them.
    EXPECT_EQ(Titles(Texts), (QStringList{QStringLiteral("A Book"), QStringLiteral("Preface"), QStringLiteral("Aconitum napellus"),
                                          QStringLiteral("Belladonna"), QStringLiteral("Bryonia alba")}));
    ASSERT_EQ(Texts.size(), 5);
    // The section "Head" stays with its remedy, up to the next <h2>.
    EXPECT_EQ(BodyWords(Texts[3]), QStringLiteral("Belladonna Heat. Head Throbbing."));
    // The key is the absolute path of the file and the id of the heading. The relative name is
    // made absolute here as well, so the test passes from whatever folder it is started in.
    EXPECT_TRUE(Texts[2].LinkKeys.contains(QFileInfo(QStringLiteral("book.html")).absoluteFilePath() + QStringLiteral("#acon")));
    EXPECT_TRUE(Texts[2].MatchName.isEmpty());  // a split text is not named by the file

    // Without known remedies, the chapters of one level are the texts.
    EXPECT_EQ(Titles(TextsOf("ch.md", "# One\n\nAlpha.\n\n# Two\n\nBeta.\n")), (QStringList{QStringLiteral("One"), QStringLiteral("Two")}));
    // One heading, and a remedy page with its sections, stay one text.
    EXPECT_EQ(TextsOf("one.md", "# Aconite\n\nFear.\n").size(), 1);
    // The two <h2> stand on one level like chapters, yet must remain sections, for the <h1> above
    // them names the remedy.
    EXPECT_EQ(TextsOf("acon.html", "<h1>Aconitum napellus</h1><h2>Mind</h2><p>Fear.</p><h2>Head</h2><p>Ache.</p>", Remedies).size(), 1);

    // A text edition in Latin-1 with Windows line ends, headings in capitals and underlined.
    const QByteArray Edition = "MATERIA MEDICA\r\n==============\r\n\r\nA short preface.\r\n\r\nACONITUM NAPELLUS.\r\nFear of death; "
                               "anxi\xE9t\xE9.\r\n\r\nBELLADONNA\r\nHeat, redness.\r\n\r\nBRYONIA ALBA\r\nDryness.\r\n";
    // The byte E9 alone is not valid UTF-8, so the encoding has to be detected, and the lines end
    // in CR LF. Both must be dealt with before the headings can be found.
    const QList<TSourceText> Edited = TextsOf("edition.txt", Edition, Remedies);
    // A title keeps the full stop it has in the source, although the remedy test ignores it when
    // matching. The preface has no heading here and so gives no title of its own.
    EXPECT_EQ(Titles(Edited), (QStringList{QStringLiteral("MATERIA MEDICA"), QStringLiteral("ACONITUM NAPELLUS."),
                                           QStringLiteral("BELLADONNA"), QStringLiteral("BRYONIA ALBA")}));
    ASSERT_EQ(Edited.size(), 4);
    EXPECT_TRUE(BodyWords(Edited[1]).contains(QStringLiteral("anxiété"))) << qPrintable(BodyWords(Edited[1]));
}

TEST(SourceReaders, SiteChromeRepeatedOnMostPagesIsLeftOut)
{
    const QByteArray Menu = "<div class=\"menu\"><a href=\"a.html\">Aconite</a> | <a href=\"b.html\">Belladonna</a> | "
                            "<a href=\"c.html\">Bryonia</a></div>";
    QList<TSourceFile> Files;
    // Four pages share the menu. The first also has a paragraph made of links alone, which looks
    // like a menu but stands on one page of four.
    for (const char* Name : {"a.html", "b.html", "c.html", "d.html"})
        Files << SourceFileFromBytes(QLatin1String(Name), Menu + "<p>Text of " + Name + ".</p>" +
                                                              (QByteArray(Name) == "a.html" ? "<p><a href=\"x\">one</a> <a href=\"y\">two</a></p>" : ""));
    // These point into the parts held by Files, which must stay alive and unchanged as long as
    // they are used.
    QList<const TSourcePart*> Pages;
    for (const TSourceFile& File : Files)
        Pages << &File.Parts[0];
    const QSet<QString> Chrome = SiteChromeKeys(Pages);
    ASSERT_EQ(Chrome.size(), 1);  // the menu; a list of links on one page only stays
    const QList<TSourceText> Texts = SplitSourcePart(Files[0].Parts[0], Chrome, {}, QStringLiteral("a"));
    ASSERT_EQ(Texts.size(), 1);
    // With the key of the menu passed in, its three links are gone, while the page's own links
    // "one two" remain.
    EXPECT_EQ(BodyWords(Texts[0]), QStringLiteral("Text of a.html. one two"));
    EXPECT_TRUE(SiteChromeKeys(Pages.mid(0, 2)).isEmpty());  // two pages are no site
}

TEST(SourceReaders, ContainerFormatsGiveTheirTexts)
{
    // EPUB: the spine's order, NCX titles, a link between chapters.
    const QByteArray Epub = BuildEpub({{"ch2.xhtml", "Belladonna", "<h1>Belladonna</h1><p>Heat; see <a href=\"ch1.xhtml#fear\">fear</a>.</p>"},
                                       {"ch1.xhtml", "Aconitum napellus", "<h1>Aconite</h1><p id=\"fear\">Fear.</p>"},
                                       {"ch3.xhtml", "Notes", "<p>Last words.</p>"}});
    const QList<TSourceText> Chapters = TextsOf("/books/mm.epub", Epub);
    // The file names run ch2, ch1, ch3, so sorting by name would give another order than the
    // spine. The second title is the one given in the NCX, not the chapter's own heading
    // "Aconite".
    EXPECT_EQ(Titles(Chapters), (QStringList{QStringLiteral("Belladonna"), QStringLiteral("Aconitum napellus"), QStringLiteral("Notes")}));
    ASSERT_EQ(Chapters.size(), 3);
    // A link inside the book becomes "#src:", the path of the archive, "!/", the path of the entry
    // and the anchor. "ch1.xhtml" is taken relative to the chapter that holds the link, hence
    // OEBPS/.
    EXPECT_TRUE(Chapters[0].Html.contains(QLatin1String("<a href=\"#src:/books/mm.epub!/OEBPS/ch1.xhtml#fear\">fear</a>")))
        << qPrintable(Chapters[0].Html);
    // The same string without "#src:", so that the link in the first chapter can be matched to
    // this text.
    EXPECT_TRUE(Chapters[1].LinkKeys.contains(QStringLiteral("/books/mm.epub!/OEBPS/ch1.xhtml#fear")));
    EXPECT_EQ(Chapters[1].MatchName, QStringLiteral("OEBPS/ch1.xhtml"));

    // ODT: headings, paragraphs, a list, a table, a web link.
    const QList<TSourceText> Odt = TextsOf(
        "note.odt", BuildOdt("Case of fever", "<text:h text:outline-level=\"1\">Fever</text:h><text:p>Chill<text:s/>then <text:a "
                                              "xlink:href=\"https://example.org/x\">heat</text:a>.</text:p><text:list><text:list-item><text:p>"
                                              "thirst</text:p></text:list-item></text:list><table:table><table:table-row><table:table-cell>"
                                              "<text:p>Mind</text:p></table:table-cell><table:table-cell><text:p>dull</text:p>"
                                              "</table:table-cell></table:table-row></table:table>"));
    ASSERT_EQ(Odt.size(), 1);
    // The document's own title wins over its first heading, "Fever".
    EXPECT_EQ(Odt[0].Title, QStringLiteral("Case of fever"));
    // <text:s/> stands for a space and must not be lost, or "Chill" and "then" would join. The
    // paragraphs inside list items and cells lose their <p>.
    EXPECT_TRUE(Odt[0].Html.contains(QLatin1String("<h1>Fever</h1>\n<p>Chill then <a href=\"https://example.org/x\">heat</a>.</p>\n"
                                                   "<ul><li>thirst</li></ul>\n<table><tr><td>Mind</td><td>dull</td></tr></table>")))
        << qPrintable(Odt[0].Html);

    // DOCX: heading styles, list paragraphs, a table, a hyperlink by relationship.
    const QList<TSourceText> Docx = TextsOf(
        "note.docx", BuildDocx("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>Cough</w:t></w:r></w:p>"
                               "<w:p><w:r><w:t xml:space=\"preserve\">Dry, </w:t></w:r><w:hyperlink r:id=\"rId9\"><w:r><w:t>worse</w:t>"
                               "</w:r></w:hyperlink><w:r><w:br/><w:t>at night.</w:t></w:r></w:p>"
                               "<w:p><w:pPr><w:numPr/></w:pPr><w:r><w:t>one</w:t></w:r></w:p><w:p><w:pPr><w:numPr/></w:pPr><w:r>"
                               "<w:t>two</w:t></w:r></w:p><w:tbl><w:tr><w:tc><w:p><w:r><w:t>A</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r>"
                               "<w:t>B</w:t></w:r></w:p></w:tc></w:tr></w:tbl>",
                               {{"rId9", "http://example.org/c"}}));
    ASSERT_EQ(Docx.size(), 1);
    // No title is given apart from the text here, so the heading supplies it.
    EXPECT_EQ(Docx[0].Title, QStringLiteral("Cough"));
    // The two list paragraphs are separate in the source and are gathered into one <ul>. The space
    // at the end of "Dry, " has to survive, and the address of the link is found through its id,
    // rId9.
    EXPECT_TRUE(Docx[0].Html.contains(QLatin1String("<h1>Cough</h1>\n<p>Dry, <a href=\"http://example.org/c\">worse</a><br>\nat night.</p>\n"
                                                    "<ul><li>one</li><li>two</li></ul>\n<table><tr><td>A</td><td>B</td></tr></table>")))
        << qPrintable(Docx[0].Html);

    // PDF: two pages with a running head and page numbers; a word hyphenated across the page end.
    const QByteArray Pdf = BuildPdf({{"Notes on Remedies", "ACONITUM", "Sudden fear of death, with restless-", "1"},
                                     {"Notes on Remedies", "ness and thirst for cold water.", "2"}});
    const QList<TSourceText> Pages = TextsOf("notes.pdf", Pdf);
    ASSERT_EQ(Pages.size(), 1);
    // The running head and the numbers 1 and 2 are gone, and only then do "restless-" and "ness"
    // meet to form one word: the page number and the next page's head stood between them.
    EXPECT_EQ(BodyWords(Pages[0]), QStringLiteral("ACONITUM Sudden fear of death, with restlessness and thirst for cold water."));
}

TEST(SourceReaders, PdfPagesJoinWithoutHeadsNumbersAndHyphens)
{
    const QString Text = JoinPdfPages({QStringLiteral("The Book\nxii\nFirst line of a long para-\ngraph that goes on.\nShort end.\n"),
                                       QStringLiteral("The Book\n13\nNext page line.\n- 13 -\n")});
    // "The Book" is dropped as it heads both pages, and "xii", "13" and "- 13 -" as page numbers
    // in three styles. "para-" and "graph" join without the hyphen. Each paragraph, the last one
    // too, ends with a blank line.
    EXPECT_EQ(Text, QStringLiteral("First line of a long paragraph that goes on.\n\nShort end.\n\nNext page line.\n\n"));
}

TEST(SourceReaders, LinksPointIntoTheBookOrToTheWeb)
{
    const QString Base = QStringLiteral("/b/web/a.html");
    struct TCase {
        const char* Href;
        const char* Resolved;
    };
    // An empty result means that no link is made. "../other/c%20d.html#x" goes from /b/web up to
    // /b, then into other, with %20 decoded to a space and the anchor kept. "#top" alone means the
    // page itself. Other schemes than the web's, a path from the root and a web address without a
    // host give nothing.
    const TCase Cases[] = {
        {"b.html", "#src:/b/web/b.html"},
        {"../other/c%20d.html#x", "#src:/b/other/c d.html#x"},
        {"#top", "#src:/b/web/a.html#top"},
        {"https://example.org/p?q=1", "https://example.org/p?q=1"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"mailto:a@b.c", ""},
        {"/root.html", ""},
        {"http://", ""},
    };
    for (const TCase& C : Cases)
        EXPECT_EQ(ResolveSourceLink(Base, QLatin1String(C.Href)), QLatin1String(C.Resolved)) << C.Href;

    // The map knows b.html only without an anchor, so the link to b.html#x must fall back to the
    // page. The page gone.html is not in the map: its link is taken away but its word "two" stays.
    // Web links are not touched.
    const QString Html = QStringLiteral("<p><a href=\"#src:/b/web/b.html#x\">one</a> <a href=\"#src:/b/gone.html\">two</a> "
                                        "<a href=\"https://e.org/\">three</a></p>");
    EXPECT_EQ(PointSourceLinks(Html, {{QStringLiteral("/b/web/b.html"), QStringLiteral("0;1;5")}}),
              QStringLiteral("<p><a href=\"0;1;5\">one</a> two <a href=\"https://e.org/\">three</a></p>"));
}

TEST(SourceReaders, BadInputIsRefusedNamingTheFileAndTheReason)
{
    struct TCase {
        const char* File;
        QByteArray Bytes;
        const char* Reason;
    };
    // The NUL case gives its length, since a QByteArray made from a plain literal would end at the
    // NUL and hold just "ab". In odd.txt the literal is split so that "a" is not read as a further
    // hex digit of \xFE. Line ends and spaces alone count as empty, and numbers, dots and script
    // words do not count as text.
    const TCase Cases[] = {
        {"binary.md", QByteArray("ab\0cd", 5), "NUL byte on line 1"},
        {"empty.txt", "", "is empty"},
        {"blank.md", " \n\t\n", "is empty"},
        {"picture.png", "PNG", "not in a supported format"},
        {"odd.txt", "\xFF\xFE" "a", "odd number of bytes"},
        {"nowords.html", "<p>... 123 ...</p><script>words</script>", "holds no text"},
        {"bad.epub", "not a zip", "is not a valid EPUB (not a zip archive"},
        {"nospine.epub", BuildEpub({{"a.xhtml", "A", "<p>x</p>"}}, false), "has no spine"},
        {"xml.epub", BuildZip({{"META-INF/container.xml", "<container><<rootfile full-path=\"a.opf\"/></container>"}}),
         "META-INF/container.xml: XML error on line 1"},
        {"nocontent.odt", BuildZip({{"mimetype", "application/vnd.oasis.opendocument.text"}}), "it has no content.xml"},
        {"broken.docx", BuildZip({{"word/document.xml", "<w:document><w:body><w:p>"}}), "word/document.xml: XML error"},
        {"scan.pdf", BuildPdf({{}, {}}), "has no text layer (a scanned book?)"},
        {"bad.pdf", "%PDF-1.4 nothing", "is not a readable PDF"},
        {"deep.html", "<p>x</p>" + QByteArray("<div>").repeated(1001), "is nested too deeply to be read"},
        // Tags that close themselves, nested by the parser all the same: refused, not a stack overflow.
        {"nested.html", "<p>x</p>" + QByteArray("<p>a<li>b<h3>c").repeated(30000), "is nested too deeply to be read (more than"},
    };
    for (const TCase& C : Cases) {
        // A try block instead of EXPECT_THROW, because the message has to be examined as well.
        try {
            TextsOf(C.File, C.Bytes);
            ADD_FAILURE() << C.File << " was accepted";
        } catch (const EFileError& E) {
            // The message must begin with the file's name in quotes, so that the user can tell
            // which file of many was refused.
            EXPECT_TRUE(E.Message().startsWith(QStringLiteral("\"%1\" ").arg(QLatin1String(C.File)))) << qPrintable(E.Message());
            // The reasons are fragments, some cut off in mid-sentence such as "(more than", so
            // containing them is enough.
            EXPECT_TRUE(E.Message().contains(QLatin1String(C.Reason))) << qPrintable(E.Message());
        }
    }
}

// Answers the readers' lookups with "<context>{<source>}" and leaves every other text to the
// source language, so that a refusal shows which of its pieces were looked up, and where.
class TReaderMarkingTranslator : public QTranslator {
public:
    // Lookups inside lookups show as nested braces, which tells a sentence built from translated
    // pieces from one that was looked up whole.
    QString translate(const char* AContext, const char* ASource, const char*, int) const override
    {
        // A reader that looks up its texts under another context must be added here, or its pieces
        // stay unmarked.
        static const QStringList Contexts{QStringLiteral("SourceReaders"), QStringLiteral("SourceFolders"),
                                          QStringLiteral("EpubReader"), QStringLiteral("PdfReader"),
                                          QStringLiteral("TextEncoding")};
        const QString Context = QString::fromUtf8(AContext);
        // The null string tells Qt that there is no translation, and Qt then uses the source text.
        if (!Contexts.contains(Context))
            return {};
        return Context + QLatin1Char('{') + QString::fromUtf8(ASource) + QLatin1Char('}');
    }
    // A translator with no catalogue loaded counts as empty by default, and installTranslator
    // returns false for an empty one. This lets the marker be installed.
    bool isEmpty() const override { return false; }
};

TEST(SourceReaders, RefusalsAreInTheInterfaceLanguageAndEnglishWithoutACatalogue)
{
    struct TCase {
        std::function<void()> Read;
        QString English;
        QString Translated;  // %1: the list of formats, itself in the interface language
    };
    // Each read is a function, so that it runs anew in every pass and builds its message in the
    // language of that moment. In the first four cases the sentence and the reason are looked up
    // apart, hence the braces within braces; the last is one lookup.
    const TCase Cases[] = {
        {[] { TextsOf("picture.png", "PNG"); }, QStringLiteral("\"picture.png\" is not in a supported format (%1)."),
         QStringLiteral("SourceReaders{\"picture.png\" SourceReaders{is not in a supported format (%1).}}")},
        {[] {
             TextsOf("nospine.epub", BuildEpub({{"a.xhtml", "A", "<p>x</p>"}}, false));
         },
         QStringLiteral("\"nospine.epub\" is damaged (OEBPS/content.opf has no spine)."),
         QStringLiteral("SourceReaders{\"nospine.epub\" EpubReader{is damaged (OEBPS/content.opf has no spine).}}")},
        {[] { TextsOf("bad.pdf", "%PDF-1.4 nothing"); }, QStringLiteral("\"bad.pdf\" is not a readable PDF."),
         QStringLiteral("SourceReaders{\"bad.pdf\" PdfReader{is not a readable PDF.}}")},
        {[] {
             TextsOf("odd.txt",
                     "\xFF\xFE"
                     "a");
         },
         QStringLiteral("\"odd.txt\" is cut off (UTF-16LE with an odd number of bytes)."),
         QStringLiteral("SourceReaders{\"odd.txt\" TextEncoding{is cut off (UTF-16LE with an odd number of bytes).}}")},
        {[] { CollectSources({QStringLiteral("/no/such/book")}); }, QStringLiteral("\"/no/such/book\" does not exist."),
         QStringLiteral("SourceFolders{\"/no/such/book\" does not exist.}")},
    };
    // Returns the message of the refusal. "(accepted)" equals none of the expected texts, so a
    // read that succeeds fails the comparison.
    const auto Refusal = [](const TCase& ACase) {
        try {
            ACase.Read();
        } catch (const EFileError& E) {
            return E.Message();
        }
        return QStringLiteral("(accepted)");
    };
    // The list of formats is fetched at the time of the call, so this must run under the same
    // translator as the read it is compared with. Texts without %1 are passed by, as arg() warns
    // when it finds no place to fill.
    const auto Filled = [](const QString& AText) {
        return AText.contains(QLatin1String("%1")) ? AText.arg(SourceFormatList()) : AText;
    };
    // QCoreApplication keeps a reference to the count and uses the array, so both must outlive
    // App. They are declared before it for that reason.
    int Argc = 1;
    char Name[] = "test_text";
    char* Argv[] = {Name, nullptr};
    // Translators are installed on the application object, so it has to exist first. There can be
    // only one at a time, and this one lives until the test ends.
    QCoreApplication App(Argc, Argv);
    for (const TCase& C : Cases)
        EXPECT_EQ(Refusal(C), Filled(C.English));
    TReaderMarkingTranslator Marking;
    ASSERT_TRUE(QCoreApplication::installTranslator(&Marking));
    // Filled takes the list from the same function as the readers, so a list left in English would
    // be equal on both sides and pass unnoticed. This check rules that out.
    ASSERT_TRUE(SourceFormatList().contains(QLatin1String("SourceReaders{text} (.txt)")));
    for (const TCase& C : Cases)
        EXPECT_EQ(Refusal(C), Filled(C.Translated));
    QCoreApplication::removeTranslator(&Marking);
    // The third pass, again in English, shows that no message was kept from the translated pass.
    for (const TCase& C : Cases)
        EXPECT_EQ(Refusal(C), Filled(C.English));
}

TEST(SourceReaders, FilesAreReadWithinBoundsAndEverySkippedFileIsNamed)
{
    // Deletes the folder with its contents when the test ends.
    QTemporaryDir Dir;
    const QString Root = Dir.filePath(QStringLiteral("book"));
    QDir().mkpath(Root + QStringLiteral("/sub"));
    // The ASSERT leaves only this lambda, not the test. The file is closed, and so written out,
    // when File goes out of scope.
    const auto Write = [](const QString& APath, const QByteArray& ABytes) {
        QFile File(APath);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ABytes);
    };
    Write(Root + QStringLiteral("/a.txt"), "Alpha.\n");
    Write(Root + QStringLiteral("/sub/b.md"), "Beta.\n");
    Write(Root + QStringLiteral("/image.png"), "x");
    Write(Root + QStringLiteral("/.hidden.txt"), "x");
    // The name ends in .txt, so only a look at the kind of file can keep it out. Opening a pipe
    // that has no writer would block the test for good.
    ASSERT_EQ(::mkfifo(QFile::encodeName(Root + QStringLiteral("/pipe.txt")).constData(), 0600), 0);
    // The link looks like a text file but leads to a device that never ends.
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), Root + QStringLiteral("/zero.txt")));
    // QFile::link takes the target first and the link second. This link leads from sub back to the
    // root, so a walk that follows it blindly would go round in circles.
    ASSERT_TRUE(QFile::link(Root, Root + QStringLiteral("/sub/loop")));
    ASSERT_TRUE(QFile::link(Root + QStringLiteral("/missing.txt"), Root + QStringLiteral("/dangling.txt")));
    // Raw bytes: a name that is not UTF-8.
    const QByteArray Latin1Name = QFile::encodeName(Root) + "/caf\xE9.txt";
    // Plain system calls, as a QString name would be written as UTF-8 and the single byte E9 would
    // be lost. If open fails it gives -1, on which close fails too, so the one check covers both.
    ASSERT_EQ(::close(::open(Latin1Name.constData(), O_CREAT | O_WRONLY, 0600)), 0);

    const TSourceCollection Collected = CollectSources({Root});
    QStringList Paths;
    for (const TSourceEntry& File : Collected.Files)
        Paths << QDir(Root).relativeFilePath(File.Path);
    // Relative paths, because the temporary folder has another name on each run.
    EXPECT_EQ(Paths, (QStringList{QStringLiteral("a.txt"), QStringLiteral("sub/b.md")}));
    const QString Skipped = Collected.Skipped.join(QLatin1Char('\n'));
    // Each piece starts within the path and runs over the closing quote into the reason, so it
    // ties the reason to its file. The byte that is not UTF-8 is shown as the characters \xe9.
    for (const char* Expected : {"image.png\": not a supported format", ".hidden.txt\": hidden", "caf\\xe9.txt\": the name is not UTF-8",
                                 "pipe.txt\": a named pipe (FIFO)", "zero.txt\": a device", "sub/loop\": a symbolic link loop",
                                 "dangling.txt\": a broken symbolic link"})
        EXPECT_TRUE(Skipped.contains(QLatin1String(Expected))) << Expected << "\n" << qPrintable(Skipped);

    // Given by name, a device or a pipe is refused, and so is a file above the limit.
    for (const char* Name : {"/zero.txt", "/pipe.txt"})
        EXPECT_THROW(ReadSourceFile(Root + QLatin1String(Name)), EFileError) << Name;
    TReadOptions Small;
    // The file holds "Alpha." and a line end, 7 bytes, so it is above a limit of 4.
    Small.MaxFileSize = 4;
    try {
        ReadSourceFile(Root + QStringLiteral("/a.txt"), Small);
        ADD_FAILURE() << "a file above the limit was read";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(QLatin1String("than the limit of"))) << qPrintable(E.Message());
    }

    // Cancel is heard within a file.
    TReadOptions Cancelling;
    // Asks for the stop from the first call on, so the exception must come as soon as the reader
    // asks.
    Cancelling.Cancelled = [] { return true; };
    // 5000 paragraphs, so that a reader which asks only now and then still does so before it is
    // done.
    QByteArray Long;
    for (int I = 0; I < 5000; ++I)
        Long += "<p>Word " + QByteArray::number(I) + "</p>";
    EXPECT_THROW(SourceFileFromBytes(QStringLiteral("long.html"), Long, Cancelling), ESourceReadCancelled);
    ::unlink(Latin1Name.constData());  // a name Qt cannot remove
}

}  // namespace
