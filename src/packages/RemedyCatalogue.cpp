/*
 * Reads the built-in remedy catalogue and keeps remedies and their aliases in base.db3. The
 * catalogue is parsed once from a resource, and WithCatalogueAliases uses it to widen a list of
 * installed remedies in memory, without writing to the database. The alias table is optional:
 * writing creates it when the first alias turns up, while reading and deleting check for it and do
 * without it.
 */
#include "packages/RemedyCatalogue.h"

#include "core/Errors.h"
#include "core/SQLiteDatabase.h"
#include "packages/PackageSchema.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <memory>

namespace {

constexpr const char* AliasTable = "RemedyAliases";

}  // namespace

// Outside any namespace: Q_INIT_RESOURCE names a global function.
static void LoadCatalogueResource()
{
    // Qt needs this when a resource is linked in from a static library, where the linker may drop
    // its initialiser. It has to run before the resource path is opened.
    Q_INIT_RESOURCE(remedies);
}

// Each line holds five tab-separated fields: id, name, abbreviation, polychrest flag and aliases
// parted by semicolons. The fourth tab is required even without aliases. One damaged line raises
// an error for the whole catalogue, so a caller never gets part of it.
QList<TRemedyEntry> ParseRemedyCatalogue(const QByteArray& AText, const QString& ASource)
{
    QList<TRemedyEntry> Remedies;
    QSet<int32_t> Ids;
    int LineNumber = 0;
    for (const QByteArray& Line : AText.split('\n')) {
        // Counted before blank lines and comments are skipped, so the error names the line as an
        // editor shows it.
        ++LineNumber;
        if (Line.trimmed().isEmpty() || Line.startsWith('#'))
            continue;
        const QStringList Fields = QString::fromUtf8(Line).split(QLatin1Char('\t'));
        bool Number = false;
        const int32_t RemId = Fields.value(0).toInt(&Number);
        // The field count is tested first, which keeps at(1) from reading past the end of a short
        // line. Ids must be positive and unique.
        if (Fields.size() != 5 || !Number || RemId <= 0 || Ids.contains(RemId) || Fields.at(1).trimmed().isEmpty())
            throw EFileError(
                QCoreApplication::translate("RemedyCatalogue", "The remedy catalogue \"%1\" is damaged at line %2.")
                    .arg(ASource)
                    .arg(LineNumber));
        Ids.insert(RemId);
        TRemedyEntry Remedy{RemId, Fields.at(1), Fields.at(2), {}, Fields.at(3) == QLatin1String("1")};
        for (const QString& Alias : Fields.at(4).split(QLatin1Char(';'), Qt::SkipEmptyParts))
            Remedy.Aliases << Alias;
        Remedies.append(Remedy);
    }
    return Remedies;
}

const QList<TRemedyEntry>& ShippedRemedyCatalogue()
{
    // Initialised on the first call. If reading or parsing throws, the static stays uninitialised
    // and the next call tries again.
    static const QList<TRemedyEntry> Catalogue = [] {
        LoadCatalogueResource();
        QFile File(QStringLiteral(":/remedies/remedies.tsv"));
        if (!File.open(QIODevice::ReadOnly))
            throw EFileError(
                QCoreApplication::translate("RemedyCatalogue", "The built-in remedy catalogue cannot be read."));
        return ParseRemedyCatalogue(File.readAll(), QStringLiteral("remedies.tsv"));
    }();
    return Catalogue;
}

void CreateRemedyAliasTable(TSQLiteDatabase& ABase)
{
    // Fails if the table exists, so callers check for it first.
    ABase.Exec(QStringLiteral("CREATE TABLE %1 (RemId INTEGER NOT NULL, Alias TEXT NOT NULL);"
                              "CREATE INDEX RemedyAliasesRemId ON %1 (RemId);")
                   .arg(QLatin1String(AliasTable)));
}

