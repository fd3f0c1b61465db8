#pragma once
// The files a build reads from the sources it is given: a file as given; a folder's files of
// a supported format sorted by their path below it, sub-folders included. Everything a folder
// holds that is not read is listed with its reason: other formats, hidden files, devices,
// named pipes, sockets, broken links, symbolic link loops, folders that cannot be read, names
// that are not UTF-8 (shown with their bytes escaped).
#include <QList>
#include <QString>
#include <QStringList>

struct TSourceEntry {
    QString Path;
    bool FromFolder = false;
};

struct TSourceCollection {
    QList<TSourceEntry> Files;
    QStringList Skipped;  // "\"path\": reason, left out."
};

// Raises EFileError naming a source that does not exist, a given file of no supported format,
// or a folder without any supported file.
TSourceCollection CollectSources(const QStringList& ASources);

// A file name's bytes as text: UTF-8 as it is, other bytes as "\xNN".
QString EscapedFileName(const QByteArray& AName);
