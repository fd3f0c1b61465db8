/*
 * Fits the remedy texts of a package that carries its own remedy table to the remedy ids of this
 * installation. Each carried name is looked up among the remedies of base.db3; unknown ones are
 * added there, and texts whose id differs are renumbered inside the package, together with the
 * links that point to them. A table in base.db3 records which package uses which remedy and
 * whether it brought it in. When packages are no longer listed, that record decides which added
 * remedies can be removed again. Changes to the two files are ordered so that a failed package
 * commit can be undone in the base data.
 */
#include "packages/PackageRemedies.h"

#include "core/Errors.h"
#include "packages/FragmentDisplay.h"
#include "packages/PackageSchema.h"
#include "packages/PackageTextPlan.h"
#include "packages/RemedyCatalogue.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace {

constexpr const char* UseTable = "PackageRemedyUse";

QString BaseFileOf(const QString& AAppPath)
{
    return AAppPath + QStringLiteral("/base.db3");
}

// The key over remedy and package allows one row per pair, which RecordUse relies on when it
// ignores a second insert.
void CreateUseTable(TSQLiteDatabase& ABase)
{
    if (!SQLiteTableExists(ABase, QLatin1String(UseTable)))
        ABase.Exec(QStringLiteral("CREATE TABLE %1 (RemId INTEGER NOT NULL, Package TEXT NOT NULL, Added INTEGER NOT NULL,"
                                  " PRIMARY KEY (RemId, Package))")
                       .arg(QLatin1String(UseTable)));
}

// Inserting with OR IGNORE and then marking keeps an earlier Added=1: a later use of the same
// remedy without AAdded changes nothing, while AAdded raises an existing 0 to 1.
void RecordUse(TSQLiteDatabase& ABase, const QString& APackageFile, int32_t ARemId, bool AAdded)
{
    TSQLiteQuery Insert(ABase, QStringLiteral("INSERT OR IGNORE INTO %1 VALUES (?, ?, 0)").arg(QLatin1String(UseTable)));
    Insert.BindInt(1, ARemId);
    Insert.BindText(2, APackageFile);
    Insert.Execute();
    if (AAdded) {
        TSQLiteQuery Mark(ABase, QStringLiteral("UPDATE %1 SET Added=1 WHERE RemId=? AND Package=?").arg(QLatin1String(UseTable)));
        Mark.BindInt(1, ARemId);
        Mark.BindText(2, APackageFile);
        Mark.Execute();
    }
}

// In a carried row FragId is both the id of the text and the package's own id for the remedy,
// which may mean a different remedy in this installation.
struct TCarriedRemedy {
    int32_t FragId = 0;
    QString Name;
    QString Abbreviation;
};

// The rows of the package's remedy table, or why they cannot be used.
QList<TCarriedRemedy> ReadCarriedRemedies(TSQLiteDatabase& APackage, QString& AProblem)
{
    QList<TCarriedRemedy> Rows;
    try {
        // A text without a FragInfo row for its library is a remedy text; one with such a row is a
        // chapter. Only the former may be named by the remedy table.
        QSet<int32_t> RemedyTexts;
        TSQLiteQuery Texts(APackage, QStringLiteral("SELECT DISTINCT LibData.FragId FROM LibData LEFT OUTER JOIN FragInfo ON "
                                                    "LibData.FragId=FragInfo.FragId AND LibData.LibId=FragInfo.LibId "
                                                    "WHERE FragInfo.FragId IS NULL"));
        while (Texts.Next())
            RemedyTexts.insert(static_cast<int32_t>(Texts.AsInt(0)));
        TSQLiteQuery Query(APackage, QStringLiteral("SELECT FragId, RemName, RemAbb FROM %1").arg(QLatin1String(PackageRemedyTable)));
        QSet<int32_t> Ids;
        QSet<QString> Names;
        while (Query.Next()) {
            TCarriedRemedy Row{static_cast<int32_t>(Query.AsInt(0)), Query.AsText(1).trimmed(), Query.AsText(2).trimmed()};
            // Duplicates are judged by the match key, not by the spelling, since the key is what a
            // name is compared by.
            const QString Key = RemedyMatchKey(Row.Name);
            if (Key.isEmpty())
                AProblem = QCoreApplication::translate("PackageRemedies", "a remedy without a name");
            else if (Ids.contains(Row.FragId) || Names.contains(Key))
                AProblem = QCoreApplication::translate("PackageRemedies", "\"%1\" is listed twice").arg(Row.Name);
            else if (!RemedyTexts.contains(Row.FragId))
                AProblem = QCoreApplication::translate("PackageRemedies", "\"%1\" has no remedy text in the package")
                               .arg(Row.Name);
            // The first bad row rejects the whole table: a half-used one would leave some texts
            // under ids of another numbering.
            if (!AProblem.isEmpty())
                return {};
            Ids.insert(Row.FragId);
            Names.insert(Key);
            Rows.append(Row);
        }
    } catch (const EDatabaseError& E) {
        // A database error becomes a problem text instead of an exception, so the caller reports a
        // damaged table and leaves the package as it is.
        AProblem = E.Message();
        return {};
    }
    return Rows;
}

