/*
 * Works in two stages that meet in the InternalLinkPrefix spelling. Resolving turns a raw href
 * into a web address, a prefixed key or an empty string, with the key built from the base
 * document's folder. Pointing later scans finished HTML for that prefix and swaps the keys for the
 * caller's targets. The scan matches the exact text <a href="#src:, so href has to be the tag's
 * first attribute, in double quotes.
 */
#include "text/readers/SourceLinks.h"

#include <QDir>
#include <QUrl>

namespace {

// Tests the text before the first colon: a letter, then letters, digits, "+", "-" or ".".
// "mailto:x" has a scheme, while "ch1.html#a:b" has none because "#" stops the test.
bool HasScheme(const QString& AHref)
{
    const qsizetype Colon = AHref.indexOf(QLatin1Char(':'));
    if (Colon <= 0)
        return false;
    for (qsizetype I = 0; I < Colon; ++I) {
        const QChar C = AHref.at(I);
        const bool Allowed = (C >= QLatin1Char('a') && C <= QLatin1Char('z')) || (C >= QLatin1Char('A') && C <= QLatin1Char('Z')) ||
                             (I > 0 && (C.isDigit() || C == QLatin1Char('+') || C == QLatin1Char('-') || C == QLatin1Char('.')));
        if (!Allowed)
            return false;
    }
    return true;
}

}  // namespace

// The host test turns down "http:page.html", which names a scheme but no server.
bool IsWebAddress(const QString& AHref)
{
    const QUrl Url(AHref, QUrl::StrictMode);
    const QString Scheme = Url.scheme().toLower();
    return Url.isValid() && (Scheme == QLatin1String("http") || Scheme == QLatin1String("https")) && !Url.host().isEmpty();
}

QString ResolveSourceLink(const QString& ABaseKey, const QString& AHref)
{
    const QString Href = AHref.trimmed();
    if (Href.isEmpty())
        return {};
    if (HasScheme(Href))
        return IsWebAddress(Href) ? Href : QString();
    if (Href.startsWith(QLatin1Char('#')))
        return Href.size() > 1 ? QLatin1String(InternalLinkPrefix) + ABaseKey + Href : QString();
    // A path from the site's root or another host leaves the book's files.
    if (Href.startsWith(QLatin1Char('/')) || Href.startsWith(QLatin1Char('\\')))
        return {};
    QString Path = Href;
    QString Anchor;
    // The anchor is cut before the query, since a "?" after "#" belongs to the anchor.
    const qsizetype Hash = Path.indexOf(QLatin1Char('#'));
    if (Hash >= 0) {
        Anchor = Path.mid(Hash + 1);
        Path.truncate(Hash);
    }
    const qsizetype Query = Path.indexOf(QLatin1Char('?'));
    if (Query >= 0)
        Path.truncate(Query);
    // Decoded only after both cuts, so that "%23" or "%3F" in a file name is not taken for a
    // separator.
    Path = QUrl::fromPercentEncoding(Path.toUtf8());
    if (Path.isEmpty())
        return Anchor.isEmpty() ? QString() : QLatin1String(InternalLinkPrefix) + ABaseKey + QLatin1Char('#') + Anchor;
    const qsizetype Slash = ABaseKey.lastIndexOf(QLatin1Char('/'));
    // With the base "/b/text/ch1.html", the href "../notes/n.html" gives "/b/notes/n.html".
    const QString Key = QDir::cleanPath(ABaseKey.left(Slash + 1) + Path);
    return QLatin1String(InternalLinkPrefix) + Key + (Anchor.isEmpty() ? QString() : QLatin1Char('#') + Anchor);
}

QString PointSourceLinks(const QString& AHtml, const QHash<QString, QString>& ATargets)
{
    const QString Opening = QStringLiteral("<a href=\"") + QLatin1String(InternalLinkPrefix);
    QString Result;
    Result.reserve(AHtml.size());
    qsizetype From = 0;
    for (qsizetype At = AHtml.indexOf(Opening); At >= 0; At = AHtml.indexOf(Opening, From)) {
        Result += QStringView(AHtml).mid(From, At - From);
        const qsizetype KeyStart = At + Opening.size();
        const qsizetype Quote = AHtml.indexOf(QLatin1Char('"'), KeyStart);
        const qsizetype TagEnd = Quote < 0 ? -1 : AHtml.indexOf(QLatin1Char('>'), Quote);
        // An unfinished tag ends the scan; the text from it on is copied unchanged.
        if (TagEnd < 0) {
            From = At;
            break;
        }
        // Keys were written escaped as attribute values.
        const QString Key = QString(AHtml.mid(KeyStart, Quote - KeyStart))
                                .replace(QLatin1String("&quot;"), QLatin1String("\""))
                                .replace(QLatin1String("&lt;"), QLatin1String("<"))
                                .replace(QLatin1String("&gt;"), QLatin1String(">"))
                                .replace(QLatin1String("&amp;"), QLatin1String("&"));
        QString Target = ATargets.value(Key);
        // A place without its own target falls back to its file: "/b/n.html#x" is looked up again
        // as "/b/n.html".
        if (Target.isEmpty()) {
            const qsizetype Hash = Key.indexOf(QLatin1Char('#'));
            if (Hash >= 0)
                Target = ATargets.value(Key.left(Hash));
        }
        From = TagEnd + 1;
        if (!Target.isEmpty()) {
            Result += QStringLiteral("<a href=\"") + Target.toHtmlEscaped() + QStringLiteral("\">");
            continue;
        }
        // No target: the text stays, its closing tag goes.
        const qsizetype Close = AHtml.indexOf(QLatin1String("</a>"), From);
        if (Close >= 0) {
            Result += QStringView(AHtml).mid(From, Close - From);
            From = Close + 4;
        }
    }
    Result += QStringView(AHtml).mid(From);
    return Result;
}
