#include "packages/PackageBuilder.h"

#include "core/KeyStore.h"
#include "core/SQLiteDatabase.h"
#include "core/UserInterface.h"
#include "packages/FragmentDisplay.h"
#include "packages/PackageSchema.h"
#include "text/StoredTextMarking.h"
#include "text/TextLists.h"
#include "text/readers/BookSources.h"
#include "text/readers/SourceFolders.h"
#include "text/readers/SourceLinks.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstring>

namespace {

constexpr int32_t LibId = 1;
constexpr int32_t FirstChapterId = 100001;
// Chapter ids stay below the fragment-title key factor of the catalog (2^20).
constexpr int32_t LastChapterId = (1 << 20) - 1;

// Shows progress with Cancel for the build's scope.
class TProgressScope {
public:
    TProgressScope(TUserInterface& AUI, const QString& ACaption) : FUI(AUI) { FUI.ProgressStart(ACaption); }
    ~TProgressScope() { FUI.ProgressEnd(); }
    TProgressScope(const TProgressScope&) = delete;
    TProgressScope& operator=(const TProgressScope&) = delete;

private:
    TUserInterface& FUI;
};

// Removes a file when the scope ends without Keep().
class TFileGuard {
public:
    explicit TFileGuard(QString APath) : FPath(std::move(APath)) {}
    ~TFileGuard()
    {
        if (!FKept)
            QFile::remove(FPath);
    }
    TFileGuard(const TFileGuard&) = delete;
    TFileGuard& operator=(const TFileGuard&) = delete;
    void Keep() { FKept = true; }

private:
    QString FPath;
    bool FKept = false;
};

void SyncFile(const QString& APath)
{
    const int Fd = ::open(QFile::encodeName(APath).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0 || ::fsync(Fd) != 0) {
        const QString Reason = QString::fromLocal8Bit(std::strerror(errno));
        if (Fd >= 0)
            ::close(Fd);
        throw EFileError(QStringLiteral("Cannot write file \"%1\": %2").arg(APath, Reason));
    }
    ::close(Fd);
}

// base.db3 of the installation, opened for reading the remedies and, when asked, adding to
// them. Missing: no remedies (created only when remedies are to be added).
QString BasePath(const QString& AAppPath)
{
    return AAppPath + QStringLiteral("/base.db3");
}

QList<TRemedyEntry> InstalledRemedies(const QString& AAppPath)
{
    if (!QFileInfo::exists(BasePath(AAppPath)))
        return {};
    TSQLiteDatabase Base;
    Base.Open(BasePath(AAppPath));
    return ReadRemedies(Base);
}

void AddRemediesToBase(const QString& AAppPath, const QList<TRemedyEntry>& ARemedies)
{
    TSQLiteDatabase Base;
    const bool Create = !QFileInfo::exists(BasePath(AAppPath));
    Base.Open(BasePath(AAppPath), QByteArray(), Create);
    if (Create)
        CreateBaseTables(Base);
    TSQLiteTransaction Transaction(Base);
    TRemedyRowWriter Writer(Base);
    for (const TRemedyEntry& Remedy : ARemedies)
        Writer.AddRemedy(Remedy.RemId, Remedy.Name, Remedy.Abbreviation, QStringLiteral("0"));
    Transaction.Commit();
}

void RemoveRemediesFromBase(const QString& AAppPath, const QList<TRemedyEntry>& ARemedies)
{
    try {
        TSQLiteDatabase Base;
        Base.Open(BasePath(AAppPath));
        TSQLiteQuery Delete(Base, QStringLiteral("DELETE FROM Remedies WHERE RemId=?"));
        for (const TRemedyEntry& Remedy : ARemedies) {
            Delete.Reset();
            Delete.BindInt(1, Remedy.RemId);
            Delete.Execute();
        }
    } catch (const EMMError&) {
        // The package was not published; remedies without texts do no harm.
    }
}

}  // namespace

