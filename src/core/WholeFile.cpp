/*
 * Moves whole files between disk and memory in one call: reads go through QFile and come back as
 * raw bytes, writes go as one finished buffer to TFileWriter. A failed open or read ends in an
 * EFileError.
 */
#include "core/WholeFile.h"

#include "core/Errors.h"
#include "core/FileWriter.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

// AText holds the file's name as %1 and the system's reason as %2.
[[noreturn]] void RaiseFileError(const char* AText, const QString& AFileName, const QString& AReason)
{
    throw EFileError(QCoreApplication::translate("WholeFile", AText).arg(AFileName, AReason));
}

}  // namespace

qint64 GetFileSize(const QString& AFileName)
{
    const QFileInfo Info(AFileName);
    return Info.exists() ? Info.size() : -1;
}

bool SaveUTF8StrToFile(const QString& AFileName, const QByteArray& AUtf8)
{
    TFileWriter::WriteFile(AFileName, AUtf8);
    return true;
}

QByteArray LoadUTF8StrFromFile(const QString& AFileName)
{
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly))
        RaiseFileError(QT_TRANSLATE_NOOP("WholeFile", "Cannot open file \"%1\": %2"), AFileName, File.errorString());
    QByteArray Data = File.readAll();
    // readAll() also returns what it got when the read breaks off, so only the error state tells a
    // shortened file from a whole one.
    if (File.error() != QFileDevice::NoError)
        RaiseFileError(QT_TRANSLATE_NOOP("WholeFile", "Cannot read file \"%1\": %2"), AFileName, File.errorString());
    return Data;
}

bool SaveStrToFile(const QString& AFileName, const QString& AText)
{
    // Two bytes for each code unit, low byte first: "A" (U+0041) becomes 41 00. A surrogate pair
    // takes four.
    QByteArray Bytes(AText.size() * 2, Qt::Uninitialized);
    for (qsizetype I = 0; I < AText.size(); ++I)
        qToLittleEndian<quint16>(AText.at(I).unicode(), Bytes.data() + 2 * I);
    TFileWriter::WriteFile(AFileName, Bytes);
    return true;
}
