// Reading the user's own text files as HTML documents: titles, the body the text passes need,
// and the refusals of bad files.
#include "core/Errors.h"
#include "text/SourceDocument.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Feeds small in-memory files through the document reader and checks the title and HTML that come
// back, or the error raised. FromBytes picks the format from the file name alone, so the extension
// in each test row decides whether the bytes are read as HTML, Markdown or plain text. The tests
// keep no shared state, and only the missing-file check goes through the reader that takes a path.
TSourceDocument FromBytes(const char* AName, const QByteArray& ABytes)
{
    return SourceDocumentFromBytes(QLatin1String(AName), SourceFormatOf(QLatin1String(AName)), ABytes);
}

TEST(SourceDocument, TitleComesFromTitleTagHeadingFirstLineOrFileName)
{
    struct TCase {
        const char* File;
        QByteArray Text;
        const char* Title;
    };
    // The rows run down the order of preference: a filled title tag beats a heading, a heading
    // beats body text even when it comes later (d.md gives "Heading two", not "Some words first"),
    // and otherwise the first line with text is taken, trimmed. Markup and entities are resolved
    // on the way.
    const TCase Cases[] = {
        {"a.html", "<html><head><title>Bryonia &amp; Co</title></head><body><h1>Other</h1>x</body></html>", "Bryonia & Co"},
        {"b.htm", "<body><p>intro</p><h2 class=\"x\">Nux <i>vomica</i></h2></body>", "Nux vomica"},
        {"c.html", "<html><head><style>p{}</style></head><body><p>\n\n  First line here\nsecond</p></body></html>", "First line here"},
        {"d.md", "Some words first\n\n## Heading *two*\n", "Heading two"},
        {"e.md", "Plain **bold** start\nmore\n", "Plain bold start"},
        {"f.txt", "\n\n  Notes on fevers  \n\nChill.\n", "Notes on fevers"},
        {"g.html", "<html><head><title> </title></head><body><img src=x></body></html>", ""},
    };
    for (const TCase& C : Cases) {
        // An empty expected title marks a row that must be refused: g.html has a blank title tag
        // and only an image in its body.
        if (QByteArray(C.Title).isEmpty()) {
            EXPECT_THROW(FromBytes(C.File, C.Text), EFileError) << C.File;  // no text at all
            continue;
        }
        EXPECT_EQ(FromBytes(C.File, C.Text).Title, QString::fromUtf8(C.Title)) << C.File;
    }
}

TEST(SourceDocument, EveryFormatGivesADocumentWithAPlainBodyTag)
{
    // The body tag must come out in lower case and without attributes, while the markup inside it,
    // such as the upper-case P, stays as written.
    const TSourceDocument Html = FromBytes("a.html", "<HTML><BODY bgcolor=\"white\"><P>Fever.</P></BODY></HTML>");
    EXPECT_TRUE(Html.Html.contains(QStringLiteral("<body><P>Fever.</P></BODY>"))) << qPrintable(Html.Html);

    const TSourceDocument Bare = FromBytes("b.html", "<p>Chill &amp; heat.</p>");
    EXPECT_TRUE(Bare.Html.contains(QStringLiteral("<title>Chill &amp; heat.</title></head>\n<body>\n<p>Chill &amp; heat.</p>\n</body>")))
        << qPrintable(Bare.Html);

    const TSourceDocument Markdown = FromBytes("c.md", "# Aconite\n\nFear; see [Bell](bell.md).\n\n- night\n- cold wind\n");
    EXPECT_TRUE(Markdown.Html.contains(QStringLiteral("<body>\n<h1>Aconite</h1>\n<p>Fear; see <a href=\"bell.md\">Bell</a>.</p>\n"
                                                      "<ul>\n<li>night</li>\n<li>cold wind</li>\n</ul>\n</body>")))
        << qPrintable(Markdown.Html);

    // CRLF ends become plain newlines, a blank line separates paragraphs, and markup characters
    // are escaped after the outer blanks are cut.
    const TSourceDocument Text = FromBytes("d.txt", "Title line\r\nWORSE AT NIGHT:\r\n\r\n  a < b & c  \r\n");
    EXPECT_TRUE(Text.Html.contains(QStringLiteral("<body>\n<p>Title line\nWORSE AT NIGHT:</p>\n<p>a &lt; b &amp; c</p>\n</body>")))
        << qPrintable(Text.Html);
}

TEST(SourceDocument, BadFilesAreRefusedNamingTheFile)
{
    struct TCase {
        const char* File;
        QByteArray Bytes;
        const char* Reason;
    };
    // The binary row gives its length, 5, because a QByteArray made from a plain literal would
    // stop at the NUL.
    const TCase Cases[] = {
        {"latin1.txt", "caf\xE9 au lait", "not UTF-8 text"},
        {"cut.txt", "caf\xC3", "not UTF-8 text"},  // a sequence cut off at the end
        {"binary.md", QByteArray("ab\0cd", 5), "NUL bytes"},
        {"empty.txt", "", "the file is empty"},
        {"blank.md", " \n\t\n", "the file is empty"},
        {"picture.png", "PNG", "not a supported format"},
    };
    for (const TCase& C : Cases) {
        // Caught by hand instead of with EXPECT_THROW because the message is checked too: it must
        // start with the quoted file name and hold the reason.
        try {
            FromBytes(C.File, C.Bytes);
            ADD_FAILURE() << C.File << " was accepted";
        } catch (const EFileError& E) {
            EXPECT_TRUE(E.Message().startsWith(QStringLiteral("\"%1\": ").arg(QLatin1String(C.File)))) << qPrintable(E.Message());
            EXPECT_TRUE(E.Message().contains(QLatin1String(C.Reason))) << qPrintable(E.Message());
        }
    }
    QTemporaryDir Dir;
    EXPECT_THROW(ReadSourceDocument(Dir.filePath(QStringLiteral("missing.md"))), EFileError);
}

TEST(SourceDocument, ByteOrderMarkIsDropped)
{
    const TSourceDocument Text = FromBytes("a.txt", "\xEF\xBB\xBFHeading\n");
    EXPECT_EQ(Text.Title, QStringLiteral("Heading"));
    EXPECT_FALSE(Text.Html.contains(QChar(0xFEFF)));
}

}  // namespace
