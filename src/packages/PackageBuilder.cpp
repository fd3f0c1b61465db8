/*
 * Builds a package file from source texts in two passes: the first shows the planner what all the
 * texts name, the second hands out ids and collects link targets, after which the texts are marked
 * and stored. The database is filled under a temporary name, closed and synced, and it gets its
 * final name only after a generated key and new remedies are stored. Guards remove the temporary
 * file and end the progress display when a step throws. A dry run shares the planning but works in
 * memory and returns before these last steps.
 */
#include "packages/PackageBuilder.h"

#include "core/KeyStore.h"
#include "core/SQLiteDatabase.h"
#include "core/UserInterface.h"
#include "packages/FragmentDisplay.h"
#include "packages/PackageRemedies.h"
#include "packages/PackageSchema.h"
#include "packages/RemedyCatalogue.h"
#include "text/StoredTextMarking.h"
#include "text/TextLists.h"
#include "text/readers/BookSources.h"
#include "text/readers/SourceFolders.h"
#include "text/readers/SourceLinks.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>
#include <algorithm>
#include <optional>
#include <cerrno>
#include <cstring>

namespace {

// A package holds one library, so this id goes into its fragments, its links and the marker pass
// alike.
constexpr int32_t LibId = 1;
// Ids from here on are chapters and smaller ones are remedies; BuildPackage tells the two apart by
// this border.
constexpr int32_t FirstChapterId = TPackageTextPlanner::FirstChapterId;
// Chapter ids stay below the fragment-title key factor of the catalog (2^20).
constexpr int32_t LastChapterId = (1 << 20) - 1;

// Shows progress with Cancel for the build's scope.
class TProgressScope {
public:
    // Tying ProgressEnd to the destructor closes the display on a cancel or an error as well.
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
    // An empty path makes the guard do nothing, which is how a dry run uses it.
    explicit TFileGuard(QString APath) : FPath(std::move(APath)) {}
    ~TFileGuard()
    {
        if (!FKept && !FPath.isEmpty())
            QFile::remove(FPath);
    }
    TFileGuard(const TFileGuard&) = delete;
    TFileGuard& operator=(const TFileGuard&) = delete;
    void Keep() { FKept = true; }

private:
    QString FPath;
    bool FKept = false;
};

// Flushes the finished file to disk, which matters because the database was written with
// synchronous off. A file that cannot be opened is reported the same way as a failed sync.
void SyncFile(const QString& APath)
{
    const int Fd = ::open(QFile::encodeName(APath).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0 || ::fsync(Fd) != 0) {
        // The reason is taken before close, which may overwrite errno.
        const QString Reason = QString::fromLocal8Bit(std::strerror(errno));
        if (Fd >= 0)
            ::close(Fd);
        throw EFileError(
            QCoreApplication::translate("PackageBuilder", "Cannot write file \"%1\": %2").arg(APath, Reason));
    }
    ::close(Fd);
}

// base.db3 of the installation, opened for reading the remedies and, when asked, adding to
// them. Missing: no remedies (created only when remedies are to be added).
QString BasePath(const QString& AAppPath)
{
    return AAppPath + QStringLiteral("/base.db3");
}

void AddRemediesToBase(const QString& AAppPath, const QString& APackageFile, const QList<TRemedyEntry>& ARemedies)
{
    TSQLiteDatabase Base;
    const bool Create = !QFileInfo::exists(BasePath(AAppPath));
    Base.Open(BasePath(AAppPath), QByteArray(), Create);
    if (Create)
        CreateBaseTables(Base);
    // The remedies and the record of which package added them are committed together, so neither
    // is stored without the other.
    TSQLiteTransaction Transaction(Base);
    WriteRemedies(Base, ARemedies);
    RecordAddedRemedies(Base, APackageFile, ARemedies);
    Transaction.Commit();
}

// Undoes AddRemediesToBase for the Remedies table when the final rename fails. An EMMError raised
// here is swallowed, so the caller still gets to report the failed rename.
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
    // Skipped entries are appended, so what the caller's list already holds is kept; a null
    // pointer means they are not wanted.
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
        throw EMMError(QCoreApplication::translate("PackageBuilder", "The package needs a title."));
    const QString OutFile = QDir::cleanPath(QFileInfo(ARequest.OutFile).absoluteFilePath());
    // A dry run may name an existing file because it does not write to it, but the folder has to
    // exist in both modes.
    if (QFileInfo::exists(OutFile) && !ARequest.Force && !ARequest.DryRun)
        throw EFileError(
            QCoreApplication::translate("PackageBuilder", "The package file \"%1\" exists already.").arg(OutFile));
    if (!QFileInfo(QFileInfo(OutFile).path()).isDir())
        throw EFileError(
            QCoreApplication::translate("PackageBuilder", "The folder of \"%1\" does not exist.").arg(OutFile));

