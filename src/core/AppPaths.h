#pragma once
// The application folder and the paths stored relative to it.
#include <QString>

class TAppPaths {
public:
    // AAppPath: the application folder; trailing "/" are dropped.
    explicit TAppPaths(const QString& AAppPath);

    QString GetAppPath() const { return FAppPath; }
    // A path starting with "/" comes back unchanged; any other non-empty path is read with
    // "\" as "/" and put inside the application folder (a leading "\" means that folder).
    QString GetFullPath(const QString& APath) const;
    QString GetRelativePath(const QString& APath) const;
    static QString GetFileDir(const QString& AFileName);

private:
    QString FAppPath;
};