// Links between the texts of a built package ("0;LibId;FragId", see FragmentDisplay) follow
// the texts to their new ids.
void PointLinksToMovedTexts(TSQLiteDatabase& APackage, const QHash<int32_t, int32_t>& AMoved)
{
    static const QRegularExpression Link(QStringLiteral("href=\"%1;(\\d+);(\\d+)\"").arg(OwnPackageLinkMMId));
    // Searching the raw bytes first spares decoding and matching the texts that have no such link.
    const QByteArray Marker = QStringLiteral("href=\"%1;").arg(OwnPackageLinkMMId).toUtf8();
    // New texts are collected and written after the reading loop, so LibText is not changed while
    // a query is still stepping through it.
    QList<QPair<QPair<qint64, qint64>, QByteArray>> Changed;
    TSQLiteQuery Texts(APackage, QStringLiteral("SELECT LibId, FragId, FragText FROM LibText"));
    while (Texts.Next()) {
        const QByteArray Bytes = Texts.AsBlob(2);
        if (!Bytes.contains(Marker))
            continue;
        const QString Text = QString::fromUtf8(Bytes);
        QString Pointed;
        qsizetype Last = 0;
        for (QRegularExpressionMatchIterator It = Link.globalMatch(Text); It.hasNext();) {
            const QRegularExpressionMatch Match = It.next();
            const auto Target = AMoved.constFind(Match.captured(2).toInt());
            // A link to a text that did not move is skipped without advancing Last, so it is
            // copied unchanged with the next stretch of text.
            if (Target == AMoved.constEnd())
                continue;
            // With text 12 moved to 40, href="0;3;12" becomes href="0;3;40"; the library number
            // stays.
            Pointed += Text.mid(Last, Match.capturedStart() - Last) +
                       QStringLiteral("href=\"%1;%2;%3\"").arg(OwnPackageLinkMMId).arg(Match.captured(1)).arg(*Target);
            Last = Match.capturedEnd();
        }
        // Last is still 0 when no link was replaced, and such a text is not rewritten. Otherwise
        // the rest after the last replaced link is appended.
        if (Last > 0)
            Changed.append({{Texts.AsInt(0), Texts.AsInt(1)}, (Pointed + Text.mid(Last)).toUtf8()});
    }
    TSQLiteQuery Update(APackage, QStringLiteral("UPDATE LibText SET FragText=? WHERE LibId=? AND FragId=?"));
    for (const auto& [Row, Bytes] : std::as_const(Changed)) {
        Update.Reset();
        Update.BindBlob(1, Bytes);
        Update.BindInt(2, static_cast<int32_t>(Row.first));
        Update.BindInt(3, static_cast<int32_t>(Row.second));
        Update.Execute();
    }
}

