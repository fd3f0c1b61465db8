/*
 * Decides which folder the program works from and fills in whatever a per-user folder lacks.
 * OpenApplicationFolder takes a named folder first, then the program's own folder if it holds a
 * configuration, then the per-user one. Only the per-user folder is created, seeded from the
 * shared data and given its databases, in that order, so a shipped file is kept and not generated
 * again. Copies and databases are built under a ".tmp" name and renamed when complete, because
 * later starts skip a file that already exists.
 */
#include "app/AppFolder.h"

#include "core/ConfigStore.h"
#include "core/Errors.h"
#include "core/FileWriter.h"
#include "core/KeyStore.h"
#include "core/SQLiteDatabase.h"
#include "packages/PackageSchema.h"
#include "packages/RemedyCatalogue.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString CleanFolder(const QString& APath)
{
    return QDir::cleanPath(QFileInfo(APath).absoluteFilePath());
}

// The shipped start of a new folder's key file (the word-list password).
constexpr const char* DefaultKeyFileName = "mmkeys.default";

bool HoldsConfig(const QString& AFolder)
{
    // isFile is false for a missing path and for a folder of that name, so neither makes a folder
    // count as configured.
    return QFileInfo(AFolder + QLatin1Char('/') + QLatin1String(TConfigStore::FileName)).isFile();
}

}  // namespace

QString PerUserApplicationFolder()
{
    // GenericDataLocation is $XDG_DATA_HOME, or ~/.local/share when that is unset or empty.
    return CleanFolder(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                       QStringLiteral("/lexora"));
}

QString SharedDataFolder()
{
    const QString ProgramFolder = QCoreApplication::applicationDirPath();
    // The build-time relative path is tried before share/lexora beside the program; the first that
    // is a folder wins. The macro must expand to a string literal, since it is joined to its
    // neighbours at compile time.
    for (const QString& Candidate : {ProgramFolder + QStringLiteral("/" LEXORA_DATA_FROM_BIN "/lexora"),
                                     ProgramFolder + QStringLiteral("/share/lexora")}) {
        if (QFileInfo(Candidate).isDir())
            return CleanFolder(Candidate);
    }
    return QString();
}

QString CatalogueFolder()
{
    const QString Shared = SharedDataFolder();
    // An empty shared folder has to stay empty here; appending to it would give a path at the root
    // of the file system.
    return Shared.isEmpty() ? QString() : Shared + QLatin1Char('/') + QLatin1String(CatalogueFolderName);
}

