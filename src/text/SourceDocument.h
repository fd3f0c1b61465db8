#pragma once
// A text file of the user's own, read as one HTML document ready for the text passes: HTML
// (".html", ".htm") as it is, Markdown (".md") converted by md4c, plain text (".txt":
// paragraphs separated by blank lines). The document always has a <body>, so the sentence-end
// pass sees its words.
#include <QString>

enum class TSourceFormat { Unsupported, Html, Markdown, PlainText };

// The format an extension names (case ignored); Unsupported for any other.
TSourceFormat SourceFormatOf(const QString& AFileName);

struct TSourceDocument {
    QString FileName;  // as given
    QString Title;     // <title>, else the first heading, else the first line, else the file name
    QString Html;      // a whole document: <html><head>...<title>...</head><body>...</body></html>
};

// Reads and converts AFileName. Raises EFileError naming the file when it cannot be read, is
// not of a supported format, is empty (nothing but white space), or is not UTF-8 text
// (invalid byte sequences, NUL bytes). A UTF-8 byte-order mark is dropped.
TSourceDocument ReadSourceDocument(const QString& AFileName);

// The same from bytes already read (AFileName names the source in titles and messages).
TSourceDocument SourceDocumentFromBytes(const QString& AFileName, TSourceFormat AFormat, const QByteArray& ABytes);

// Markdown to an HTML fragment (the body's content), CommonMark with tables and
// strikethrough; raw HTML in the source is kept.
QString MarkdownToHtml(const QByteArray& AMarkdown);
