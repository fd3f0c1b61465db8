/*
 * Turns a file's bytes into text by trying the surest evidence first. A byte order mark decides at
 * once; after that a NUL byte is refused, then come the encoding the markup declares, valid UTF-8
 * and last a guess by uchardet. The result's Encoding stays empty when the bytes were read as
 * UTF-8. Messages are the rest of a sentence that the caller begins with the file name.
 */
#include "text/readers/TextEncoding.h"

#include "core/Errors.h"

#include <uchardet/uchardet.h>
#include <QCoreApplication>
#include <QStringDecoder>
#include <cctype>

#include <memory>

namespace {

// How far the declaration is looked for: a <meta> lies in the head, near the start.
constexpr qsizetype PrescanBytes = 4096;

[[noreturn]] void Refuse(const QString& AWhy)
{
    throw EFileError(AWhy);
}

// 1-based line of byte AOffset.
qsizetype LineOf(const QByteArray& ABytes, qsizetype AOffset)
{
    return ABytes.left(AOffset).count('\n') + 1;
}

// The offset of the first byte that does not continue a valid UTF-8 sequence, -1 when all are
// valid.
qsizetype FirstInvalidUtf8(const QByteArray& ABytes)
{
    const auto* Data = reinterpret_cast<const unsigned char*>(ABytes.constData());
    const qsizetype Size = ABytes.size();
    qsizetype I = 0;
    while (I < Size) {
        const unsigned char C = Data[I];
        if (C < 0x80) {
            ++I;
            continue;
        }
        int Length = 0;
        unsigned Min = 0;
        // Lead bytes C0 and C1 could only start overlong forms, and F5 and above would pass
        // 10FFFF, so they fall through to the refusal. Min is the smallest code that needs this
        // length.
        if (C >= 0xC2 && C <= 0xDF) {
            Length = 2;
            Min = 0x80;
        } else if (C >= 0xE0 && C <= 0xEF) {
            Length = 3;
            Min = 0x800;
        } else if (C >= 0xF0 && C <= 0xF4) {
            Length = 4;
            Min = 0x10000;
        } else {
            return I;
        }
        // A sequence cut off by the end of the data is reported at its lead byte.
        if (I + Length > Size)
            return I;
        // The mask keeps the lead byte's payload bits: 1F, 0F or 07 for lengths 2, 3 and 4. E2 82
        // AC starts as 2, becomes 82 and ends as 20AC.
        unsigned Code = C & (0x7F >> Length);
        for (int K = 1; K < Length; ++K) {
            if ((Data[I + K] & 0xC0) != 0x80)
                return I;
            Code = (Code << 6) | (Data[I + K] & 0x3F);
        }
        // Refuses overlong forms and surrogates: E0 80 80 gives 0, below 800, and ED A0 80 gives
        // D800.
        if (Code < Min || Code > 0x10FFFF || (Code >= 0xD800 && Code <= 0xDFFF))
            return I;
        I += Length;
    }
    return -1;
}

// The value of attribute AName inside the tag text ATag (lower case), empty when absent.
QByteArray AttributeValue(const QByteArray& ATag, const QByteArray& AName)
{
    qsizetype At = 0;
    while ((At = ATag.indexOf(AName, At)) >= 0) {
        // A letter or digit right before the name means it is the tail of a longer word, which is
        // passed over.
        const bool Starts = At == 0 || !std::isalnum(static_cast<unsigned char>(ATag.at(At - 1)));
        qsizetype I = At + AName.size();
        // Moved on before the tests, so that each "continue" searches behind this hit and the loop
        // ends.
        At = I;
        if (!Starts)
            continue;
        while (I < ATag.size() && ATag.at(I) == ' ')
            ++I;
        if (I >= ATag.size() || ATag.at(I) != '=')
            continue;
        ++I;
        while (I < ATag.size() && ATag.at(I) == ' ')
            ++I;
        if (I < ATag.size() && (ATag.at(I) == '"' || ATag.at(I) == '\'')) {
            const char Quote = ATag.at(I);
            const qsizetype End = ATag.indexOf(Quote, I + 1);
            // Without a closing quote the rest of the tag is taken.
            return ATag.mid(I + 1, End < 0 ? -1 : End - I - 1).trimmed();
        }
        // Quotes and ";" end an unquoted value too. This lets a search for "charset" succeed
        // inside content="text/html; charset=koi8-r" and return koi8-r.
        qsizetype End = I;
        while (End < ATag.size() && ATag.at(End) != ' ' && ATag.at(End) != '>' && ATag.at(End) != ';' && ATag.at(End) != '"' &&
               ATag.at(End) != '\'')
            ++End;
        return ATag.mid(I, End - I);
    }
    return {};
}

// The charset named in a Content-Type value ("text/html; charset=windows-1252").
QByteArray CharsetOfContentType(const QByteArray& AContent)
{
    const qsizetype At = AContent.indexOf("charset");
    if (At < 0)
        return {};
    qsizetype I = AContent.indexOf('=', At);
    if (I < 0)
        return {};
    ++I;
    qsizetype End = I;
    while (End < AContent.size() && AContent.at(End) != ';' && AContent.at(End) != ' ' && AContent.at(End) != '"' &&
           AContent.at(End) != '\'')
        ++End;
    QByteArray Value = AContent.mid(I, End - I).trimmed();
    if (Value.startsWith('"') || Value.startsWith('\''))
        Value = Value.mid(1, Value.size() - 2);
    return Value;
}

// Takes a copy because it edits the text: comments are removed and line breaks and tabs become
// spaces, the one kind of white space AttributeValue skips. The prefix must already be lower case.
QByteArray HtmlDeclaredEncoding(QByteArray APrefix)
{
    // Comments cannot declare anything.
    for (qsizetype At = APrefix.indexOf("<!--"); At >= 0; At = APrefix.indexOf("<!--", At)) {
        // A comment that does not end within the prefix removes everything after it. The search
        // resumes at the same offset, since the text behind has moved up.
        const qsizetype End = APrefix.indexOf("-->", At + 4);
        APrefix.remove(At, End < 0 ? APrefix.size() - At : End + 3 - At);
    }
    APrefix.replace('\t', ' ').replace('\n', ' ').replace('\r', ' ');
    for (qsizetype At = APrefix.indexOf("<meta"); At >= 0; At = APrefix.indexOf("<meta", At + 5)) {
        const qsizetype End = APrefix.indexOf('>', At);
        const QByteArray Tag = APrefix.mid(At, End < 0 ? -1 : End - At + 1);
        QByteArray Charset = AttributeValue(Tag, "charset");
        if (Charset.isEmpty() && AttributeValue(Tag, "http-equiv") == "content-type")
            Charset = CharsetOfContentType(AttributeValue(Tag, "content"));
        if (!Charset.isEmpty())
            return Charset;
    }
    return {};
}

QByteArray XmlDeclaredEncoding(const QByteArray& APrefix)
{
    // The declaration counts only at the very first byte, as XML demands.
    if (!APrefix.startsWith("<?xml"))
        return {};
    const qsizetype End = APrefix.indexOf("?>");
    return AttributeValue(APrefix.left(End < 0 ? APrefix.size() : End).replace('\n', ' ').replace('\r', ' ').replace('\t', ' '),
                          "encoding");
}

// Converts with Qt's converter named AName; false when Qt knows no such encoding.
bool DecodeWith(const QByteArray& ABytes, const QString& AName, QString& AText)
{
    // The result tells whether the converter exists, not whether the bytes suited it.
    QStringDecoder Decoder(AName.toLatin1().constData(), QStringConverter::Flag::Stateless);
    if (!Decoder.isValid())
        return false;
    AText = Decoder.decode(ABytes);
    return true;
}

// Compares exactly, so names must come in lower case, as DeclaredEncoding and DetectedEncoding
// return them.
bool IsUtf8Name(const QString& AName)
{
    return AName == QLatin1String("utf-8") || AName == QLatin1String("utf8");
}

QString DetectedEncoding(const QByteArray& ABytes)
{
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, void (*)(uchardet_t)> Detector(uchardet_new(), uchardet_delete);
    if (!Detector || uchardet_handle_data(Detector.get(), ABytes.constData(), static_cast<size_t>(ABytes.size())) != 0)
        return {};
    // Tells uchardet that the data is complete; the charset may be asked for only after this. An
    // empty name means that it has no guess.
    uchardet_data_end(Detector.get());
    return QString::fromLatin1(uchardet_get_charset(Detector.get())).toLower();
}

TDecodedText DecodeUtf16(const QByteArray& ABytes, QStringConverter::Encoding AEncoding, const char* AName)
{
    // Expects the bytes after the byte order mark. UTF-16 units are two bytes long, so 7 bytes
    // cannot be whole.
    if (ABytes.size() % 2 != 0)
        //: the rest of a sentence that begins with the file name; %1 an encoding ("UTF-16LE")
        Refuse(QCoreApplication::translate("TextEncoding", "is cut off (%1 with an odd number of bytes).")
                   .arg(QLatin1String(AName)));
    QStringDecoder Decoder(AEncoding, QStringConverter::Flag::Stateless);
    TDecodedText Result{Decoder.decode(ABytes), QLatin1String(AName)};
    if (Decoder.hasError())
        Refuse(QCoreApplication::translate("TextEncoding", "is not valid %1 text.").arg(QLatin1String(AName)));
    return Result;
}

}  // namespace