// Moves the remedy texts of APackage to their new ids (old -> new; new -1: to a chapter). The
// texts move in one statement per table, with the tables' unique keys dropped meanwhile so that
// two texts may swap their ids; each text is written once. The caller holds the transaction.
void RenumberRemedyTexts(TSQLiteDatabase& APackage, const QList<QPair<int32_t, int32_t>>& AMoves)
{
    // New chapters start above every id in FragInfo and never below the first chapter id, so they
    // meet neither an existing chapter nor a remedy id.
    int32_t NextChapter = std::max<int32_t>(
        TPackageTextPlanner::FirstChapterId,
        static_cast<int32_t>(APackage.QueryInt(QStringLiteral("SELECT MAX(FragId) FROM FragInfo"))) + 1);
    int32_t NextOrder = static_cast<int32_t>(APackage.QueryInt(QStringLiteral("SELECT MAX(FragOrder) FROM FragInfo"))) + 1;
    QHash<int32_t, int32_t> Moved;  // old id -> new id, also for the links between the package's texts
    APackage.Exec(QStringLiteral("CREATE TEMP TABLE RemedyMoves (OldId INTEGER PRIMARY KEY, NewId INTEGER NOT NULL)"));
    {
        // The statements live in this block so that they are finished before the indexes and the
        // temporary table are dropped below.
        TSQLiteQuery Move(APackage, QStringLiteral("INSERT INTO temp.RemedyMoves VALUES (?, ?)"));
        // A second text of one remedy of this installation is kept as a chapter.
        TSQLiteQuery Order(APackage, QStringLiteral("INSERT INTO FragInfo SELECT ?, LibId, ? FROM LibData WHERE FragId=? AND NOT "
                                                    "EXISTS (SELECT 1 FROM FragInfo WHERE FragInfo.FragId=LibData.FragId AND "
                                                    "FragInfo.LibId=LibData.LibId)"));
        // A text that becomes a chapter loses its row in the remedy table, which would otherwise
        // still call it a remedy.
        TSQLiteQuery Forget(APackage, QStringLiteral("DELETE FROM %1 WHERE FragId=?").arg(QLatin1String(PackageRemedyTable)));
        for (const auto& [From, To] : AMoves) {
            // For example, with 5 -> 8 and 9 -> -1, text 5 takes id 8 and text 9 the next free
            // chapter id.
            const int32_t NewId = To < 0 ? NextChapter++ : To;
            Moved.insert(From, NewId);
            Move.Reset();
            Move.BindInt(1, From);
            Move.BindInt(2, NewId);
            Move.Execute();
            if (To >= 0)
                continue;
            // The FragInfo row is what makes the text a chapter. It is written under the new id
            // while the text still has the old one, one row for each library that holds the text,
            // all with the same order number.
            Order.Reset();
            Order.BindInt(1, NewId);
            Order.BindInt(2, NextOrder++);
            Order.BindInt(3, From);
            Order.Execute();
            Forget.Reset();
            Forget.BindInt(1, From);
            Forget.Execute();
        }
    }
    // One statement reads every new id from the old one. With 5 -> 8 and 8 -> 5, separate updates
    // would first bring both texts to 8 and then both to 5.
    const QString Moving = QStringLiteral(
        "UPDATE %1 SET FragId=(SELECT NewId FROM temp.RemedyMoves WHERE OldId=%1.FragId) WHERE FragId IN (SELECT OldId FROM "
        "temp.RemedyMoves)");
    // An id can be a remedy text in one library and a chapter in another; rows that have a
    // FragInfo entry under their present id stay where they are.
    const QString NotChapter = QStringLiteral(
        " AND NOT EXISTS (SELECT 1 FROM FragInfo WHERE FragInfo.FragId=%1.FragId AND FragInfo.LibId=%1.LibId)");
    APackage.Exec(QStringLiteral("DROP INDEX IF EXISTS LibDataKey; DROP INDEX IF EXISTS LibTextKey"));
    for (const QLatin1String Table : {QLatin1String("LibData"), QLatin1String("LibText")})
        APackage.Exec(Moving.arg(Table) + NotChapter.arg(Table));
    // Building the unique indexes again also checks the result: if two texts of one library ended
    // on the same id, this raises and the caller's transaction is not committed.
    APackage.Exec(QStringLiteral("CREATE UNIQUE INDEX LibDataKey ON LibData (LibId, FragId);"
                                 "CREATE UNIQUE INDEX LibTextKey ON LibText (LibId, FragId)"));
    // The remedy table's key is its row id: its rows move through negative ids.
    APackage.Exec(QStringLiteral("UPDATE %1 SET FragId=-(SELECT NewId FROM temp.RemedyMoves WHERE OldId=%1.FragId) WHERE FragId IN "
                                 "(SELECT OldId FROM temp.RemedyMoves)")
                      .arg(QLatin1String(PackageRemedyTable)));
    // Second half of the move: a row going from 5 to 8 was stored as -8 and becomes 8 here. While
    // negative, it cannot collide with a row that has yet to leave id 8.
    APackage.Exec(QStringLiteral("UPDATE %1 SET FragId=-FragId WHERE FragId<0").arg(QLatin1String(PackageRemedyTable)));
    APackage.Exec(QStringLiteral("DROP TABLE temp.RemedyMoves"));
    PointLinksToMovedTexts(APackage, Moved);
}

}  // namespace

