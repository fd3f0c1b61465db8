/*
 * Builds a zip archive in memory: entries go into a libzip archive over a buffer source, closing
 * the archive writes it there, and the bytes are then read back from that source. BuildZip only
 * turns its pairs into TZipEntry records with the default file mode. A failure to add an entry or
 * to write the archive throws EFileError.
 */
#include "support/ZipBuilder.h"

#include "core/Errors.h"

#include <zip.h>

QByteArray BuildZip(const QList<QPair<QByteArray, QByteArray>>& AEntries)
{
    QList<TZipEntry> Entries;
    for (const auto& [Name, Data] : AEntries)
        Entries.append({Name, Data});
    return BuildZipEntries(Entries);
}

QByteArray BuildZipEntries(const QList<TZipEntry>& AEntries)
{
    zip_error_t Error;
    zip_error_init(&Error);
    zip_source_t* Buffer = zip_source_buffer_create(nullptr, 0, 0, &Error);
    zip_t* Archive = Buffer ? zip_open_from_source(Buffer, ZIP_TRUNCATE, &Error) : nullptr;
    if (!Archive)
        throw EFileError(QStringLiteral("zip: %1").arg(QString::fromUtf8(zip_error_strerror(&Error))));
    // zip_close gives up the archive's reference to Buffer; this extra one keeps the bytes
    // readable afterwards.
    zip_source_keep(Buffer);
    for (const TZipEntry& Entry : AEntries) {
        // libzip does not copy Data here but reads it during zip_close, so AEntries must stay
        // unchanged until then.
        zip_source_t* Source =
            zip_source_buffer(Archive, Entry.Data.constData(), static_cast<zip_uint64_t>(Entry.Data.size()), 0);
        const zip_int64_t Index = Source ? zip_file_add(Archive, Entry.Name.constData(), Source, ZIP_FL_ENC_UTF_8) : -1;
        // The Unix mode sits in the upper 16 bits: 0100644 becomes 0x81A40000.
        if (Index < 0 || zip_file_set_external_attributes(Archive, static_cast<zip_uint64_t>(Index), 0, ZIP_OPSYS_UNIX,
                                                          static_cast<zip_uint32_t>(Entry.UnixMode) << 16) < 0)
            throw EFileError(QStringLiteral("zip: %1").arg(QString::fromUtf8(zip_strerror(Archive))));
    }
    if (zip_close(Archive) < 0)
        throw EFileError(QStringLiteral("zip: cannot write the archive"));
    QByteArray Bytes;
    if (zip_source_open(Buffer) == 0) {
        char Chunk[65536];
        zip_int64_t Read = 0;
        while ((Read = zip_source_read(Buffer, Chunk, sizeof(Chunk))) > 0)
            Bytes.append(Chunk, static_cast<qsizetype>(Read));
        zip_source_close(Buffer);
    }
    zip_source_free(Buffer);
    return Bytes;
}
