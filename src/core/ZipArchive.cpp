/*
 * Opens a zip archive read-only from a path or from memory, lists its entries once at opening and
 * unpacks single entries on request. Both factories end either in LoadEntries() or with FArchive
 * null and a text in FError. A position in FEntries is also libzip's entry index, so the result of
 * IndexOf() can go straight to Read(). The object owns the libzip handle and, for an archive in
 * memory, the bytes behind it.
 */
#include "core/ZipArchive.h"

#include <QFile>
#include <sys/stat.h>
#include <zip.h>

#include <utility>

namespace {

struct TZipEntryFile {
    zip_file_t* Handle = nullptr;
    ~TZipEntryFile()
    {
        if (Handle)
            zip_fclose(Handle);
    }
};

QString ZipErrorText(int ACode)
{
    zip_error_t Error;
    zip_error_init_with_code(&Error, ACode);
    // The text belongs to Error, so it is copied before zip_error_fini() releases it.
    const QString Text = QString::fromUtf8(zip_error_strerror(&Error));
    zip_error_fini(&Error);
    return Text;
}

// Entries that record a symbolic link, a folder or a device are not regular files.
bool IsRegularEntry(zip_t* AArchive, zip_uint64_t AIndex, const QString& AName)
{
    if (AName.endsWith(QLatin1Char('/')) || AName.endsWith(QLatin1Char('\\')))
        return false;
    zip_uint8_t System = 0;
    zip_uint32_t Attributes = 0;
    if (zip_file_get_external_attributes(AArchive, AIndex, 0, &System, &Attributes) != 0)
        return false;
    if (System == ZIP_OPSYS_UNIX) {
        // The upper 16 bits hold the Unix mode: 0x81A40000 gives 0100644, a regular file, and
        // 0xA1FF0000 gives 0120777, a symbolic link. A mode without type bits counts as regular.
        const mode_t Type = static_cast<mode_t>(Attributes >> 16) & S_IFMT;
        return Type == 0 || Type == S_IFREG;
    }
    // MS-DOS attributes: 0x10 marks a folder.
    return (Attributes & 0x10) == 0;
}

}  // namespace

TZipArchive TZipArchive::FromFile(const QString& APath)
{
    TZipArchive Archive;
    int Error = 0;
    Archive.FArchive = zip_open(QFile::encodeName(APath).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &Error);
    if (!Archive.FArchive)
        Archive.FError = ZipErrorText(Error);
    else
        Archive.LoadEntries();
    return Archive;
}

TZipArchive TZipArchive::FromBytes(const QByteArray& ABytes)
{
    TZipArchive Archive;
    Archive.FBytes = ABytes;
    zip_error_t Error;
    zip_error_init(&Error);
    // libzip reads straight from FBytes (the 0 leaves freeing to this object), so the buffer must
    // stay unchanged while the archive is open.
    zip_source_t* Source = zip_source_buffer_create(Archive.FBytes.constData(), static_cast<zip_uint64_t>(Archive.FBytes.size()), 0, &Error);
    if (Source) {
        Archive.FArchive = zip_open_from_source(Source, ZIP_RDONLY | ZIP_CHECKCONS, &Error);
        // Only a successful open takes over the source; after a failure it still has to be freed
        // here.
        if (!Archive.FArchive)
            zip_source_free(Source);
    }
    if (!Archive.FArchive)
        Archive.FError = QString::fromUtf8(zip_error_strerror(&Error));
    else
        Archive.LoadEntries();
    zip_error_fini(&Error);
    return Archive;
}

TZipArchive::~TZipArchive()
{
    if (FArchive)
        zip_discard(FArchive);
}

TZipArchive::TZipArchive(TZipArchive&& AOther) noexcept
    : FArchive(std::exchange(AOther.FArchive, nullptr)), FBytes(std::move(AOther.FBytes)), FError(std::move(AOther.FError)),
      FEntries(std::move(AOther.FEntries))
{
}

TZipArchive& TZipArchive::operator=(TZipArchive&& AOther) noexcept
{
    if (this != &AOther) {
        // The old archive is closed before FBytes changes, because it may still refer to that
        // buffer.
        if (FArchive)
            zip_discard(FArchive);
        FArchive = std::exchange(AOther.FArchive, nullptr);
        FBytes = std::move(AOther.FBytes);
        FError = std::move(AOther.FError);
        FEntries = std::move(AOther.FEntries);
    }
    return *this;
}

void TZipArchive::LoadEntries()
{
    const zip_int64_t Count = zip_get_num_entries(FArchive, 0);
    for (zip_int64_t Index = 0; Index < Count; ++Index) {
        zip_stat_t Stat;
        zip_stat_init(&Stat);
        TEntry Entry;
        if (zip_stat_index(FArchive, static_cast<zip_uint64_t>(Index), 0, &Stat) == 0 && (Stat.valid & ZIP_STAT_NAME)) {
            Entry.Name = QString::fromUtf8(Stat.name);
            if (Stat.valid & ZIP_STAT_SIZE)
                Entry.Size = static_cast<qint64>(std::min<zip_uint64_t>(Stat.size, INT64_MAX));
            Entry.Regular = IsRegularEntry(FArchive, static_cast<zip_uint64_t>(Index), Entry.Name);
        }
        // Appended even when the stat failed, as a nameless entry that is not regular: skipping it
        // would shift the later entries away from their libzip indexes.
        FEntries.append(Entry);
    }
}

qsizetype TZipArchive::IndexOf(const QString& AName) const
{
    for (qsizetype I = 0; I < FEntries.size(); ++I)
        if (FEntries[I].Name == AName)
            return I;
    return -1;
}

bool TZipArchive::Read(qsizetype AIndex, qint64 AMaxSize, QByteArray& AData) const
{
    AData.clear();
    if (!FArchive || AIndex < 0 || AIndex >= FEntries.size())
        return false;
    // Refuses by the recorded size before unpacking anything. An unknown size (-1) passes here and
    // is left to the count in the loop.
    if (FEntries[AIndex].Size > AMaxSize)
        return false;
    TZipEntryFile File;
    File.Handle = zip_fopen_index(FArchive, static_cast<zip_uint64_t>(AIndex), 0);
    if (!File.Handle)
        return false;
    char Buffer[65536];
    for (;;) {
        const zip_int64_t Read = zip_fread(File.Handle, Buffer, sizeof(Buffer));
        if (Read < 0)
            return false;
        if (Read == 0)
            return true;
        // Counts the bytes really unpacked, whatever size was recorded: with a cap of 100000, a
        // second full block of 65536 would make 131072 and is refused. AData then still holds the
        // first block.
        if (AData.size() + Read > AMaxSize)
            return false;
        AData.append(Buffer, static_cast<qsizetype>(Read));
    }
}

bool TZipArchive::IsSafeEntryName(const QString& AName)
{
    // Two dots are refused anywhere in the name, so "a..b" fails as well as "../b".
    if (AName.isEmpty() || AName.contains(QLatin1String("..")))
        return false;
    if (AName.startsWith(QLatin1Char('/')) || AName.startsWith(QLatin1Char('\\')))
        return false;
    const bool DriveLetter = AName.size() >= 2 && AName[1] == QLatin1Char(':') && AName[0].isLetter();
    return !DriveLetter;
}
