/*
 * Collects small writes in one fixed block of memory and passes them to a QIODevice in larger
 * pieces, in the order they came. WriteBuffer fills the block and empties it through WriteToStream
 * when the next piece does not fit. FinishWrite must come last, because the destructor frees the
 * block without writing what still waits in it.
 */
#include "core/FileStreamBuffer.h"

#include "core/Errors.h"
#include "core/FileWriter.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QIODevice>

#include <cstring>

namespace {

QString StreamName(const QIODevice* AStream)
{
    if (const auto* File = qobject_cast<const QFileDevice*>(AStream))
        return File->fileName();
    // The writer is a QIODevice but no QFileDevice, so the cast above misses it.
    if (const auto* Writer = dynamic_cast<const TFileWriter*>(AStream))
        return Writer->FileName();
    return QStringLiteral("(stream)");
}

}  // namespace

TFileStreamBuffer::TFileStreamBuffer(int ASize, QIODevice* AFileStream) : FSize(ASize), FFileStream(AFileStream)
{
    if (ASize <= 0)
        throw EFileError(QStringLiteral("Invalid write buffer size %1").arg(ASize));
    FBuffer = new char[static_cast<size_t>(ASize)];
}

TFileStreamBuffer::~TFileStreamBuffer()
{
    delete[] FBuffer;
}

void TFileStreamBuffer::WriteToStream(const char* AData, qint64 ASize)
{
    if (ASize == 0)
        return;
    if (!FFileStream)
        throw EFileError(QStringLiteral("Cannot write: no file stream"));
    if (FFileStream->write(AData, ASize) != ASize)
        throw EFileError(QCoreApplication::translate("TFileStreamBuffer", "Cannot write file \"%1\": %2")
                             .arg(StreamName(FFileStream), FFileStream->errorString()));
}

void TFileStreamBuffer::WriteBuffer(const void* AData, int ASize)
{
    if (ASize < 0)
        throw EFileError(QStringLiteral("Invalid write size %1").arg(ASize));
    // With 100 bytes of room and 80 waiting, 30 more make 110, so the 80 go out first; 20 would
    // fit exactly and wait.
    if (static_cast<qint64>(FPosition) + ASize > FSize) {
        WriteToStream(FBuffer, FPosition);
        FPosition = 0;
    }
    // A piece larger than the whole buffer finds it just emptied, so writing it directly keeps the
    // order.
    if (ASize > FSize)
        WriteToStream(static_cast<const char*>(AData), ASize);
    else {
        if (ASize > 0)
            std::memcpy(FBuffer + FPosition, AData, static_cast<size_t>(ASize));
        FPosition += ASize;
    }
}

// Writes what waits in the buffer; a file's own buffer is flushed too, so a full disk is
// reported here and not lost in a later close.
void TFileStreamBuffer::FinishWrite()
{
    WriteToStream(FBuffer, FPosition);
    FPosition = 0;
    if (auto* File = qobject_cast<QFileDevice*>(FFileStream); File && !File->flush())
        throw EFileError(QCoreApplication::translate("TFileStreamBuffer", "Cannot write file \"%1\": %2")
                             .arg(File->fileName(), File->errorString()));
}