void CreatePackageRemedyTable(TSQLiteDatabase& APackage)
{
    APackage.Exec(QStringLiteral("CREATE TABLE %1 (FragId INTEGER PRIMARY KEY, RemName TEXT NOT NULL, RemAbb TEXT NOT NULL)")
                      .arg(QLatin1String(PackageRemedyTable)));
}

TPackageRemedyWriter::TPackageRemedyWriter(TSQLiteDatabase& APackage)
    : FInsert(APackage, QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(QLatin1String(PackageRemedyTable)))
{
}

// One prepared statement serves all rows; it must be reset before new values can be bound to it.
void TPackageRemedyWriter::Add(int32_t AFragId, const QString& AName, const QString& AAbbreviation)
{
    FInsert.Reset();
    FInsert.BindInt(1, AFragId);
    FInsert.BindText(2, AName);
    FInsert.BindText(3, AAbbreviation);
    FInsert.Execute();
}

// Opens no transaction of its own; a caller that needs all the records or none has to hold one.
void RecordAddedRemedies(TSQLiteDatabase& ABase, const QString& APackageFile, const QList<TRemedyEntry>& ARemedies)
{
    CreateUseTable(ABase);
    for (const TRemedyEntry& Remedy : ARemedies)
        RecordUse(ABase, APackageFile, Remedy.RemId, true);
}

