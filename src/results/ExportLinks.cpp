/*
 * Rewrites HTML for export so that addresses a browser would fetch by itself become relative paths
 * to installation files or are dropped, while links to click are judged by a milder rule. The work
 * goes in passes: script elements are removed, then the CSS of style elements is rewritten, then
 * the start tags are taken one by one and their attributes sorted into fetched, clicked and style.
 * These steps share one replace helper and one decoding of address values.
 */
#include "results/ExportLinks.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

#include <functional>

namespace {

// AText with every match of AExpression replaced by what AReplace makes of it.
QString ReplaceMatches(const QString& AText, const QRegularExpression& AExpression,
                       const std::function<QString(const QRegularExpressionMatch&)>& AReplace)
{
    QString Result;
    // End of the previous match; the text between two matches is copied unchanged.
    qsizetype At = 0;
    for (auto It = AExpression.globalMatch(AText); It.hasNext();) {
        const QRegularExpressionMatch Match = It.next();
        Result += QStringView(AText).mid(At, Match.capturedStart() - At);
        Result += AReplace(Match);
        At = Match.capturedEnd();
    }
    return Result + AText.mid(At);
}

// The value as a browser reads it: the entities of a URL decoded, blanks and controls
// (which browsers drop inside an address) removed. Empty when an entity other than &amp;
// remains, so that no spelling of a scheme gets through.
QString AddressText(QString AValue)
{
    // Decoded before the test, so a doubly escaped "&amp;#106;" turns into "&#106;" and is refused
    // as well.
    AValue.replace(QLatin1String("&amp;"), QLatin1String("&"));
    if (AValue.contains(QRegularExpression(QStringLiteral("&#|&[A-Za-z]+;"))))
        return QString();
    QString Clean;
    // Joins a scheme split by a tab or line break, so the scheme test sees the same word a browser
    // would.
    for (const QChar C : AValue)
        if (C.unicode() > 0x20 && C.unicode() != 0x7F)
            Clean += C;
    return Clean;
}

// A fetched address of an installation file as a path relative to ExportSR; empty when the
// address may not stay.
QString FetchedAddress(const QString& AValue, const QString& AAppPath)
{
    const QString Address = AddressText(AValue);
    if (Address.isEmpty())
        return QString();
    const QUrl Url(Address);
    QString Path;
    // An address such as "//host/x" has no scheme either, yet names another host; it is excluded
    // because its path alone would look local. Taking only the path also drops a query or
    // fragment.
    if (Url.scheme() == QLatin1String("file") && Url.host().isEmpty())
        Path = Url.toLocalFile();
    else if (Url.scheme().isEmpty() && !Address.startsWith(QLatin1String("//")))
        Path = Url.path();
    if (Path.isEmpty())
        return QString();
    // Relative addresses of a shown text are taken from the installation's folder.
    const QString Full = QDir::cleanPath(QDir::isAbsolutePath(Path) ? Path : AAppPath + QLatin1Char('/') + Path);
    // cleanPath resolves ".." in the text alone, before the prefix test: with "/opt/app",
    // "img/../../x" becomes "/opt/x" and is refused, while "img/a.png" ends up as "../img/a.png".
    // The disk is not consulted.
    const QString Root = QDir::cleanPath(AAppPath) + QLatin1Char('/');
    if (AAppPath.isEmpty() || !Full.startsWith(Root))
        return QString();
    return QStringLiteral("../") + Full.mid(Root.size());
}

// A link one clicks may stay: web, mail, in-page and relative addresses.
bool ClickedAddressStays(const QString& AValue)
{
    const QString Address = AddressText(AValue);
    // The address is empty for a blank value and for a refused entity alike; only the blank one
    // may stay.
    if (Address.isEmpty())
        return AValue.trimmed().isEmpty();
    const QString Scheme = QUrl(Address).scheme().toLower();
    if (Scheme == QLatin1String("http") || Scheme == QLatin1String("https") || Scheme == QLatin1String("mailto"))
        return true;
    // A leading slash or backslash would lead to the root of a drive or to another host, since
    // browsers read "\" like "/".
    return Scheme.isEmpty() && !Address.startsWith(QLatin1Char('/')) && !Address.startsWith(QLatin1Char('\\'));
}

QString Unquoted(const QString& AValue)
{
    // The size test keeps a lone quote from being taken as both the opening and the closing one.
    if (AValue.size() >= 2 && (AValue.front() == QLatin1Char('"') || AValue.front() == QLatin1Char('\'')) &&
        AValue.back() == AValue.front())
        return AValue.mid(1, AValue.size() - 2);
    return AValue;
}

// CSS text with every url() made local or "none" and @import rules removed.
QString LocalCss(const QString& ACss, const QString& AAppPath)
{
    static const QRegularExpression Import(QStringLiteral("@import[^;]*;?"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Url(QStringLiteral("url\\s*\\(\\s*(\"[^\"]*\"|'[^']*'|[^)]*)\\s*\\)"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString Css = ACss;
    // Comes before the url() pass, so "@import url(x);" goes as a whole and is not rewritten.
    // Without a semicolon the removal runs to the end of the CSS.
    Css.remove(Import);
    return ReplaceMatches(Css, Url, [&AAppPath](const QRegularExpressionMatch& AMatch) -> QString {
        // An unquoted value can carry blanks before the ")", so it is trimmed before the quotes
        // are looked for.
        const QString Local = FetchedAddress(Unquoted(AMatch.captured(1).trimmed()), AAppPath);
        return Local.isEmpty() ? QStringLiteral("none") : QStringLiteral("url(\"%1\")").arg(Local);
    });
}

// Both arguments must be in lower case, as the callers pass them. The meaning of href depends on
// the tag: on "a" and "area" it is clicked, elsewhere, as on "link", it is fetched.
bool IsFetchedAttribute(const QString& ATag, const QString& AName)
{
    static const QStringList Fetched = {QStringLiteral("src"),        QStringLiteral("srcset"),   QStringLiteral("background"),
                                        QStringLiteral("poster"),     QStringLiteral("data"),     QStringLiteral("action"),
                                        QStringLiteral("formaction"), QStringLiteral("codebase"), QStringLiteral("archive"),
                                        QStringLiteral("longdesc"),   QStringLiteral("lowsrc"),   QStringLiteral("dynsrc"),
                                        QStringLiteral("manifest"),   QStringLiteral("xlink:href"), QStringLiteral("ping"),
                                        QStringLiteral("cite"),       QStringLiteral("profile"),  QStringLiteral("usemap")};
    if (AName == QLatin1String("href"))
        return ATag != QLatin1String("a") && ATag != QLatin1String("area");
    return Fetched.contains(AName);
}

// The attributes of one start tag, rewritten.
QString LocalAttributes(const QString& ATag, const QString& AAttributes, const QString& AAppPath)
{
    // Groups: blanks, name, equals sign, value. An attribute without a value leaves the last two
    // empty.
    static const QRegularExpression Attribute(
        QStringLiteral("(\\s+)([^\\s\"'>/=]+)(?:(\\s*=\\s*)(\"[^\"]*\"|'[^']*'|[^\\s\"'>]+))?"));
    return ReplaceMatches(AAttributes, Attribute, [&](const QRegularExpressionMatch& AMatch) -> QString {
        const QString Name = AMatch.captured(2).toLower();
        const QString Value = Unquoted(AMatch.captured(4));
        const QString Kept = AMatch.captured(1) + AMatch.captured(2);
        if (Name == QLatin1String("srcset"))
            return QString();  // a list of addresses; the picture keeps its src
        if (IsFetchedAttribute(ATag, Name)) {
            const QString Local = FetchedAddress(Value, AAppPath);
            // The leading blanks belong to the match, so a dropped attribute leaves no gap behind.
            return Local.isEmpty() ? QString() : Kept + QStringLiteral("=\"%1\"").arg(Local);
        }
        // Only "a" and "area" get here with an href; that of other tags was handled as fetched
        // above.
        if (Name == QLatin1String("href") && !ClickedAddressStays(Value))
            return QString();
        if (Name == QLatin1String("style"))
            return Kept + QStringLiteral("=\"%1\"").arg(LocalCss(Value, AAppPath));
        return AMatch.captured(0);
    });
}

}  // namespace

QString ExportWithLocalLinksOnly(const QString& AHtml, const QString& AAppPath)
{
    // The "$" alternative removes a script that is not closed up to the end of the text.
    static const QRegularExpression Script(QStringLiteral("<script\\b.*?(</script\\s*>|$)"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression Style(QStringLiteral("(<style\\b[^>]*>)(.*?)(</style\\s*>)"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    // Quoted values are matched as a whole, so a ">" inside one does not end the tag. End tags do
    // not match, because a letter must follow the "<".
    static const QRegularExpression Tag(QStringLiteral(
        "<([A-Za-z][A-Za-z0-9:-]*)((?:\\s+[^\\s\"'>/=]+(?:\\s*=\\s*(?:\"[^\"]*\"|'[^']*'|[^\\s\"'>]+))?)*)(\\s*/?)>"));
    static const QRegularExpression Refresh(QStringLiteral("http-equiv\\s*=\\s*[\"']?\\s*refresh"),
                                            QRegularExpression::CaseInsensitiveOption);

    QString Html = AHtml;
    Html.remove(Script);

    Html = ReplaceMatches(Html, Style, [&AAppPath](const QRegularExpressionMatch& AMatch) -> QString {
        // Only the content between the tags is changed here; the opening tag's attributes are left
        // to the tag pass below.
        return AMatch.captured(1) + LocalCss(AMatch.captured(2), AAppPath) + AMatch.captured(3);
    });
    return ReplaceMatches(Html, Tag, [&AAppPath](const QRegularExpressionMatch& AMatch) -> QString {
        const QString Name = AMatch.captured(1).toLower();
        // A base tag would change what the relative paths written here are resolved against, and a
        // refresh makes the browser load another address without a click.
        if (Name == QLatin1String("base") || Name == QLatin1String("script") ||
            (Name == QLatin1String("meta") && AMatch.captured(2).contains(Refresh)))
            return QString();
        return QLatin1Char('<') + AMatch.captured(1) + LocalAttributes(Name, AMatch.captured(2), AAppPath) +
               AMatch.captured(3) + QLatin1Char('>');
    });
}
