#include "synonyms/SynonymUpdate.h"

#include "core/Errors.h"
#include "core/FileWriter.h"
#include "core/UserInterface.h"
#include "core/WholeFile.h"
#include "synonyms/SynonymFileParser.h"
#include "synonyms/SynonymStore.h"

#include <QFile>
#include <sys/stat.h>
#include <zip.h>

#ifndef LEXORA_SYNONYMS_URL_DEFAULT
#define LEXORA_SYNONYMS_URL_DEFAULT "https://lexora.example.org/download/mms_en.zip"
#endif

namespace {

// Closes the archive however the extraction ends.
struct TZipArchive {
    zip_t* Handle = nullptr;
    ~TZipArchive()
    {
        if (Handle)
            zip_discard(Handle);
    }
};

struct TZipEntryFile {
    zip_file_t* Handle = nullptr;
    ~TZipEntryFile()
    {
        if (Handle)
            zip_fclose(Handle);
    }
};

// The entry's bytes, at most TSynonymUpdate::MaxEntrySize; false when it cannot be read
// whole (damaged, encrypted, or larger than announced and allowed).
bool ReadEntry(zip_t* AArchive, zip_uint64_t AIndex, QByteArray& AData)
{
    TZipEntryFile File;
    File.Handle = zip_fopen_index(AArchive, AIndex, 0);
    if (!File.Handle)
        return false;
    AData.clear();
    char Buffer[65536];
    for (;;) {
        const zip_int64_t Read = zip_fread(File.Handle, Buffer, sizeof(Buffer));
        if (Read < 0)
            return false;
        if (Read == 0)
            return true;
        if (AData.size() + Read > TSynonymUpdate::MaxEntrySize)
            return false;
        AData.append(Buffer, static_cast<qsizetype>(Read));
    }
}

// The previous synonym file becomes the backup (written like every other file, so a full
// disk leaves the old backup and raises EFileError with the system's reason).
void KeepBackup(const QString& ATarget, const QString& ABackup)
{
    QFile Old(ATarget);
    if (!Old.exists())
        return;
    if (!Old.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Cannot read file \"%1\": %2").arg(ATarget, Old.errorString()));
    TFileWriter::WriteFile(ABackup, Old.readAll());
}

// A regular file: entries that record a symbolic link, a folder or a device are skipped
// (extracting a link would write the link's target text as the synonym file).
bool IsRegularEntry(zip_t* AArchive, zip_uint64_t AIndex, const QString& AName)
{
    if (AName.endsWith(QLatin1Char('/')) || AName.endsWith(QLatin1Char('\\')))
        return false;
    zip_uint8_t System = 0;
    zip_uint32_t Attributes = 0;
    if (zip_file_get_external_attributes(AArchive, AIndex, 0, &System, &Attributes) != 0)
        return false;
    if (System == ZIP_OPSYS_UNIX) {
        const mode_t Type = static_cast<mode_t>(Attributes >> 16) & S_IFMT;
        return Type == 0 || Type == S_IFREG;
    }
    // MS-DOS attributes: 0x10 marks a folder.
    return (Attributes & 0x10) == 0;
}

// The search loads the file with this parser and these limits: a file it would refuse is not
// installed, so the current one stays in place.
void RefuseWhatTheSearchRefuses(const QByteArray& AData)
{
    if (AData.size() > MaxSynonymFileSize)
        throw ESynonymFileRefused(QLatin1String(TSynonymUpdate::RefusedText) + QStringLiteral("\n\r") +
                                  QStringLiteral("The file has %1 bytes; a synonym file may have at most %2.")
                                      .arg(AData.size())
                                      .arg(MaxSynonymFileSize));
    try {
        TAdvMMSynonymParams Params;
        CompileSynonymLines(Params, DecodeSynonymFileLines(AData));
    } catch (const EMMError& E) {
        throw ESynonymFileRefused(QLatin1String(TSynonymUpdate::RefusedText) + QStringLiteral("\n\r") + E.Message());
    }
}

// Restores the normal state (cursor) whatever ends the update.
class TBusyScope {
public:
    explicit TBusyScope(const std::function<void(bool)>& ABusy) : FBusy(ABusy)
    {
        if (FBusy)
            FBusy(true);
    }
    ~TBusyScope() { End(); }
    void End()
    {
        if (FBusy && !FEnded)
            FBusy(false);
        FEnded = true;
    }
    TBusyScope(const TBusyScope&) = delete;
    TBusyScope& operator=(const TBusyScope&) = delete;

private:
    const std::function<void(bool)>& FBusy;
    bool FEnded = false;
};

}  // namespace

QString TSynonymUpdate::DownloadAddress()
{
    const QString Address = qEnvironmentVariable("LEXORA_SYNONYMS_URL");
    return Address.isEmpty() ? QStringLiteral(LEXORA_SYNONYMS_URL_DEFAULT) : Address;
}

