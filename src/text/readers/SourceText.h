#pragma once
// What the source readers make of a file: parts (a file, or one document of an EPUB), each a
// list of HTML blocks; and what the split makes of a part: texts with their titles, ready for
// the text passes.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// One block of body HTML: "<p>...</p>", "<h2>...</h2>", "<ul>...</ul>", "<table>...</table>".
struct TSourceBlock {
    QString Html;
    int HeadingLevel = 0;  // 1-6 for a heading
    QString HeadingText;   // its plain text
    QString ChromeKey;     // a list of links (a candidate for the site's navigation): its link texts
    QStringList Anchors;   // ids inside the block that links may point to
};

struct TSourcePart {
    QString LinkKey;        // what links to the part resolve to (see SourceLinks.h)
    QString Title;          // the document's own title (<title>, NCX, document properties); may be empty
    QString MatchName;      // the name whose base may name a remedy when the part stays one text
    QString Place;          // the part in messages: the file, or "book.epub: OEBPS/ch1.xhtml"
    bool WebPage = false;   // an HTML page, whose link lists repeated on most pages are site chrome
    QList<TSourceBlock> Blocks;
};

struct TSourceFile {
    QString Path;
    QString Encoding;  // the encoding used when it was not UTF-8
    QList<TSourcePart> Parts;
};

struct TSourceText {
    QString Title;
    QString Html;          // a whole document whose opening body tag is exactly "<body>"
    QString Place;         // where in the book, for messages
    QString MatchName;     // a file name that may name the remedy (only when the text is a whole file)
    QStringList LinkKeys;  // the link targets that lead to this text
};

// Whether a heading names a remedy; decides where a book is split.
using TRemedyTest = std::function<bool(const QString& ATitle)>;

// Longer titles are cut: they name a text in the tree, they are not its first paragraph.
inline constexpr qsizetype MaxTitleLength = 200;
QString CleanTitle(const QString& ATitle);

// A whole document of ABody under ATitle, with a plain "<body>" tag.
QString WrapBody(const QString& ATitle, const QString& ABody);

// Whether a word character stands outside the tags of AHtml (also one written as a character
// reference).
bool HtmlHasWords(const QString& AHtml);