    TPackageBuildResult Result;
    Result.OutFile = OutFile;
    Result.Passphrase = ARequest.Passphrase.isEmpty() ? TKeyStore::GeneratePassphrase() : ARequest.Passphrase;
    // A given passphrase and a generated one pass the same check, before any file is created.
    const QString KeyProblem = TKeyStore::KeyProblem(Result.Passphrase);
    if (!KeyProblem.isEmpty())
        throw EMMError(KeyProblem);

    if (ARequest.Sources.isEmpty())
        throw EFileError(QCoreApplication::translate("PackageBuilder", "No source file was given."));

    const QList<TRemedyEntry> Installed = ReadInstalledRemedies(AAppPath);
    // The same matcher decides where a book is split and which remedy a text belongs to, so both
    // steps use the same remedies.
    TRemedyMatcher Matcher(Installed);
    TPackageTextPlanner Planner(Matcher, ARequest.AddRemedies, ARequest.Choices);
    QStringList RemedyAbbreviations;
    for (const TRemedyEntry& Remedy : Installed)
        RemedyAbbreviations << Remedy.Abbreviation;
    TTextLists Lists;
    Lists.LoadAbbreviationLists(AAppPath, RemedyAbbreviations);

    // A dry run plans in a database of its own in memory.
    const QString Temporary = ARequest.DryRun ? QStringLiteral(":memory:") : OutFile + QStringLiteral(".building");
    // A file left by an interrupted build would otherwise be opened again with its old tables.
    if (!ARequest.DryRun)
        QFile::remove(Temporary);
    // Declared outside the try block, so the database inside it is closed before the guard removes
    // the file.
    TFileGuard TemporaryGuard(ARequest.DryRun ? QString() : Temporary);
    try {
        TProgressScope Progress(AUI, QCoreApplication::translate("PackageBuilder", "Building the package"));
        TSQLiteDatabase Package;
        Package.Open(Temporary, ARequest.DryRun ? QByteArray() : Result.Passphrase, true);
        // The file is renamed only when complete, so it needs no journal; it is synced before.
        Package.Exec(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF"));
        CreatePackageTables(Package);
        CreatePackageRemedyTable(Package);
        TSQLiteTransaction Transaction(Package);
        TPackageRowWriter Writer(Package);
        TPackageRemedyWriter RemedyWriter(Package);
        Writer.AddInfo(ARequest.Title.trimmed());
        Writer.AddLibrary(LibId, ARequest.Author.trimmed(), ARequest.Title.trimmed(), ARequest.Year, 1, 1);

        TBookReadOptions ReadOptions;
        ReadOptions.Read.MaxFileSize = ARequest.MaxFileSize;
        ReadOptions.Read.Cancelled = [&AUI] { return AUI.ProgressCancelled(); };
        ReadOptions.SkipBad = ARequest.SkipBad;
        // Reading fills the first half of the progress bar, so 80 percent read shows as 40; the
        // second pass fills the rest.
        ReadOptions.Progress = [&AUI](int APercent) { AUI.ProgressSet(APercent / 2); };
        TBookTexts Book;
        // The reader's own cancel exception is turned into EBuildCancelled, so callers have one
        // type to catch for a cancel at any stage.
        try {
            // A book is split at the headings that name a remedy (by name, alias or abbreviation).
            Book = ReadBookTexts(ARequest.Sources, ReadOptions, [&Matcher](const QString& ATitle) {
                return Matcher.Match({{ATitle, TCandidateSource::Heading}}).RemId >= 0;
            });
        } catch (const ESourceReadCancelled&) {
            throw EBuildCancelled(QCoreApplication::translate(
                "PackageBuilder", "Building the package was cancelled; nothing was written."));
        }
        Result.Notes << Book.Notes;

        // First pass: what every text names.
        for (const TSourceText& Text : std::as_const(Book.Texts))
            Planner.Add(Text.Place, Text);
        const QList<TPlannedText> Plan = Planner.Finish();

        // Second pass: each text where the plan puts it. Texts are stored once every text has
        // its id, so that links between them can point there.
        struct TPendingText {
            int32_t FragId;
            // An index into Book.Texts, which saves copying the text and needs that list to stay
            // unchanged until the texts are stored.
            qsizetype Text;
        };
        QList<TPendingText> Pending;
        QHash<QString, QString> LinkTargets;
        int32_t NextChapterId = FirstChapterId;
        for (qsizetype I = 0; I < Plan.size(); ++I) {
            const TPlannedText& Planned = Plan[I];
            const TSourceText& Document = Book.Texts[I];
            // With 4 texts the last one, I = 3, shows 50 + 150 / 4 = 87. The division is reached
            // only inside the loop, so an empty plan does no harm.
            AUI.ProgressSet(static_cast<int>(50 + 50 * I / Plan.size()));
            if (AUI.ProgressCancelled())
                throw EBuildCancelled(QCoreApplication::translate(
                    "PackageBuilder", "Building the package was cancelled; nothing was written."));
            // A negative RemId means that the text has no remedy and needs a chapter id.
            int32_t FragId = Planned.RemId;
            if (!Planned.Note.isEmpty())
                Result.Notes << Planned.Note;
            if (FragId >= 0) {
                ++Result.RemedyTexts;
                RemedyWriter.Add(FragId, Planned.Remedy, Planned.Abbreviation);
            } else {
                // If the first id is 100001, the ids up to 1048575 leave room for 948575 chapters.
                if (NextChapterId > LastChapterId)
                    throw EMMError(
                        QCoreApplication::translate("PackageBuilder", "Too many chapters for one package (at most %1).")
                            .arg(LastChapterId - FirstChapterId + 1));
                FragId = NextChapterId++;
                ++Result.Chapters;
                // Chapters are numbered from 1 in book order: the first chapter id gives 1, the
                // next gives 2. Remedy texts get no order row here.
                Writer.AddFragmentOrder(LibId, FragId, FragId - FirstChapterId + 1);
                if (!ARequest.AddRemedies)
                    Result.Unmatched << Planned.Title;
            }
            // The first text that claims a link key keeps it; a later text with the same key does
            // not redirect the link.
            for (const QString& Key : Document.LinkKeys)
                if (!LinkTargets.contains(Key))
                    LinkTargets.insert(Key, QStringLiteral("%1;%2;%3").arg(OwnPackageLinkMMId).arg(LibId).arg(FragId));
            // A dry run leaves Pending empty, so the storing loop below has nothing to do, while
            // the counts and Result.Texts are filled as in a real build.
            if (!ARequest.DryRun)
                Pending.append({FragId, I});
            Result.Texts.append({Planned.File, Planned.Title, FragId, FragId < FirstChapterId, Planned.Remedy,
                                 Planned.Abbreviation, Planned.Rule});
        }
        for (const TPendingText& Text : Pending) {
            const TSourceText& Document = Book.Texts[Text.Text];
            // Links are pointed to their targets before the marker pass, which receives the
            // finished HTML together with the ids it is stored under.
            Writer.AddFragment(LibId, Text.FragId, Document.Title,
                               MarkImportedText(Lists, PointSourceLinks(Document.Html, LinkTargets).toUtf8(), LibId, Text.FragId));
        }
        // Both counters are raised in a dry run too, so an empty result is an error in either
        // mode.
        if (Result.RemedyTexts + Result.Chapters == 0)
            throw EFileError(
                QCoreApplication::translate("PackageBuilder", "No usable text file was found; nothing was written."));
        AUI.ProgressSet(100);
        // The storing loop does not ask for a cancel, so one made meanwhile is noticed here. This
        // is the last check; after the commit the build runs to its end.
        if (AUI.ProgressCancelled())
            throw EBuildCancelled(QCoreApplication::translate(
                "PackageBuilder", "Building the package was cancelled; nothing was written."));
        Result.AddedRemedies = Planner.AddedRemedies();
        Transaction.Commit();
        // Closed here so that the file is complete before it is synced and renamed.
        Package.Close();
    } catch (const EDatabaseError& E) {
        // SQLite names neither the file nor, for a full disk, the system's words.
        throw EFileError(
            QCoreApplication::translate("PackageBuilder", "Cannot write file \"%1\": %2").arg(OutFile, E.Message()));
    }
    if (ARequest.DryRun)
        return Result;
    SyncFile(Temporary);
    // A generated key exists nowhere else: it is kept before the package exists under its
    // name, so a key that cannot be stored leaves no package that nothing opens.
    if (ARequest.Passphrase.isEmpty()) {
        TKeyStore Keys;
        Keys.Load(AAppPath);
        Keys.StorePackageKey(Temporary, Result.Passphrase);
    }

    // The remedies are stored before the rename, so the package does not appear under its name
    // with remedies that base.db3 lacks. They are recorded under OutFile, as the temporary name is
    // about to vanish.
    if (!Result.AddedRemedies.isEmpty())
        AddRemediesToBase(AAppPath, OutFile, Result.AddedRemedies);
    if (std::rename(QFile::encodeName(Temporary).constData(), QFile::encodeName(OutFile).constData()) != 0) {
        // Saved before the remedies are removed, since the database calls there may change errno.
        const QString Reason = QString::fromLocal8Bit(std::strerror(errno));
        RemoveRemediesFromBase(AAppPath, Result.AddedRemedies);
        throw EFileError(
            QCoreApplication::translate("PackageBuilder", "Cannot write file \"%1\": %2").arg(OutFile, Reason));
    }
    // From here on the file belongs to the caller under its final name, and the guard has nothing
    // left to remove.
    TemporaryGuard.Keep();
    return Result;
}