void WriteRemedies(TSQLiteDatabase& ABase, const QList<TRemedyEntry>& ARemedies)
{
    // The Remedies table must exist already. A remedy with two aliases becomes one row there and
    // two in the alias table.
    TRemedyRowWriter Remedies(ABase);
    // Prepared only when there are aliases: a publisher's base.db3 has no alias table.
    std::unique_ptr<TSQLiteQuery> Alias;
    for (const TRemedyEntry& Remedy : ARemedies) {
        Remedies.AddRemedy(Remedy.RemId, Remedy.Name, Remedy.Abbreviation,
                           Remedy.Polychrest ? QStringLiteral("1") : QStringLiteral("0"));
        for (const QString& Text : Remedy.Aliases) {
            if (!Alias) {
                if (!SQLiteTableExists(ABase, QLatin1String(AliasTable)))
                    CreateRemedyAliasTable(ABase);
                Alias = std::make_unique<TSQLiteQuery>(ABase, QStringLiteral("INSERT INTO %1 VALUES (?, ?)").arg(QLatin1String(AliasTable)));
            }
            // SQLite refuses new bindings on a statement that has been stepped and not reset.
            // Parameters count from 1, while result columns count from 0.
            Alias->Reset();
            Alias->BindInt(1, Remedy.RemId);
            Alias->BindText(2, Text);
            Alias->Execute();
        }
    }
}

QHash<int32_t, QStringList> ReadRemedyAliases(TSQLiteDatabase& ABase)
{
    QHash<int32_t, QStringList> Aliases;
    if (!SQLiteTableExists(ABase, QLatin1String(AliasTable)))
        return Aliases;
    // Ordering by rowid returns a remedy's aliases in the order they were written.
    TSQLiteQuery Query(ABase, QStringLiteral("SELECT RemId, Alias FROM %1 ORDER BY rowid").arg(QLatin1String(AliasTable)));
    while (Query.Next())
        Aliases[static_cast<int32_t>(Query.AsInt(0))] << Query.AsText(1);
    return Aliases;
}

void DeleteRemedyRows(TSQLiteDatabase& ABase, int32_t ARemId)
{
    TSQLiteQuery Remedy(ABase, QStringLiteral("DELETE FROM Remedies WHERE RemId=?"));
    Remedy.BindInt(1, ARemId);
    Remedy.Execute();
    // Preparing a DELETE on a missing table would raise an error, so a base without aliases ends
    // here. An id that has no rows is no error.
    if (!SQLiteTableExists(ABase, QLatin1String(AliasTable)))
        return;
    TSQLiteQuery Aliases(ABase, QStringLiteral("DELETE FROM %1 WHERE RemId=?").arg(QLatin1String(AliasTable)));
    Aliases.BindInt(1, ARemId);
    Aliases.Execute();
}

QList<TRemedyEntry> ReadInstalledRemedies(const QString& AAppPath)
{
    const QString BaseFile = AAppPath + QStringLiteral("/base.db3");
    // No base.db3 means no installed remedies, which is an empty list rather than an error.
    if (!QFileInfo::exists(BaseFile))
        return {};
    TSQLiteDatabase Base;
    try {
        Base.Open(BaseFile);
    } catch (const EDatabaseError& E) {
        throw EFileError(
            QCoreApplication::translate("RemedyCatalogue", "Cannot read \"%1\": %2").arg(BaseFile, E.Message()));
    }
    return WithCatalogueAliases(ReadRemedies(Base));
}

QList<TRemedyEntry> WithCatalogueAliases(QList<TRemedyEntry> ARemedies)
{
    const QList<TRemedyEntry>& Catalogue = ShippedRemedyCatalogue();
    QHash<QString, qsizetype> ByKey;  // a catalogue name or alias -> its remedy
    for (qsizetype I = 0; I < Catalogue.size(); ++I) {
        // Insert replaces an earlier entry, so when two remedies share a key the later one in the
        // catalogue keeps it.
        ByKey.insert(RemedyMatchKey(Catalogue[I].Name), I);
        for (const QString& Alias : Catalogue[I].Aliases)
            ByKey.insert(RemedyMatchKey(Alias), I);
    }
    for (TRemedyEntry& Remedy : ARemedies) {
        // Only the installed name is looked up; RemId plays no part, so the two numberings need
        // not agree.
        const auto It = ByKey.constFind(RemedyMatchKey(Remedy.Name));
        if (It == ByKey.constEnd())
            continue;
        const TRemedyEntry& Known = Catalogue[It.value()];
        // The catalogue name is added too, since the match may have come through an alias: if the
        // catalogue lists "Aconitum napellus" with the alias "Aconite", an installed "Aconite"
        // gains both.
        Remedy.Aliases << Known.Name << Known.Aliases;
    }
    return ARemedies;
}
