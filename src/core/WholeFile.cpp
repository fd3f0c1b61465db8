/*
 * Every call handles a file as one block in memory. Both savers pass a finished byte array to
 * TFileWriter::WriteFile, and the loader returns the full content or throws through
 * RaiseFileError.
 */
#include "core/WholeFile.h"

#include "core/Errors.h"
#include "core/FileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

namespace {

[[noreturn]] void RaiseFileError(const QString& AAction, const QString& AFileName, const QString& AReason)
{
    throw EFileError(QStringLiteral("Cannot %1 file \"%2\": %3").arg(AAction, AFileName, AReason));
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
        RaiseFileError(QStringLiteral("open"), AFileName, File.errorString());
    QByteArray Data = File.readAll();
    // readAll hands back what it got even after a failure, so this state is what separates a
    // broken read from a complete or empty file.
    if (File.error() != QFileDevice::NoError)
        RaiseFileError(QStringLiteral("read"), AFileName, File.errorString());
    return Data;
}

bool SaveStrToFile(const QString& AFileName, const QString& AText)
{
    // Two bytes per code unit, low byte first on any host: "A" is written as 41 00.
    QByteArray Bytes(AText.size() * 2, Qt::Uninitialized);
    for (qsizetype I = 0; I < AText.size(); ++I)
        qToLittleEndian<quint16>(AText.at(I).unicode(), Bytes.data() + 2 * I);
    TFileWriter::WriteFile(AFileName, Bytes);
    return true;
}
