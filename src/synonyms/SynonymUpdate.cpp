#include "synonyms/SynonymUpdate.h"

#include "core/Errors.h"
#include "core/FileWriter.h"
#include "core/UserInterface.h"
#include "core/WholeFile.h"
#include "core/ZipArchive.h"
#include "synonyms/SynonymFileParser.h"
#include "synonyms/SynonymStore.h"

#include <QCoreApplication>
#include <QFile>

#ifndef LEXORA_SYNONYMS_URL_DEFAULT
#define LEXORA_SYNONYMS_URL_DEFAULT "https://lexora.example.org/download/mms_en.zip"
#endif

namespace {

// The previous synonym file becomes the backup (written like every other file, so a full
// disk leaves the old backup and raises EFileError with the system's reason).
void KeepBackup(const QString& ATarget, const QString& ABackup)
{
    QFile Old(ATarget);
    if (!Old.exists())
        return;
    if (!Old.open(QIODevice::ReadOnly))
        throw EFileError(QCoreApplication::translate("TSynonymUpdate", "Cannot read file \"%1\": %2")
                             .arg(ATarget, Old.errorString()));
    TFileWriter::WriteFile(ABackup, Old.readAll());
}

// The search loads the file with this parser and these limits: a file it would refuse is not
// installed, so the current one stays in place.
void RefuseWhatTheSearchRefuses(const QByteArray& AData)
{
    if (AData.size() > MaxSynonymFileSize)
        throw ESynonymFileRefused(
            QCoreApplication::translate("TSynonymUpdate", TSynonymUpdate::RefusedText) + QStringLiteral("\n\r") +
            QCoreApplication::translate("TSynonymUpdate", "The file has %1 bytes; a synonym file may have at most %2.")
                .arg(AData.size())
                .arg(MaxSynonymFileSize));
    try {
        TAdvMMSynonymParams Params;
        CompileSynonymLines(Params, DecodeSynonymFileLines(AData));
    } catch (const EMMError& E) {
        throw ESynonymFileRefused(QCoreApplication::translate("TSynonymUpdate", TSynonymUpdate::RefusedText) +
                                  QStringLiteral("\n\r") + E.Message());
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
    return TZipArchive::IsSafeEntryName(AName);
}

bool TSynonymUpdate::ExtractSynonymFile(const QString& AArchive, const QString& AFolder, QString* AReason)
{
    // What is wrong with the archive: the reason of the last entry of the right name that was
    // refused, else that there is none.
    QString Reason = QCoreApplication::translate("TSynonymUpdate", "the archive holds no file named %1")
                         .arg(QLatin1String(SynonymFileName));
    // AWhy names the entry as %1.
    const auto Refuse = [&](const QString& AName, const char* AWhy) {
        Reason = QCoreApplication::translate("TSynonymUpdate", AWhy).arg(AName);
    };
    const auto Fail = [&] {
        if (AReason)
            *AReason = Reason;
        return false;
    };
    const TZipArchive Archive = TZipArchive::FromFile(AArchive);
    if (!Archive.IsOpen()) {
        Reason = QCoreApplication::translate("TSynonymUpdate", "the downloaded file is no readable zip archive (%1)")
                     .arg(Archive.ErrorText());
        return Fail();
    }
    for (qsizetype Index = 0; Index < Archive.Entries().size(); ++Index) {
        const TZipArchive::TEntry& Entry = Archive.Entries()[Index];
        const QString& Name = Entry.Name;
        // The last part of the name, also of a folder entry ("mmsynonyms.cfg/").
        QString Bare = Name;
        while (Bare.endsWith(QLatin1Char('/')) || Bare.endsWith(QLatin1Char('\\')))
            Bare.chop(1);
        const QString BaseName = Bare.mid(std::max(Bare.lastIndexOf(QLatin1Char('/')), Bare.lastIndexOf(QLatin1Char('\\'))) + 1);
        if (BaseName.compare(QLatin1String(SynonymFileName), Qt::CaseInsensitive) != 0)
            continue;
        if (!IsSafeEntryName(Name)) {
            Refuse(Name, QT_TRANSLATE_NOOP("TSynonymUpdate",
                                           "the archive's entry \"%1\" is refused: its name leads out of the folder"));
            continue;
        }
        if (Entry.Size > MaxEntrySize) {
            Reason = QCoreApplication::translate("TSynonymUpdate", "the archive's entry \"%1\" is larger than %2 MB")
                         .arg(Name, QString::number(MaxEntrySize / (1024 * 1024)));
            continue;
        }
        if (!Entry.Regular || Name.endsWith(QLatin1Char('/')) || Name.endsWith(QLatin1Char('\\'))) {
            Refuse(Name, QT_TRANSLATE_NOOP("TSynonymUpdate",
                                           "the archive's entry \"%1\" is no regular file (a link or a folder)"));
            continue;
        }
        QByteArray Data;
        if (!Archive.Read(Index, MaxEntrySize, Data)) {
            Refuse(Name, QT_TRANSLATE_NOOP("TSynonymUpdate",
                                           "the archive's entry \"%1\" cannot be read: the archive is damaged"));
            continue;
        }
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
    return Fail();
}

TSynonymUpdate::TResult TSynonymUpdate::Run(const QString& AAddress, const std::function<void(bool)>& ABusy)
{
    if (!FUI.AskYesNo(QCoreApplication::translate("TSynonymUpdate", Question)))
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
        throw EMMError(QCoreApplication::translate("TSynonymUpdate", DownloadErrorText) + QStringLiteral("\n\r") +
                       E.Message());
    }
    try {
        TFileWriter::WriteFile(Archive, Body);
    } catch (const EFileError& E) {
        throw EMMError(QCoreApplication::translate("TSynonymUpdate", DownloadErrorText) + QStringLiteral("\n\r") +
                       E.Message());
    }
    Body = QByteArray();
    bool Extracted = false;
    QString Reason;
    try {
        Extracted = ExtractSynonymFile(Archive, FAppPath, &Reason);
    } catch (const EFileError& E) {
        // A full disk or a read-only folder: the old file is kept, the reason is shown.
        throw EMMError(QCoreApplication::translate("TSynonymUpdate", ExtractErrorText) + QStringLiteral("\n\r") +
                       E.Message());
    }
    if (!Extracted)
        throw EMMError(QCoreApplication::translate("TSynonymUpdate", ExtractErrorText) + QStringLiteral("\n\r") +
                       Reason + QLatin1Char('.'));
    QFile::remove(Archive);
    const qint64 SizeAfter = GetFileSize(Target);
    Busy.End();

    if (SizeAfter == SizeBefore) {
        FUI.ShowInfo(QCoreApplication::translate("TSynonymUpdate", UpToDateText));
        return TResult::UpToDate;
    }
    FUI.ShowInfo(QCoreApplication::translate("TSynonymUpdate", UpdatedText));
    FStore.ReloadSynonyms();
    return TResult::Updated;
}
