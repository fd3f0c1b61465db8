#pragma once
// Replacing "mmsynonyms.cfg" by the publisher's current file: download of a zip archive into
// "mmsynonyms_temp.zip", extraction of the synonym file alone, and a reload of the store when
// the file's size changed.
//
// The archive comes from the network, so only the synonym file may come out of it: the one
// entry whose name without folders is "mmsynonyms.cfg" (any letter case); every other entry
// is ignored; names holding "..", starting with "/" or "\" or with a drive letter are
// refused, and so is an entry above MaxEntrySize bytes or one that is not a regular file (a
// symbolic link, a folder). The extracted file is loaded with the parser and limits the
// search uses before anything is replaced: a file the search would refuse is refused with
// the parser's reason and the current file stays. The file is written by the checked file
// writer, and the previous one is kept as "mmsynonyms.cfg.bak". The download stops at an overall deadline and a size
// cap (TWebLimits), and the message then says which limit stopped it.
#include "core/Errors.h"
#include "core/WebDownload.h"

#include <QString>
#include <functional>

class TSynonymStore;
class TUserInterface;

// A downloaded synonym file that the search could not load; nothing was replaced.
class ESynonymFileRefused : public EMMError {
public:
    using EMMError::EMMError;
};

class TSynonymUpdate {
public:
    // The texts the person is shown, the error texts too, are translated where they are shown.
    static constexpr const char* Question =
        QT_TRANSLATE_NOOP("TSynonymUpdate",
                          "The program will now go online and download the latest MM synonyms definition file.\n\r"
                          "If you have made any changes to the mmsynonyms.cfg file, these will be lost.\n\r"
                          "Would you like to continue with the update?");
    // A failed download is reported with this text, then what failed (the HTTP status, the
    // network error, a full disk) on a line of its own.
    static constexpr const char* DownloadErrorText = QT_TRANSLATE_NOOP(
        "TSynonymUpdate",
        "Could not download the latest synonyms file.\n\rPlease check your firewall software or Internet connection.");
    // A failed extraction: this text, then what is wrong with the archive or the reason the
    // file could not be written, on a line of its own.
    static constexpr const char* ExtractErrorText =
        QT_TRANSLATE_NOOP("TSynonymUpdate", "Could not extract the latest synonyms file.");
    // Followed by the parser's reason on a line of its own.
    static constexpr const char* RefusedText = QT_TRANSLATE_NOOP(
        "TSynonymUpdate", "The downloaded synonyms file cannot be used; the current mmsynonyms.cfg is kept.");
    static constexpr const char* UpToDateText =
        QT_TRANSLATE_NOOP("TSynonymUpdate", "Synonyms file appears to be up to date.");
    static constexpr const char* UpdatedText =
        QT_TRANSLATE_NOOP("TSynonymUpdate", "Synonyms file successfully updated.");

    static constexpr const char* SynonymFileName = "mmsynonyms.cfg";
    static constexpr const char* BackupFileName = "mmsynonyms.cfg.bak";
    static constexpr const char* ArchiveFileName = "mmsynonyms_temp.zip";
    static constexpr qint64 MaxEntrySize = 64 * 1024 * 1024;

    enum class TResult { Declined, UpToDate, Updated };

    // The environment variable LEXORA_SYNONYMS_URL when set, else the address built in.
    static QString DownloadAddress();

    TSynonymUpdate(const QString& AAppPath, TUserInterface& AUI, TSynonymStore& AStore);

    // The whole update: the question, download, extraction, the information text and, when
    // the size changed, ReloadSynonyms. ABusy(true) runs after the question, ABusy(false)
    // when the work ends in any way (busy cursor and repaint in the window). Failures raise
    // the download or the extraction error; the synonym file is then unchanged.
    TResult Run(const QString& AAddress, const std::function<void(bool)>& ABusy = {});

    // Limits of the download; tests shorten them.
    void SetDownloadLimits(const TWebLimits& ALimits) { FLimits = ALimits; }

    // Writes the synonym file of AArchive into AFolder as described above. False when the
    // archive cannot be read or holds no acceptable entry, with what is wrong in AReason
    // ("the archive holds no file named mmsynonyms.cfg"); ESynonymFileRefused with the
    // parser's reason when the search would refuse the file, EFileError with the system's
    // reason when the file or its backup cannot be written (the old file is kept in both).
    static bool ExtractSynonymFile(const QString& AArchive, const QString& AFolder, QString* AReason = nullptr);
    // An entry name that may be extracted: no "..", no leading "/" or "\", no drive letter.
    static bool IsSafeEntryName(const QString& AName);

private:
    QString FAppPath;
    TUserInterface& FUI;
    TSynonymStore& FStore;
    TWebLimits FLimits;
};
