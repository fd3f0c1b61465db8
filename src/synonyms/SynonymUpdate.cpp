#include "synonyms/SynonymUpdate.h"

#include "core/Errors.h"
#include "core/OstrelServices.h"
#include "core/UserInterface.h"
#include "synonyms/SynonymStore.h"

#include <QFile>
#include <QSaveFile>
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

// The previous synonym file becomes the backup; false when it exists and cannot be copied.
bool KeepBackup(const QString& ATarget, const QString& ABackup)
{
    if (!QFile::exists(ATarget))
        return true;
    QFile::remove(ABackup);
    return QFile::copy(ATarget, ABackup);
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
        QByteArray Data;
        if (!ReadEntry(Archive.Handle, static_cast<zip_uint64_t>(Index), Data))
            continue;

        const QString Target = AFolder + QLatin1Char('/') + QLatin1String(SynonymFileName);
        QSaveFile File(Target);
        if (!File.open(QIODevice::WriteOnly) || File.write(Data) != Data.size())
            return false;
        if (!KeepBackup(Target, AFolder + QLatin1Char('/') + QLatin1String(BackupFileName)))
            return false;
        return File.commit();
    }
    return false;
}

TSynonymUpdate::TResult TSynonymUpdate::Run(const QString& AAddress, const std::function<void(bool)>& ABusy)
{
    if (!FUI.AskYesNo(QLatin1String(Question)))
        return TResult::Declined;

    const QString Target = FAppPath + QLatin1Char('/') + QLatin1String(SynonymFileName);
    const QString Archive = FAppPath + QLatin1Char('/') + QLatin1String(ArchiveFileName);
    const qint64 SizeBefore = TOstrelServices::GetFileSize(Target);
    QFile::remove(Archive);

    TBusyScope Busy(ABusy);
    try {
        TOstrelServices(FAppPath, &FUI).GetFileFromWeb(AAddress, Archive);
    } catch (const EMMError& E) {
        throw EMMError(QLatin1String(DownloadErrorText) + QStringLiteral("\n\r") + E.Message());
    }
    if (!ExtractSynonymFile(Archive, FAppPath))
        throw EMMError(QLatin1String(ExtractErrorText));
    QFile::remove(Archive);
    const qint64 SizeAfter = TOstrelServices::GetFileSize(Target);
    Busy.End();

    if (SizeAfter == SizeBefore) {
        FUI.ShowInfo(QLatin1String(UpToDateText));
        return TResult::UpToDate;
    }
    FUI.ShowInfo(QLatin1String(UpdatedText));
    FStore.ReloadSynonyms();
    return TResult::Updated;
}
