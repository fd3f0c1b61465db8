#pragma once
// The encoding of a source file and its text as UTF-16: a byte-order mark (UTF-8, UTF-16 LE
// or BE) first, then what the markup declares (an HTML <meta charset> or http-equiv, an XML
// declaration), else UTF-8 when the bytes are valid UTF-8, else the legacy encoding uchardet
// detects, converted by Qt's converters.
#include <QByteArray>
#include <QString>

struct TDecodedText {
    QString Text;      // line ends as in the file
    QString Encoding;  // the encoding used when it was not UTF-8 ("windows-1252"), else empty
};

enum class TMarkupKind { None, Html, Xml };

// Raises EFileError (message without the file name, it is added by the caller) when the bytes
// hold NUL bytes in no UTF-16 file, or are in no encoding that can be detected and converted;
// a line number is named where the text stops being valid.
TDecodedText DecodeSourceText(const QByteArray& ABytes, TMarkupKind AMarkup);

// The encoding the markup declares in its first bytes (lower case), empty when none.
QString DeclaredEncoding(const QByteArray& ABytes, TMarkupKind AMarkup);
