/*
 * Turns a user's HTML, Markdown or plain-text file into one HTML document with a title and a body.
 * ReadSourceDocument picks the format from the extension and reads the bytes;
 * SourceDocumentFromBytes checks and decodes them, unifies the line ends and then builds the
 * document in one branch per format. The title is found before the document is put together,
 * because WrapBody writes it into the head. Rejected input leaves through Refuse as an EFileError
 * that names the file, while a failed Markdown conversion throws its own EFileError.
 */
#include "text/SourceDocument.h"

#include "core/Errors.h"
#include "core/SortStringLists.h"
#include "text/TextNormalisation.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

#include <md4c-html.h>

namespace {

// Longer titles are cut: they name a text in the tree, they are not its first paragraph.
constexpr qsizetype MaxTitleLength = 200;

[[noreturn]] void Refuse(const QString& AFileName, const QString& AWhy)
{
    // The two-argument arg() fills both placeholders in one pass, so a file name that itself
    // contains "%2" is not mistaken for a placeholder.
    throw EFileError(QStringLiteral("\"%1\": %2").arg(AFileName, AWhy));
}

// Text of an HTML piece as a reader sees it: tags dropped, character references decoded.
QString PlainTextOf(const QString& AHtml)
{
    static const QRegularExpression Tag(QStringLiteral("<[^>]*>"));
    QString Text = AHtml;
    // A tag becomes a blank, so "one<br>two" gives "one two" and not "onetwo"; CleanTitle later
    // joins the surplus blanks.
    Text.replace(Tag, QStringLiteral(" "));
    QString Decoded;
    Decoded.reserve(Text.size());
    // Decoding runs after the tags are gone, so "&lt;b&gt;" yields the visible text "<b>" and is
    // not dropped as a tag.
    for (int I = 0; I < Text.size(); ++I) {
        TCharacterReference Reference;
        if (Text.at(I) == QLatin1Char('&') && DecodeCharacterReference(Text, I, SharedHTMLEntityList(), Reference)) {
            Decoded += QChar(Reference.Char);
            I = Reference.SemicolonIndex;
        } else {
            Decoded += Text.at(I);
        }
    }
    return Decoded;
}

// Whether a word character stands outside the tags after "<body>" (also one written as a
// character reference).
bool BodyHasWords(const QString& AHtml)
{
    // The scan begins at the "<" of the body tag itself, so that tag is skipped like the others.
    // The exact spelling is enough because SourceDocumentFromBytes passes only documents from
    // NormaliseHtmlDocument or WrapBody.
    const qsizetype Body = AHtml.indexOf(QStringLiteral("<body>"));
    bool InTag = false;
    for (qsizetype I = Body < 0 ? 0 : Body; I < AHtml.size(); ++I) {
        const QChar Char = AHtml.at(I);
        if (Char == QLatin1Char('<'))
            InTag = true;
        else if (Char == QLatin1Char('>'))
            InTag = false;
        else if (!InTag && IsWordChar(Char))
            return true;
        else if (!InTag && Char == QLatin1Char('&')) {
            TCharacterReference Reference;
            if (DecodeCharacterReference(AHtml, static_cast<int>(I), SharedHTMLEntityList(), Reference) && IsWordChar(Reference.Char))
                return true;
        }
    }
    return false;
}

QString CleanTitle(const QString& ATitle)
{
    QString Title = ATitle.simplified();
    // The cut can fall just behind a blank, hence the second trim. A title of white space alone
    // comes out empty, which the callers read as "none found, try the next source".
    if (Title.size() > MaxTitleLength)
        Title = Title.left(MaxTitleLength).trimmed();
    return Title;
}

QString FirstMatch(const QString& AHtml, const QRegularExpression& APattern, int AGroup)
{
    // Only the first match counts: an empty first <title> gives an empty string, and TitleOf moves
    // on to the headings.
    const QRegularExpressionMatch Match = APattern.match(AHtml);
    return Match.hasMatch() ? CleanTitle(PlainTextOf(Match.captured(AGroup))) : QString();
}

QString FirstLine(const QString& AText)
{
    for (const QString& Line : AText.split(QLatin1Char('\n'))) {
        const QString Title = CleanTitle(Line);
        if (!Title.isEmpty())
            return Title;
    }
    return QString();
}

// <title>, else the first heading, else the first line of the body's text, else the file name.
QString TitleOf(const QString& AHtml, const QString& AFileName)
{
    static const QRegularExpression TitleTag(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"),
                                             QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    // The back reference \1 makes the closing tag carry the same level as the opening one, so the
    // level takes group 1 and the heading text is group 2.
    static const QRegularExpression Heading(QStringLiteral("<h([1-6])(?:\\s[^>]*)?>(.*?)</h\\1\\s*>"),
                                            QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression Head(QStringLiteral("<head[\\s>].*?</head\\s*>"),
                                         QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString Title = FirstMatch(AHtml, TitleTag, 1);
    if (Title.isEmpty())
        Title = FirstMatch(AHtml, Heading, 2);
    // The head is cut from a copy, so that style or script text in it cannot become the title;
    // AHtml itself stays whole. Line breaks between tags survive PlainTextOf, and FirstLine relies
    // on them.
    if (Title.isEmpty())
        Title = FirstLine(PlainTextOf(QString(AHtml).remove(Head)));
    if (Title.isEmpty())
        Title = QFileInfo(AFileName).completeBaseName();
    return Title;
}

QString WrapBody(const QString& ATitle, const QString& ABody)
{
    // The title is plain text and must be escaped here; ABody is already HTML and goes in
    // unchanged. Filling both in one arg() call keeps a "%1" or "%2" inside the text as it stands.
    return QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                          "<title>%1</title></head>\n<body>\n%2\n</body>\n</html>\n")
        .arg(ATitle.toHtmlEscaped(), ABody);
}

// A whole HTML document whose opening body tag is exactly "<body>" (the sentence-end pass
// recognises no other); a document without a body has its content wrapped in one.
QString NormaliseHtmlDocument(const QString& AHtml, const QString& ATitle)
{
    // White space is required before attributes, so a tag that merely begins with "body" does not
    // match. The attributes are lost in the replacement.
    static const QRegularExpression BodyTag(QStringLiteral("<body(?:\\s[^>]*)?>"), QRegularExpression::CaseInsensitiveOption);
    QString Html = AHtml;
    if (BodyTag.match(Html).hasMatch()) {
        Html.replace(BodyTag, QStringLiteral("<body>"));
        return Html;
    }
    // WrapBody supplies its own html, head and body tags, so the old outer ones go first;
    // otherwise the result would hold them twice, nested in the body.
    static const QRegularExpression Outer(
        QStringLiteral("<!DOCTYPE[^>]*>|</?html(?:\\s[^>]*)?>|<head[\\s>].*?</head\\s*>|</body\\s*>"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    Html.remove(Outer);
    return WrapBody(ATitle, Html.trimmed());
}

QString PlainTextToHtml(const QString& AText)
{
    QString Body;
    QStringList Paragraph;
    // Closes the paragraph collected so far. With nothing collected it adds nothing, so several
    // blank lines in a row make no empty <p>.
    const auto Flush = [&] {
        if (!Paragraph.isEmpty())
            Body += QStringLiteral("<p>") + Paragraph.join(QLatin1Char('\n')) + QStringLiteral("</p>\n");
        Paragraph.clear();
    };
    for (const QString& Line : AText.split(QLatin1Char('\n'))) {
        if (Line.trimmed().isEmpty())
            Flush();
        else
            Paragraph << Line.trimmed().toHtmlEscaped();
    }
    // The last paragraph often has no blank line behind it and would be lost without this call.
    Flush();
    return Body;
}

// Output callback for md_html, which delivers the HTML in pieces. A piece is not NUL-terminated,
// so ASize must be used; AOut is the QByteArray that MarkdownToHtml passes in.
void AppendHtml(const MD_CHAR* AText, MD_SIZE ASize, void* AOut)
{
    static_cast<QByteArray*>(AOut)->append(AText, static_cast<qsizetype>(ASize));
}

}  // namespace

TSourceFormat SourceFormatOf(const QString& AFileName)
{
    // Only the part after the last dot counts: "notes.old.MD" is Markdown, and a name without a
    // dot has an empty suffix and is Unsupported.
    const QString Suffix = QFileInfo(AFileName).suffix().toLower();
    if (Suffix == QLatin1String("html") || Suffix == QLatin1String("htm"))
        return TSourceFormat::Html;
    if (Suffix == QLatin1String("md"))
        return TSourceFormat::Markdown;
    if (Suffix == QLatin1String("txt"))
        return TSourceFormat::PlainText;
    return TSourceFormat::Unsupported;
}

QString MarkdownToHtml(const QByteArray& AMarkdown)
{
    QByteArray Html;
    if (md_html(AMarkdown.constData(), static_cast<MD_SIZE>(AMarkdown.size()), AppendHtml, &Html,
                MD_DIALECT_COMMONMARK | MD_FLAG_TABLES | MD_FLAG_STRIKETHROUGH, MD_HTML_FLAG_SKIP_UTF8_BOM) != 0)
        throw EFileError(QStringLiteral("The Markdown converter failed."));
    // The bytes are decoded once all pieces are joined, so a character split between two pieces
    // stays intact.
    return QString::fromUtf8(Html);
}

TSourceDocument SourceDocumentFromBytes(const QString& AFileName, TSourceFormat AFormat, const QByteArray& ABytes)
{
    // Checked here as well as in ReadSourceDocument, because callers with bytes at hand come in
    // directly with a format of their own.
    if (AFormat == TSourceFormat::Unsupported)
        Refuse(AFileName, QStringLiteral("not a supported format (.html, .htm, .md or .txt)."));
    QByteArray Bytes = ABytes;
    if (Bytes.startsWith("\xEF\xBB\xBF"))
        Bytes.remove(0, 3);
    // NUL is valid UTF-8, so the decoder below would let it pass. UTF-16 text in Latin letters is
    // refused here too, since every second byte is NUL.
    if (Bytes.contains('\0'))
        Refuse(AFileName, QStringLiteral("not a text file (it holds NUL bytes)."));
    // Stateless: a sequence cut off at the end is an error too.
    QStringDecoder Decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // decode() returns a proxy that converts only when it is assigned to the QString, so
    // hasError() can be asked only after this line.
    QString Text = Decoder.decode(Bytes);
    if (Decoder.hasError())
        Refuse(AFileName, QStringLiteral("not UTF-8 text."));
    if (Text.trimmed().isEmpty())
        Refuse(AFileName, QStringLiteral("the file is empty."));
    // The pair goes first. The other way round "\r\n" would become "\n\n", and each line of a
    // plain text would turn into a paragraph of its own.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));

    TSourceDocument Document;
    Document.FileName = AFileName;
    switch (AFormat) {
    case TSourceFormat::Html:
        Document.Title = TitleOf(Text, AFileName);
        Document.Html = NormaliseHtmlDocument(Text, Document.Title);
        break;
    case TSourceFormat::Markdown: {
        const QString Body = MarkdownToHtml(Text.toUtf8());
        // The title is looked up in the converted HTML, where "# Tea" has become an h1 heading and
        // gives "Tea".
        Document.Title = TitleOf(Body, AFileName);
        Document.Html = WrapBody(Document.Title, Body.trimmed());
        break;
    }
    case TSourceFormat::PlainText:
        // Taken from the raw text and not from HTML, so a first line such as "a < b > c" keeps its
        // signs.
        Document.Title = FirstLine(Text);
        if (Document.Title.isEmpty())
            Document.Title = QFileInfo(AFileName).completeBaseName();
        Document.Html = WrapBody(Document.Title, PlainTextToHtml(Text).trimmed());
        break;
    // Already refused at the top; the case keeps the switch complete.
    case TSourceFormat::Unsupported:
        break;
    }
    // Asked of the finished document, so it covers the three formats alike. Digits and punctuation
    // are not word characters: a text file of numbers alone is refused.
    if (!BodyHasWords(Document.Html))
        Refuse(AFileName, QStringLiteral("the file holds no text."));
    return Document;
}

TSourceDocument ReadSourceDocument(const QString& AFileName)
{
    const TSourceFormat Format = SourceFormatOf(AFileName);
    if (Format == TSourceFormat::Unsupported)
        Refuse(AFileName, QStringLiteral("not a supported format (.html, .htm, .md or .txt)."));
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly))
        Refuse(AFileName, QStringLiteral("cannot be read: %1.").arg(File.errorString()));
    const QByteArray Bytes = File.readAll();
    // readAll() returns what it has got even when reading breaks off, so without this test half a
    // file would pass for the whole.
    if (File.error() != QFileDevice::NoError)
        Refuse(AFileName, QStringLiteral("cannot be read: %1.").arg(File.errorString()));
    return SourceDocumentFromBytes(AFileName, Format, Bytes);
}
