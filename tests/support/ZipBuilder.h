#pragma once
// Zip archives made in memory with libzip for the synonym update tests.
#include <QByteArray>
#include <QList>
#include <QPair>

// Entries (name, contents) compressed with deflate, in the order given.
QByteArray BuildZip(const QList<QPair<QByteArray, QByteArray>>& AEntries);

// An entry with the Unix file mode recorded for it (a symbolic link: S_IFLNK | 0777, its
// contents the link's target).
struct TZipEntry {
    QByteArray Name;
    QByteArray Data;
    quint32 UnixMode = 0100644;
};
QByteArray BuildZipEntries(const QList<TZipEntry>& AEntries);