// Carried stays false when the package has no remedy table or a damaged one; in both cases neither
// file is changed. Otherwise the result lists the remedies added, the number of texts renumbered
// and the notices for the user.
TPackageRemedyMapping MapPackageRemedies(const QString& AAppPath, const QString& APackageFile, const QByteArray& AKey)
{
    TPackageRemedyMapping Mapping;
    TSQLiteDatabase Package;
    QList<TCarriedRemedy> Carried;
    try {
        Package.Open(APackageFile, AKey);
        if (!SQLiteTableExists(Package, QLatin1String(PackageRemedyTable)))
            return Mapping;  // a publisher's package
    } catch (const EDatabaseError& E) {
        throw EFileError(QCoreApplication::translate("PackageRemedies", "Cannot read MM package \"%1\": %2")
                             .arg(APackageFile, E.Message()));
    }
    QString Problem;
    Carried = ReadCarriedRemedies(Package, Problem);
    if (!Problem.isEmpty()) {
        Mapping.Notices << QCoreApplication::translate(
                               "PackageRemedies",
                               "The remedy table %1 of \"%2\" is damaged (%3); its texts keep the "
                               "remedy ids they have, as in a publisher's package.")
                               .arg(QLatin1String(PackageRemedyTable), APackageFile, Problem);
        return Mapping;
    }
    Mapping.Carried = true;

    const QString BaseFile = BaseFileOf(AAppPath);
    TSQLiteDatabase Base;
    QList<QPair<int32_t, int32_t>> Moves;
    QList<QPair<int32_t, bool>> Uses;  // RemId, added for this package
    try {
        const bool Create = !QFileInfo::exists(BaseFile);
        Base.Open(BaseFile, QByteArray(), Create);
        if (Create)
            CreateBaseTables(Base);
        TRemedyMatcher Matcher(WithCatalogueAliases(ReadRemedies(Base)));
        // Remembers which carried name took a remedy first, so that a second name for the same
        // remedy is noticed below.
        QHash<int32_t, QString> Mapped;  // RemId -> the carried name that took it
        for (const TCarriedRemedy& Row : Carried) {
            int32_t RemId = Matcher.FindByName(Row.Name);
            if (RemId < 0) {
                // The new id follows the highest one in use. The package's abbreviation is kept
                // only if it is not empty and does not already name another remedy here; otherwise
                // a free one is made from the name.
                const TRemedyEntry Remedy{Matcher.HighestRemId() + 1, Row.Name,
                                          !Row.Abbreviation.isEmpty() && !Matcher.Names(Row.Abbreviation)
                                              ? Row.Abbreviation
                                              : Matcher.FreeAbbreviation(Row.Name),
                                          {},
                                          false};
                // Remedy ids must stay below the first chapter id, because both number the same
                // FragId column.
                if (Remedy.RemId >= TPackageTextPlanner::FirstChapterId)
                    throw EMMError(
                        QCoreApplication::translate("PackageRemedies", "No remedy id is left in \"%1\" for \"%2\".")
                            .arg(BaseFile, Row.Name));
                // Added to the matcher at once, so later rows see it: with 40 as the highest id,
                // two unknown remedies become 41 and 42, and the second cannot take the first
                // one's abbreviation.
                Matcher.Add(Remedy);
                Mapping.Added.append(Remedy);
                Mapping.Notices << QCoreApplication::translate(
                                       "PackageRemedies",
                                       "Remedy \"%1\" (%2) of \"%3\" was added to base.db3 as remedy %4.")
                                       .arg(Remedy.Name, Remedy.Abbreviation, QFileInfo(APackageFile).fileName())
                                       .arg(Remedy.RemId);
                RemId = Remedy.RemId;
                Uses.append({RemId, true});
            } else if (Mapped.contains(RemId)) {
                Mapping.Notices << QCoreApplication::translate(
                                       "PackageRemedies",
                                       "\"%1\" and \"%2\" of \"%3\" are one remedy here (%4); the text "
                                       "of \"%2\" is kept as a chapter.")
                                       .arg(Mapped.value(RemId), Row.Name, QFileInfo(APackageFile).fileName(),
                                            Matcher.Remedy(RemId)->Name);
                // -1 asks for a chapter id. The continue leaves the first name in Mapped, so a
                // third match is reported against it as well, and no second use is recorded.
                Moves.append({Row.FragId, -1});
                continue;
            } else {
                Uses.append({RemId, false});
            }
            Mapped.insert(RemId, Row.Name);
            // A text that already has the right id needs no move; if that holds for all of them,
            // the package's texts are not touched.
            if (RemId != Row.FragId)
                Moves.append({Row.FragId, RemId});
        }

        // The package's new ids are written first and committed last: a failure before leaves
        // both files as they were.
        TSQLiteTransaction PackageTransaction(Package);
        if (!Moves.isEmpty())
            RenumberRemedyTexts(Package, Moves);
        {
            // The base data is committed while the package's changes are still pending. Anything
            // that fails up to this commit ends both transactions without effect.
            TSQLiteTransaction Transaction(Base);
            WriteRemedies(Base, Mapping.Added);
            CreateUseTable(Base);
            for (const auto& [RemId, Added] : Uses)
                RecordUse(Base, APackageFile, RemId, Added);
            Transaction.Commit();
        }
        try {
            PackageTransaction.Commit();
        } catch (const EDatabaseError&) {
            // The remedies added for it would name no text: taken back.
            TSQLiteTransaction Undo(Base);
            for (const TRemedyEntry& Remedy : Mapping.Added)
                DeleteRemedyRows(Base, Remedy.RemId);
            // Forgets the remedies the package merely uses as well as those it added. The error is
            // then raised again and leaves the function as an EFileError.
            TSQLiteQuery Forget(Base, QStringLiteral("DELETE FROM %1 WHERE Package=?").arg(QLatin1String(UseTable)));
            Forget.BindText(1, APackageFile);
            Forget.Execute();
            Undo.Commit();
            throw;
        }
    } catch (const EDatabaseError& E) {
        throw EFileError(QCoreApplication::translate("PackageRemedies", "Cannot read or write \"%1\" or \"%2\": %3")
                             .arg(BaseFile, APackageFile, E.Message()));
    }
    // Texts turned into chapters are not counted: the moves 5 -> 8 and 9 -> -1 give 1.
    for (const auto& Move : Moves)
        Mapping.Renumbered += Move.second >= 0 ? 1 : 0;
    return Mapping;
}

