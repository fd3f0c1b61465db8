#pragma once
// Fixtures of the indexer and excluded-word tests: fragment texts written as sentences, an
// engine over a written test installation, and readers of what a run leaves behind.
#include "app/LexoraEngine.h"
#include "core/SQLiteDatabase.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"

#include <QFile>
#include <QMap>
#include <memory>

// An HTML fragment text with one paragraph per argument.
inline QByteArray Html(std::initializer_list<const char*> AParagraphs)
{
    QByteArray Text = "<html><head><title>t</title></head><body>";
    for (const char* Paragraph : AParagraphs)
        Text += QByteArray("<p>") + Paragraph + "</p>";
    return Text + "</body></html>";
}

// Package AMMId with one library and one fragment per text (FragIds 1, 2, ...).
inline TTestPackage& AddTextPackage(TTestInstallation& AInst, int AMMId, const QList<QByteArray>& ATexts)
{
    TTestPackage& Package = AInst.AddPackage(AMMId);
    Package.Libraries.append({1, QStringLiteral("Author %1").arg(AMMId), QStringLiteral("Book"), 1, AMMId});
    for (int I = 0; I < ATexts.size(); ++I)
        Package.Fragments.append({1, I + 1, QString(), ATexts[I]});
    return Package;
}

// The installation builder leaves MMPacks_Backup empty; an installed program has the same
// rows in both tables.
inline void FillPackBackup(const QString& AAppPath)
{
    TSQLiteDatabase Db;
    Db.Open(AAppPath + QStringLiteral("/config.db3"));
    if (Db.QueryInt(QStringLiteral("SELECT COUNT(*) FROM MMPacks_Backup")) == 0)
        Db.Exec(QStringLiteral("INSERT INTO MMPacks_Backup SELECT * FROM MMPacks"));
}

// An engine over an installation that is already written, connected as at start-up.
struct TIndexerRig {
    explicit TIndexerRig(const TTestInstallation& AInst) : TIndexerRig(AInst.Path()) {}
    explicit TIndexerRig(const QString& AAppPath) : Path(AAppPath)
    {
        FillPackBackup(Path);
        Engine = std::make_unique<TLexoraEngine>(Path, UI);
        Engine->Packages().ReconnectDatabases();
    }
    bool Index(int AMMId) { return Engine->Indexer().IndexMMPackage(AMMId); }
    // Word ID of a DC word in the in-memory word list, -1 when absent.
    int WordId(const QString& AWord) const
    {
        int Index = -1;
        const TSimpleSortStringList& List = Engine->WordIndex().GlobalWordListDC;
        return List.Find(AWord, Index) ? static_cast<int>(List.IntObject(Index)) : -1;
    }
    QString FilePath(const QString& AName) const { return Path + QLatin1Char('/') + AName; }

    QString Path;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
};

// MMID -> MMCompiled of a package table of config.db3.
inline QMap<int, int> CompiledFlags(const QString& AAppPath, const char* ATable)
{
    TSQLiteDatabase Db;
    Db.Open(AAppPath + QStringLiteral("/config.db3"));
    TSQLiteQuery Query(Db, QStringLiteral("SELECT MMID, MMCompiled FROM %1").arg(QLatin1String(ATable)));
    QMap<int, int> Flags;
    while (Query.Next())
        Flags.insert(static_cast<int>(Query.AsInt(0)), static_cast<int>(Query.AsInt(1)));
    return Flags;
}

inline QByteArray FileBytes(const QString& AFileName)
{
    QFile File(AFileName);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}