QStringList CollectSourceFiles(const QStringList& ASources, QStringList* AIgnored)
{
    const TSourceCollection Collected = CollectSources(ASources);
    if (AIgnored)
        *AIgnored << Collected.Skipped;
    QStringList Paths;
    for (const TSourceEntry& File : Collected.Files)
        Paths << File.Path;
    return Paths;
}

TPackageBuildResult BuildPackage(const TPackageBuildRequest& ARequest, const QString& AAppPath, TUserInterface& AUI)
{
    if (ARequest.Title.trimmed().isEmpty())
        throw EMMError(QStringLiteral("The package needs a title."));
    const QString OutFile = QDir::cleanPath(QFileInfo(ARequest.OutFile).absoluteFilePath());
    if (QFileInfo::exists(OutFile) && !ARequest.Force)
        throw EFileError(QStringLiteral("The package file \"%1\" exists already.").arg(OutFile));
    if (!QFileInfo(QFileInfo(OutFile).path()).isDir())
        throw EFileError(QStringLiteral("The folder of \"%1\" does not exist.").arg(OutFile));

    TPackageBuildResult Result;
    Result.OutFile = OutFile;
    Result.Passphrase = ARequest.Passphrase.isEmpty() ? TKeyStore::GeneratePassphrase() : ARequest.Passphrase;
    const QString KeyProblem = TKeyStore::KeyProblem(Result.Passphrase);
    if (!KeyProblem.isEmpty())
        throw EMMError(KeyProblem);

    if (ARequest.Sources.isEmpty())
        throw EFileError(QStringLiteral("No source file was given."));

    TRemedyMatcher Matcher(InstalledRemedies(AAppPath));
    QStringList RemedyAbbreviations;
    for (const TRemedyEntry& Remedy : InstalledRemedies(AAppPath))
        RemedyAbbreviations << Remedy.Abbreviation;
    TTextLists Lists;
    Lists.LoadAbbreviationLists(AAppPath, RemedyAbbreviations);

    const QString Temporary = OutFile + QStringLiteral(".building");
    QFile::remove(Temporary);
    TFileGuard TemporaryGuard(Temporary);
    try {
        TProgressScope Progress(AUI, QStringLiteral("Building the package"));
        TSQLiteDatabase Package;
        Package.Open(Temporary, Result.Passphrase, true);
        // The file is renamed only when complete, so it needs no journal; it is synced before.
        Package.Exec(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF"));
        CreatePackageTables(Package);
        TSQLiteTransaction Transaction(Package);
        TPackageRowWriter Writer(Package);
        Writer.AddInfo(ARequest.Title.trimmed());
        Writer.AddLibrary(LibId, ARequest.Author.trimmed(), ARequest.Title.trimmed(), ARequest.Year, 1, 1);

        TBookReadOptions ReadOptions;
        ReadOptions.Read.MaxFileSize = ARequest.MaxFileSize;
        ReadOptions.Read.Cancelled = [&AUI] { return AUI.ProgressCancelled(); };
        ReadOptions.SkipBad = ARequest.SkipBad;
        ReadOptions.Progress = [&AUI](int APercent) { AUI.ProgressSet(APercent / 2); };
        TBookTexts Book;
        try {
            Book = ReadBookTexts(ARequest.Sources, ReadOptions, [&Matcher](const QString& ATitle) { return Matcher.Match(ATitle, QString()) >= 0; });
        } catch (const ESourceReadCancelled&) {
            throw EBuildCancelled(QStringLiteral("Building the package was cancelled; nothing was written."));
        }
        Result.Notes << Book.Notes;

        // Texts are stored once every text has its id, so that links between them can point there.
        struct TPendingText {
            int32_t FragId;
            QString Title;
            QString Html;
        };
        QList<TPendingText> Pending;
        QHash<QString, QString> LinkTargets;
        QHash<int32_t, QString> RemedyFiles;  // RemId -> the text that took it
        int32_t NextChapterId = FirstChapterId;
        for (qsizetype I = 0; I < Book.Texts.size(); ++I) {
            const TSourceText& Document = Book.Texts[I];
            AUI.ProgressSet(static_cast<int>(50 + 50 * I / Book.Texts.size()));
            if (AUI.ProgressCancelled())
                throw EBuildCancelled(QStringLiteral("Building the package was cancelled; nothing was written."));

            int32_t FragId = Matcher.Match(Document.Title, Document.MatchName);
            if (FragId >= 0 && RemedyFiles.contains(FragId)) {
                Result.Notes << QStringLiteral("\"%1\" names the same remedy as \"%2\"; stored as a chapter.")
                                    .arg(Document.Place, RemedyFiles.value(FragId));
                FragId = -1;
            } else if (FragId < 0 && ARequest.AddRemedies) {
                const TRemedyEntry Remedy{Matcher.HighestRemId() + 1, Document.Title,
                                          NewRemedyAbbreviation(Document.Title, Matcher)};
                if (Remedy.RemId >= FirstChapterId)
                    throw EMMError(QStringLiteral("No remedy id is left below %1 for \"%2\".").arg(FirstChapterId).arg(Document.Title));
                Matcher.Add(Remedy);
                Result.AddedRemedies << Remedy;
                FragId = Remedy.RemId;
            }
            if (FragId >= 0) {
                RemedyFiles.insert(FragId, Document.Place);
                ++Result.RemedyTexts;
            } else {
                if (NextChapterId > LastChapterId)
                    throw EMMError(QStringLiteral("Too many chapters for one package (at most %1).").arg(LastChapterId - FirstChapterId + 1));
                FragId = NextChapterId++;
                ++Result.Chapters;
                Writer.AddFragmentOrder(LibId, FragId, FragId - FirstChapterId + 1);
                if (!ARequest.AddRemedies)
                    Result.Unmatched << Document.Title;
            }
            for (const QString& Key : Document.LinkKeys)
                if (!LinkTargets.contains(Key))
                    LinkTargets.insert(Key, QStringLiteral("%1;%2;%3").arg(OwnPackageLinkMMId).arg(LibId).arg(FragId));
            Pending.append({FragId, Document.Title, Document.Html});
            Result.Texts.append({Document.Place, Document.Title, FragId, FragId < FirstChapterId});
        }
        for (const TPendingText& Text : Pending)
            Writer.AddFragment(LibId, Text.FragId, Text.Title,
                               MarkImportedText(Lists, PointSourceLinks(Text.Html, LinkTargets).toUtf8(), LibId, Text.FragId));
        if (Result.RemedyTexts + Result.Chapters == 0)
            throw EFileError(QStringLiteral("No usable text file was found; nothing was written."));
        AUI.ProgressSet(100);
        if (AUI.ProgressCancelled())
            throw EBuildCancelled(QStringLiteral("Building the package was cancelled; nothing was written."));
        Transaction.Commit();
        Package.Close();
    } catch (const EDatabaseError& E) {
        // SQLite names neither the file nor, for a full disk, the system's words.
        throw EFileError(QStringLiteral("Cannot write file \"%1\": %2").arg(OutFile, E.Message()));
    }
    SyncFile(Temporary);

    if (!Result.AddedRemedies.isEmpty())
        AddRemediesToBase(AAppPath, Result.AddedRemedies);
    if (std::rename(QFile::encodeName(Temporary).constData(), QFile::encodeName(OutFile).constData()) != 0) {
        const QString Reason = QString::fromLocal8Bit(std::strerror(errno));
        RemoveRemediesFromBase(AAppPath, Result.AddedRemedies);
        throw EFileError(QStringLiteral("Cannot write file \"%1\": %2").arg(OutFile, Reason));
    }
    TemporaryGuard.Keep();
    return Result;
}
