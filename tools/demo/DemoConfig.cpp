// config.db3 of the demo installation: the four tables, every option row with the window
// design's initial states, and the package rows the packages registered.
#include "DemoParts.h"

#include "app/ConfigStore.h"
#include "app/ProgramOptions.h"
#include "core/SQLiteDatabase.h"

#include <QFile>

namespace {

TMMProgramOptionsItem DesignOptions()
{
    TMMProgramOptionsItem Item;
    Item.RunMaximized = false;
    Item.AutoSuggest = true;
    Item.MMNormalFontName = QStringLiteral("DejaVu Serif");
    Item.MMHeadingFontName = QStringLiteral("DejaVu Sans");
    Item.MMListFontName = QStringLiteral("DejaVu Sans");
    Item.MMTabSheetFontName = QStringLiteral("DejaVu Sans");
    Item.MMTabSheetFontSize = 9;
    Item.MMListFontSize = 10;
    Item.MMNormalFontSize = 11;
    Item.MMHeadingFontSize = 14;
    Item.MaxSRTabSheetCount = 20;
    Item.MaxSRHistoryCount = 25;
    Item.DefaultNearSearchValue = 5;
    Item.MMDisplayType = 0;
    Item.MMDisplayZoomValue = 100;
    Item.MMSearchAllUpper = false;
    Item.MMSearchFirstUpper = true;
    Item.MMSearchType = 0;
    Item.MMSynonyms1 = true;
    Item.MMSynonyms2 = true;
    Item.MMSearchShowHeadings = true;
    Item.MMSearchUseDiacritics = false;
    Item.MMSearchSortByRemedy = true;
    Item.MMSearchSortAlpha = false;
    Item.DebugSynonyms = false;
    Item.ExportWithGrades = false;
    return Item;
}

void InsertPackages(TSQLiteDatabase& ADatabase, const QString& ATable, const QList<TDemoPackage>& APackages)
{
    TSQLiteQuery Insert(ADatabase, QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?, ?)").arg(ATable));
    for (const TDemoPackage& Package : APackages) {
        Insert.Reset();
        Insert.BindInt(1, Package.MMID);
        Insert.BindText(2, Package.MMName);
        Insert.BindText(3, Package.MMPath);
        Insert.BindInt(4, Package.MMCompiled);
        Insert.Execute();
    }
}

} // namespace

void CreateConfig(TDemoContext& AContext)
{
    // Built under a temporary name and renamed at the end: a folder holds config.db3 only
    // when it is complete.
    const QString Target = AContext.FilePath(QLatin1String(TConfigStore::FileName));
    const QString Temp = Target + QStringLiteral(".tmp");
    QFile::remove(Temp);
    try {
        TSQLiteDatabase Database;
        Database.Open(Temp, QByteArray(), true);
        TSQLiteTransaction Transaction(Database);
        Database.Exec(QStringLiteral(
            "CREATE TABLE Options (PropertyName TEXT, ValueStr TEXT);"
            "CREATE TABLE SearchHistory (SID INTEGER, ValueStr TEXT);"
            "CREATE TABLE MMPacks (MMID INTEGER, MMName TEXT, MMPath TEXT, MMCompiled INTEGER);"
            "CREATE TABLE MMPacks_Backup (MMID INTEGER, MMName TEXT, MMPath TEXT, MMCompiled INTEGER);"));
        const TMMProgramOptionsItem Options = DesignOptions();
        TSQLiteQuery Insert(Database, QStringLiteral("INSERT INTO Options VALUES (?, ?)"));
        for (const QString& Key : ProgramOptionKeys()) {
            Insert.Reset();
            Insert.BindText(1, Key);
            Insert.BindText(2, ProgramOptionText(Options, Key));
            Insert.Execute();
        }
        InsertPackages(Database, QStringLiteral("MMPacks"), AContext.Packages);
        InsertPackages(Database, QStringLiteral("MMPacks_Backup"), AContext.Packages);
        Transaction.Commit();
    } catch (...) {
        QFile::remove(Temp);
        QFile::remove(Temp + QStringLiteral("-journal"));
        throw;
    }
    if (!QFile::rename(Temp, Target)) {
        QFile::remove(Temp);
        throw EFileError(QStringLiteral("Cannot create \"%1\".").arg(Target));
    }
    AContext.Report << QStringLiteral("config.db3: %1 options, %2 package(s)")
                           .arg(ProgramOptionKeys().size())
                           .arg(AContext.Packages.size());
}
