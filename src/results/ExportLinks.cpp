#include "results/ExportLinks.h"

#include <QDir>
#include <QRegularExpression>
#include <QUrl>

namespace {

// The value as a browser reads it: the entities of a URL decoded, blanks and controls
// (which browsers drop inside an address) removed. Empty when an entity other than &amp;
// remains, so that no spelling of a scheme gets through.
QString AddressText(QString AValue)
{
    AValue.replace(QLatin1String("&amp;"), QLatin1String("&"));
    if (AValue.contains(QRegularExpression(QStringLiteral("&#|&[A-Za-z]+;"))))
        return QString();
    QString Clean;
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
    if (Url.scheme() == QLatin1String("file") && Url.host().isEmpty())
        Path = Url.toLocalFile();
    else if (Url.scheme().isEmpty() && !Address.startsWith(QLatin1String("//")))
        Path = Url.path();
    if (Path.isEmpty())
        return QString();
    // Relative addresses of a shown text are taken from the installation's folder.
    const QString Full = QDir::cleanPath(QDir::isAbsolutePath(Path) ? Path : AAppPath + QLatin1Char('/') + Path);
    const QString Root = QDir::cleanPath(AAppPath) + QLatin1Char('/');
    if (AAppPath.isEmpty() || !Full.startsWith(Root))
        return QString();
    return QStringLiteral("../") + Full.mid(Root.size());
}

// A link one clicks may stay: web, mail, in-page and relative addresses.
bool ClickedAddressStays(const QString& AValue)
{
    const QString Address = AddressText(AValue);
    if (Address.isEmpty())
        return AValue.trimmed().isEmpty();
    const QString Scheme = QUrl(Address).scheme().toLower();
    if (Scheme == QLatin1String("http") || Scheme == QLatin1String("https") || Scheme == QLatin1String("mailto"))
        return true;
    return Scheme.isEmpty() && !Address.startsWith(QLatin1Char('/')) && !Address.startsWith(QLatin1Char('\\'));
}

QString Unquoted(const QString& AValue)
{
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
    Css.remove(Import);
    QString Result;
    qsizetype At = 0;
    for (auto It = Url.globalMatch(Css); It.hasNext();) {
        const QRegularExpressionMatch Match = It.next();
        Result += QStringView(Css).mid(At, Match.capturedStart() - At);
        const QString Local = FetchedAddress(Unquoted(Match.captured(1).trimmed()), AAppPath);
        Result += Local.isEmpty() ? QStringLiteral("none") : QStringLiteral("url(\"%1\")").arg(Local);
        At = Match.capturedEnd();
    }
    return Result + Css.mid(At);
}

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
    static const QRegularExpression Attribute(
        QStringLiteral("(\\s+)([^\\s\"'>/=]+)(?:(\\s*=\\s*)(\"[^\"]*\"|'[^']*'|[^\\s\"'>]+))?"));
    QString Result;
    qsizetype At = 0;
    for (auto It = Attribute.globalMatch(AAttributes); It.hasNext();) {
        const QRegularExpressionMatch Match = It.next();
        Result += QStringView(AAttributes).mid(At, Match.capturedStart() - At);
        At = Match.capturedEnd();
        const QString Name = Match.captured(2).toLower();
        const QString Value = Unquoted(Match.captured(4));
        if (Name == QLatin1String("srcset"))
            continue;  // a list of addresses; the picture keeps its src
        if (IsFetchedAttribute(ATag, Name)) {
            const QString Local = FetchedAddress(Value, AAppPath);
            if (!Local.isEmpty())
                Result += Match.captured(1) + Match.captured(2) + QStringLiteral("=\"%1\"").arg(Local);
            continue;
        }
        if (Name == QLatin1String("href") && !ClickedAddressStays(Value))
            continue;
        if (Name == QLatin1String("style")) {
            Result += Match.captured(1) + Match.captured(2) + QStringLiteral("=\"%1\"").arg(LocalCss(Value, AAppPath));
            continue;
        }
        Result += Match.captured(0);
    }
    return Result + AAttributes.mid(At);
}

}  // namespace

QString ExportWithLocalLinksOnly(const QString& AHtml, const QString& AAppPath)
{
    static const QRegularExpression Script(QStringLiteral("<script\\b.*?(</script\\s*>|$)"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression Style(QStringLiteral("(<style\\b[^>]*>)(.*?)(</style\\s*>)"),
                                          QRegularExpression::CaseInsensitiveOption |
                                              QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression Tag(QStringLiteral(
        "<([A-Za-z][A-Za-z0-9:-]*)((?:\\s+[^\\s\"'>/=]+(?:\\s*=\\s*(?:\"[^\"]*\"|'[^']*'|[^\\s\"'>]+))?)*)(\\s*/?)>"));
    static const QRegularExpression Refresh(QStringLiteral("http-equiv\\s*=\\s*[\"']?\\s*refresh"),
                                            QRegularExpression::CaseInsensitiveOption);

    QString Html = AHtml;
    Html.remove(Script);

    QString Styled;
    qsizetype At = 0;
    for (auto It = Style.globalMatch(Html); It.hasNext();) {
        const QRegularExpressionMatch Match = It.next();
        Styled += QStringView(Html).mid(At, Match.capturedStart() - At);
        Styled += Match.captured(1) + LocalCss(Match.captured(2), AAppPath) + Match.captured(3);
        At = Match.capturedEnd();
    }
    Html = Styled + Html.mid(At);

    QString Result;
    At = 0;
    for (auto It = Tag.globalMatch(Html); It.hasNext();) {
        const QRegularExpressionMatch Match = It.next();
        Result += QStringView(Html).mid(At, Match.capturedStart() - At);
        At = Match.capturedEnd();
        const QString Name = Match.captured(1).toLower();
        if (Name == QLatin1String("base") || Name == QLatin1String("script") ||
            (Name == QLatin1String("meta") && Match.captured(2).contains(Refresh)))
            continue;
        Result += QLatin1Char('<') + Match.captured(1) + LocalAttributes(Name, Match.captured(2), AAppPath) +
                  Match.captured(3) + QLatin1Char('>');
    }
    return Result + Html.mid(At);
}