// Copies only what ATarget lacks, so it can run at every start: files the user changed stay as
// they are, and files the user deleted come back.
void SeedFolder(const QString& ASource, const QString& ATarget)
{
    const QDir Source(ASource);
    QDirIterator It(ASource, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (It.hasNext()) {
        const QString From = It.next();
        // The catalogue is used from the shared folder, where CatalogueFolder points. The trailing
        // slash keeps a file whose name merely begins the same way from being skipped.
        if (Source.relativeFilePath(From).startsWith(QLatin1String(CatalogueFolderName) + QLatin1Char('/')))
            continue;
        QString To = ATarget + QLatin1Char('/') + Source.relativeFilePath(From);
        // The whole relative path is compared, so only a key file at the top of ASource is
        // renamed; one in a subfolder is copied under its own name.
        const bool KeyFile = Source.relativeFilePath(From) == QLatin1String(DefaultKeyFileName);
        if (KeyFile)
            To = ATarget + QLatin1Char('/') + QLatin1String(TKeyStore::FileName);
        // Tested after the key file's renaming: the shipped name never appears in the target, so
        // testing that name would replace the user's keys at each start.
        if (QFileInfo::exists(To))
            continue;
        if (KeyFile) {
            // The keys belong to the user alone from the first byte on.
            QFile Shipped(From);
            if (!Shipped.open(QIODevice::ReadOnly))
                throw EFileError(QCoreApplication::translate("AppFolder", "Cannot read \"%1\": %2")
                                     .arg(From, Shipped.errorString()));
            TFileWriter::WriteFile(To, Shipped.readAll(), TFileWriter::TAccess::Private);
            continue;
        }
        if (!QDir().mkpath(QFileInfo(To).path()))
            throw EFileError(
                QCoreApplication::translate("AppFolder", "Cannot create the folder \"%1\".").arg(QFileInfo(To).path()));
        // The temporary file lies beside its target, so the rename stays within one folder.
        // QFile::copy refuses an existing target, hence a leftover from an interrupted run is
        // removed first.
        const QString Temp = To + QStringLiteral(".tmp");
        QFile::remove(Temp);
        if (!QFile::copy(From, Temp) || !QFile::rename(Temp, To)) {
            QFile::remove(Temp);
            throw EFileError(QCoreApplication::translate("AppFolder", "Cannot copy \"%1\" to \"%2\".").arg(From, To));
        }
        // Shipped files are read-only; the copy belongs to the user.
        QFile::setPermissions(To, QFile::permissions(To) | QFileDevice::WriteOwner);
    }
}

// These values reach a folder only when its configuration is first created; changing one here
// leaves existing configurations alone.
TMMProgramOptionsItem DefaultProgramOptions()
{
    TMMProgramOptionsItem Item;
    Item.RunMaximized = false;
    Item.AutoSuggest = true;
    Item.MMTabSheetFontSize = 9;
    Item.MMListFontSize = 10;
    Item.MMNormalFontSize = 11;
    Item.MMHeadingFontSize = 14;
    Item.MaxSRTabSheetCount = 20;
    Item.MaxSRHistoryCount = 25;
    Item.DefaultNearSearchValue = 5;
    Item.MMDisplayType = 0;
    Item.MMDisplayZoomValue = 100;
    Item.MMSearchFirstUpper = true;
    Item.MMSearchType = 0;
    Item.MMSynonyms1 = true;
    Item.MMSynonyms2 = true;
    Item.MMSearchShowHeadings = true;
    Item.MMSearchSortByRemedy = true;
    return Item;
}

void CreateConfigDatabase(const QString& AFileName, const TMMProgramOptionsItem& AOptions,
                          const QList<TMMPackRow>& APackages)
{
    const QString Temp = AFileName + QStringLiteral(".tmp");
    QFile::remove(Temp);
    try {
        TSQLiteDatabase Database;
        Database.Open(Temp, QByteArray(), true);
        // Tables, options and package rows are committed together. Declared after Database, the
        // transaction is destroyed before it, also when an exception leaves the block.
        TSQLiteTransaction Transaction(Database);
        CreateConfigTables(Database);
        InsertOptionRows(Database, ProgramOptionRows(AOptions));
        InsertPackageRows(Database, QStringLiteral("MMPacks"), APackages);
        // The backup table starts with the same rows as MMPacks.
        InsertPackageRows(Database, QStringLiteral("MMPacks_Backup"), APackages);
        Transaction.Commit();
    } catch (const EMMError& E) {
        QFile::remove(Temp);
        // SQLite would take a leftover journal of this name as belonging to the next database
        // created under it.
        QFile::remove(Temp + QStringLiteral("-journal"));
        throw EFileError(
            QCoreApplication::translate("AppFolder", "Cannot create \"%1\": %2").arg(AFileName, E.Message()));
    }
    // QFile::rename does not overwrite, so an existing AFileName ends in the error below and keeps
    // its content.
    if (!QFile::rename(Temp, AFileName)) {
        QFile::remove(Temp);
        throw EFileError(QCoreApplication::translate("AppFolder", "Cannot create \"%1\".").arg(AFileName));
    }
}

TAppFolder OpenApplicationFolder(const QString& AHomeOption)
{
    QString Named = AHomeOption;
    if (Named.isEmpty())
        Named = qEnvironmentVariable("LEXORA_HOME");
    // A named folder is returned as given, only made absolute: nothing is created, seeded or
    // checked in it. The option beats LEXORA_HOME, and an empty value of either counts as not set.
    if (!Named.isEmpty())
        return {CleanFolder(Named), TAppFolderKind::Named};

    const QString ProgramFolder = CleanFolder(QCoreApplication::applicationDirPath());
    if (HoldsConfig(ProgramFolder))
        return {ProgramFolder, TAppFolderKind::Portable};

    const QString Folder = PerUserApplicationFolder();
    // mkpath also succeeds on an existing folder, so owner-only access is set again at each start,
    // before anything is written into it.
    if (!QDir().mkpath(Folder) || !QFile::setPermissions(Folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) || !QFileInfo(Folder).isWritable())
        throw EFileError(
            QCoreApplication::translate("AppFolder", "The folder \"%1\" cannot be created or written.").arg(Folder));
    const QString Shared = SharedDataFolder();
    if (!Shared.isEmpty())
        SeedFolder(Shared, Folder);
    // A package needs the remedy table beside it: a new folder's holds the shipped catalogue.
    if (!QFileInfo::exists(Folder + QStringLiteral("/base.db3")))
        CreateBaseDatabase(Folder + QStringLiteral("/base.db3"));
    if (!HoldsConfig(Folder))
        CreateConfigDatabase(Folder + QLatin1Char('/') + QLatin1String(TConfigStore::FileName), DefaultProgramOptions());
    return {Folder, TAppFolderKind::PerUser};
}

void CreateBaseDatabase(const QString& AFileName)
{
    const QString Temp = AFileName + QStringLiteral(".tmp");
    QFile::remove(Temp);
    try {
        TSQLiteDatabase Database;
        Database.Open(Temp, QByteArray(), true);
        TSQLiteTransaction Transaction(Database);
        CreateBaseTables(Database);
        CreateRemedyAliasTable(Database);
        WriteRemedies(Database, ShippedRemedyCatalogue());
        Transaction.Commit();
    } catch (const EMMError& E) {
        QFile::remove(Temp);
        throw EFileError(
            QCoreApplication::translate("AppFolder", "Cannot create \"%1\": %2").arg(AFileName, E.Message()));
    }
    if (!QFile::rename(Temp, AFileName)) {
        QFile::remove(Temp);
        throw EFileError(QCoreApplication::translate("AppFolder", "Cannot create \"%1\".").arg(AFileName));
    }
}

// Looks at MMPacks alone; rows in the backup table do not count.
bool InstallationHasPackages(TConfigStore& AConfig)
{
    TSQLiteQuery Query(AConfig.ConfigDatabase(), QStringLiteral("SELECT COUNT(*) FROM MMPacks"));
    return Query.Next() && Query.AsInt(0) > 0;
}
