#pragma once
// Whole-file reads and writes. Writes replace the file atomically through the checked file
// writer; errors raise EFileError naming the file.
#include <QByteArray>
#include <QString>

// The size in bytes, or -1 when there is no such file.
qint64 GetFileSize(const QString& AFileName);

bool SaveUTF8StrToFile(const QString& AFileName, const QByteArray& AUtf8);
QByteArray LoadUTF8StrFromFile(const QString& AFileName);
// AText as UTF-16 little-endian code units, no byte-order mark.
bool SaveStrToFile(const QString& AFileName, const QString& AText);