QString DeclaredEncoding(const QByteArray& ABytes, TMarkupKind AMarkup)
{
    if (AMarkup == TMarkupKind::None)
        return {};
    // Lowered once, so that the searches can use lower-case names and callers get a lower-case
    // result.
    const QByteArray Prefix = ABytes.left(PrescanBytes).toLower();
    QByteArray Name = XmlDeclaredEncoding(Prefix);
    // The XML declaration goes first; <meta> tags are consulted only for HTML and only when it
    // names nothing.
    if (Name.isEmpty() && AMarkup == TMarkupKind::Html)
        Name = HtmlDeclaredEncoding(Prefix);
    return QString::fromLatin1(Name).trimmed();
}

TDecodedText DecodeSourceText(const QByteArray& ABytes, TMarkupKind AMarkup)
{
    // The mark outranks a declaration: the rest is decoded with markup None, so a charset named
    // inside is ignored.
    if (ABytes.startsWith("\xEF\xBB\xBF"))
        return DecodeSourceText(ABytes.mid(3), TMarkupKind::None);
    if (ABytes.startsWith("\xFF\xFE"))
        return DecodeUtf16(ABytes.mid(2), QStringConverter::Utf16LE, "UTF-16LE");
    if (ABytes.startsWith("\xFE\xFF"))
        return DecodeUtf16(ABytes.mid(2), QStringConverter::Utf16BE, "UTF-16BE");
    // Must follow the UTF-16 marks, because UTF-16 text is full of zero bytes: "A" is 41 00 in
    // little-endian order.
    const qsizetype Nul = ABytes.indexOf('\0');
    if (Nul >= 0)
        Refuse(QCoreApplication::translate("TextEncoding", "is not a text file (a NUL byte on line %1).")
                   .arg(LineOf(ABytes, Nul)));

    const qsizetype Invalid = FirstInvalidUtf8(ABytes);
    QString Declared = DeclaredEncoding(ABytes, AMarkup);
    // Pages that declare Latin-1 or ASCII are read as Windows-1252, as browsers read them.
    if (Declared == QLatin1String("iso-8859-1") || Declared == QLatin1String("latin1") ||
        Declared == QLatin1String("us-ascii") || Declared == QLatin1String("ascii"))
        Declared = QStringLiteral("windows-1252");
    TDecodedText Result;
    // A declared encoding wins even when the bytes are also valid UTF-8. A name Qt does not know
    // falls through to the checks below.
    if (!Declared.isEmpty() && !IsUtf8Name(Declared) && DecodeWith(ABytes, Declared, Result.Text)) {
        Result.Encoding = Declared;
        return Result;
    }
    if (Invalid < 0) {
        Result.Text = QString::fromUtf8(ABytes);
        return Result;
    }
    const QString Detected = DetectedEncoding(ABytes);
    // UTF-8 and ASCII are ruled out as guesses, since an invalid byte has already been found. The
    // message names the line of that byte.
    if (Detected.isEmpty() || IsUtf8Name(Detected) || Detected == QLatin1String("ascii") || !DecodeWith(ABytes, Detected, Result.Text))
        Refuse(QCoreApplication::translate(
                   "TextEncoding",
                   "is neither UTF-8 (an invalid byte on line %1) nor in an encoding that can be recognised.")
                   .arg(LineOf(ABytes, Invalid)));
    Result.Encoding = Detected;
    return Result;
}