TSynonymUpdate::TSynonymUpdate(const QString& AAppPath, TUserInterface& AUI, TSynonymStore& AStore)
    : FAppPath(AAppPath), FUI(AUI), FStore(AStore)
{
}

bool TSynonymUpdate::IsSafeEntryName(const QString& AName)
{
    if (AName.isEmpty() || AName.contains(QLatin1String("..")))
        return false;
    if (AName.startsWith(QLatin1Char('/')) || AName.startsWith(QLatin1Char('\\')))
        return false;
    const bool DriveLetter = AName.size() >= 2 && AName[1] == QLatin1Char(':') && AName[0].isLetter();
    return !DriveLetter;
}

bool TSynonymUpdate::ExtractSynonymFile(const QString& AArchive, const QString& AFolder)
{
    TZipArchive Archive;
    int Error = 0;
    Archive.Handle = zip_open(QFile::encodeName(AArchive).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &Error);
    if (!Archive.Handle)
        return false;

    const zip_int64_t Count = zip_get_num_entries(Archive.Handle, 0);
    for (zip_int64_t Index = 0; Index < Count; ++Index) {
        zip_stat_t Stat;
        zip_stat_init(&Stat);
        if (zip_stat_index(Archive.Handle, static_cast<zip_uint64_t>(Index), 0, &Stat) != 0 || !(Stat.valid & ZIP_STAT_NAME))
            continue;
        const QString Name = QString::fromUtf8(Stat.name);
        const QString BaseName = Name.mid(std::max(Name.lastIndexOf(QLatin1Char('/')), Name.lastIndexOf(QLatin1Char('\\'))) + 1);
        if (BaseName.compare(QLatin1String(SynonymFileName), Qt::CaseInsensitive) != 0 || !IsSafeEntryName(Name))
            continue;
        if ((Stat.valid & ZIP_STAT_SIZE) && Stat.size > static_cast<zip_uint64_t>(MaxEntrySize))
            continue;
        if (!IsRegularEntry(Archive.Handle, static_cast<zip_uint64_t>(Index), Name))
            continue;
        QByteArray Data;
        if (!ReadEntry(Archive.Handle, static_cast<zip_uint64_t>(Index), Data))
            continue;
        RefuseWhatTheSearchRefuses(Data);

        // The new file is on the disk before the backup is made, so a full disk changes nothing.
        const QString Target = AFolder + QLatin1Char('/') + QLatin1String(SynonymFileName);
        TFileWriter File(Target);
        File.Open();
        File.Write(Data);
        File.Flush();
        KeepBackup(Target, AFolder + QLatin1Char('/') + QLatin1String(BackupFileName));
        File.Commit();
        return true;
    }
    return false;
}

TSynonymUpdate::TResult TSynonymUpdate::Run(const QString& AAddress, const std::function<void(bool)>& ABusy)
{
    if (!FUI.AskYesNo(QLatin1String(Question)))
        return TResult::Declined;

    const QString Target = FAppPath + QLatin1Char('/') + QLatin1String(SynonymFileName);
    const QString Archive = FAppPath + QLatin1Char('/') + QLatin1String(ArchiveFileName);
    const qint64 SizeBefore = GetFileSize(Target);
    QFile::remove(Archive);

    TBusyScope Busy(ABusy);
    QByteArray Body;
    try {
        Body = GetStrFromWeb(AAddress, FLimits);
    } catch (const EMMError& E) {
        // What failed (the HTTP status, the network error, the limit that stopped it) on a
        // second line.
        throw EMMError(QLatin1String(DownloadErrorText) + QStringLiteral("\n\r") + E.Message());
    }
    try {
        TFileWriter::WriteFile(Archive, Body);
    } catch (const EFileError& E) {
        throw EMMError(QLatin1String(DownloadErrorText) + QStringLiteral("\n\r") + E.Message());
    }
    Body = QByteArray();
    bool Extracted = false;
    try {
        Extracted = ExtractSynonymFile(Archive, FAppPath);
    } catch (const EFileError& E) {
        // A full disk or a read-only folder: the old file is kept, the reason is shown.
        throw EMMError(QLatin1String(ExtractErrorText) + QStringLiteral("\n\r") + E.Message());
    }
    if (!Extracted)
        throw EMMError(QLatin1String(ExtractErrorText));
    QFile::remove(Archive);
    const qint64 SizeAfter = GetFileSize(Target);
    Busy.End();

    if (SizeAfter == SizeBefore) {
        FUI.ShowInfo(QLatin1String(UpToDateText));
        return TResult::UpToDate;
    }
    FUI.ShowInfo(QLatin1String(UpdatedText));
    FStore.ReloadSynonyms();
    return TResult::Updated;
}