// Removes the remedies that were added for packages no longer listed and that no listed package
// uses, and returns their entries. Without base.db3 or its use table there is nothing to release,
// and neither is created.
QList<TRemedyEntry> ReleaseUnusedRemedies(const QString& AAppPath, const QStringList& AListedPackages)
{
    const QString BaseFile = BaseFileOf(AAppPath);
    QList<TRemedyEntry> Removed;
    if (!QFileInfo::exists(BaseFile))
        return Removed;
    try {
        TSQLiteDatabase Base;
        Base.Open(BaseFile);
        if (!SQLiteTableExists(Base, QLatin1String(UseTable)))
            return Removed;
        // Package names are compared as exact text, so the caller must pass them in the form in
        // which they were recorded.
        const QSet<QString> Listed(AListedPackages.cbegin(), AListedPackages.cend());
        QSet<int32_t> AddedByGone;
        QSet<int32_t> StillUsed;
        QStringList Gone;
        {
            TSQLiteQuery Query(Base, QStringLiteral("SELECT RemId, Package, Added FROM %1").arg(QLatin1String(UseTable)));
            while (Query.Next()) {
                const auto RemId = static_cast<int32_t>(Query.AsInt(0));
                if (Listed.contains(Query.AsText(1))) {
                    // Use by a listed package protects the remedy, whichever package added it.
                    StillUsed.insert(RemId);
                    continue;
                }
                if (!Gone.contains(Query.AsText(1)))
                    Gone << Query.AsText(1);
                if (Query.AsInt(2) != 0)
                    AddedByGone.insert(RemId);
            }
        }
        // With every recorded package still listed, the base data is not written at all.
        if (Gone.isEmpty())
            return Removed;
        TSQLiteTransaction Transaction(Base);
        for (const TRemedyEntry& Remedy : ReadRemedies(Base)) {
            // If 41 and 42 were added for a package now gone and a listed package also uses 42,
            // only 41 is deleted. Remedies that no gone package added are passed over, even if
            // nothing uses them.
            if (!AddedByGone.contains(Remedy.RemId) || StillUsed.contains(Remedy.RemId))
                continue;
            DeleteRemedyRows(Base, Remedy.RemId);
            Removed.append(Remedy);
        }
        // The records of the gone packages are deleted in the same transaction as the remedies, so
        // a failure keeps both and a later call can decide again.
        TSQLiteQuery Forget(Base, QStringLiteral("DELETE FROM %1 WHERE Package=?").arg(QLatin1String(UseTable)));
        for (const QString& Package : Gone) {
            Forget.Reset();
            Forget.BindText(1, Package);
            Forget.Execute();
        }
        Transaction.Commit();
    } catch (const EDatabaseError& E) {
        throw EFileError(QCoreApplication::translate("PackageRemedies", "Cannot read or write \"%1\": %2")
                             .arg(BaseFile, E.Message()));
    }
    return Removed;
}
