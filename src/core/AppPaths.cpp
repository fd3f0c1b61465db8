#include "core/AppPaths.h"

#include <algorithm>

TAppPaths::TAppPaths(const QString& AAppPath) : FAppPath(AAppPath)
{
    while (FAppPath.size() > 1 && FAppPath.endsWith(QLatin1Char('/')))
        FAppPath.chop(1);
}

// Paths stored by the other platform use "\" and may begin with one to mean "inside the
// application folder"; both are read with "/".
QString TAppPaths::GetFullPath(const QString& APath) const
{
    if (APath.isEmpty() || APath.startsWith(QLatin1Char('/')))
        return APath;
    QString Path = APath;
    Path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (Path.startsWith(QLatin1Char('/')))
        return FAppPath + Path;
    return FAppPath + QLatin1Char('/') + Path;
}

QString TAppPaths::GetRelativePath(const QString& APath) const
{
    const QString Prefix = FAppPath + QLatin1Char('/');
    if (APath.startsWith(Prefix, Qt::CaseSensitive))
        return APath.mid(Prefix.size());
    return APath;
}

QString TAppPaths::GetFileDir(const QString& AFileName)
{
    const qsizetype Slash = std::max(AFileName.lastIndexOf(QLatin1Char('/')), AFileName.lastIndexOf(QLatin1Char('\\')));
    if (Slash < 0)
        return QString();
    if (Slash == 0)
        return AFileName.left(1);  // the root folder keeps its separator
    return AFileName.left(Slash);
}
