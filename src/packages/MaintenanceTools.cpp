/*
 * Rewrites fragments of the main package and reports words that look misspelled. An import takes
 * each HTML file through name parsing, markup and storing in turn, so the text written back to the
 * file is also the one stored under the two numbers in its name. Reprocessing sends stored texts
 * through the marker pass again and touches no files. The report compares the words of one list
 * with each other, so the list and its counters have to match.
 */
#include "packages/MaintenanceTools.h"

#include "core/EditDistance.h"
#include "core/Errors.h"
#include "core/SQLiteDatabase.h"
#include "core/WholeFile.h"
#include "packages/PackageCatalog.h"
#include "text/FragmentScan.h"
#include "text/StoredTextMarking.h"
#include "text/TextLists.h"
#include "text/WordIndex.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

namespace {

// Both tools that write to the package call this first, so without a connection they stop before a
// file is rewritten or a text is read.
TSQLiteDatabase& MainPackage(TPackageCatalog& ACatalog)
{
    if (!ACatalog.IsConnected())
        throw EMMError(QCoreApplication::translate("MaintenanceTools", "The main MM package is not connected."));
    return ACatalog.Database();
}

// Runs both markup passes over an import file and writes it back in place (atomically);
// returns the bytes written.
QByteArray RewriteImportFile(TTextLists& ALists, const QString& APath, const TImportFileName& AName)
{
    const QByteArray Result = MarkImportedText(ALists, LoadUTF8StrFromFile(APath), AName.LibId, AName.FragId);
    SaveUTF8StrToFile(APath, Result);
    return Result;
}

void StoreImportedFragment(TSQLiteDatabase& ADatabase, const TImportFileName& AName, const QByteArray& AText)
{
    // One transaction per file: a failure never leaves the fragment deleted but not stored.
    TSQLiteTransaction Transaction(ADatabase);
    // The old rows go first, so importing the same file twice leaves one fragment. For a new
    // fragment the deletes match no row, which is no error.
    for (const char* Sql : {"DELETE FROM LibText WHERE FragId=? AND LibId=?", "DELETE FROM LibData WHERE FragId=? AND LibId=?"}) {
        TSQLiteQuery Delete(ADatabase, QLatin1String(Sql));
        Delete.BindInt(1, AName.FragId);
        Delete.BindInt(2, AName.LibId);
        Delete.Execute();
    }
    // The inserts name no columns, so the values have to be bound in the column order of LibData
    // and LibText.
    TSQLiteQuery Data(ADatabase, QStringLiteral("INSERT INTO LibData VALUES (?,?,?)"));
    Data.BindInt(1, AName.FragId);
    Data.BindInt(2, AName.LibId);
    Data.BindText(3, AName.Title);
    Data.Execute();
    TSQLiteQuery Text(ADatabase, QStringLiteral("INSERT INTO LibText VALUES (?,?,?)"));
    Text.BindInt(1, AName.FragId);
    Text.BindInt(2, AName.LibId);
    Text.BindBlob(3, AText);
    Text.Execute();
    Transaction.Commit();
}

}  // namespace

TImportFileName ParseImportFileName(const QString& AFileName)
{
    const QString Name = QFileInfo(AFileName).fileName();
    QString Digits;
    QString Numbers[2];
    int Found = 0;
    int Pos = Name.size() - 1;
    // For "Sulphur_158_42.htm" the scan skips the letters and the dot, gathers "42" up to the
    // first "_" and "158" up to the next. Digits are prepended because the last one arrives first.
    // The --Pos step still runs after the second "_", which leaves Pos at 6, the last character of
    // "Sulphur".
    for (; Pos >= 0 && Found < 2; --Pos) {
        const QChar Char = Name.at(Pos);
        if (Char.unicode() >= u'0' && Char.unicode() <= u'9')
            Digits.prepend(Char);
        else if (Char == QLatin1Char('_')) {
            Numbers[Found++] = Digits;
            Digits.clear();
        }
    }
    TImportFileName Result;
    bool FragOk = false;
    bool LibOk = false;
    if (Found == 2) {
        Result.FragId = Numbers[0].toInt(&FragOk);
        Result.LibId = Numbers[1].toInt(&LibOk);
    }
    // toInt also reports failure for an empty string or a number too large for an int, so
    // "Sulphur__42.htm" is refused like a name with too few "_".
    if (!FragOk || !LibOk)
        throw EConvertError(
            QCoreApplication::translate("MaintenanceTools",
                                        "The import file name \"%1\" does not end with \"_<LibId>_<FragId>\".")
                .arg(Name));
    // Pos + 1 is the "_" before the LibId.
    Result.Title = Name.left(Pos + 1);
    const int Hash = Result.Title.indexOf(QLatin1Char('#'));
    if (Hash >= 0)
        Result.Title = Result.Title.mid(Hash + 1);
    return Result;
}

QString ImportFolder(const QString& AAppPath)
{
    return AAppPath + QStringLiteral("/Export");
}

QList<TImportedFile> ImportRemediesFromHTML(TPackageCatalog& ACatalog, TTextLists& ATextLists, const QString& AAppPath,
                                            const std::function<void(const TImportedFile&)>& AOnImported)
{
    TSQLiteDatabase& Database = MainPackage(ACatalog);
    const QDir Folder(ImportFolder(AAppPath));
    // Name order, so that which files an error leaves imported does not depend on the
    // file system.
    const QStringList Files = Folder.entryList({QStringLiteral("*.htm*")}, QDir::Files, QDir::Name);
    QList<TImportedFile> Imported;
    for (const QString& FileName : Files) {
        // The name is parsed before the file is touched, so a file whose name is refused keeps its
        // contents.
        const TImportFileName Name = ParseImportFileName(FileName);
        const QByteArray Text = RewriteImportFile(ATextLists, Folder.filePath(FileName), Name);
        StoreImportedFragment(Database, Name, Text);
        Imported.append({FileName, Name});
        // The fragment is already committed here, so an exception thrown by the callback ends the
        // import but does not undo this file.
        if (AOnImported)
            AOnImported(Imported.last());
    }
    return Imported;
}

int ReprocessMMTexts(TPackageCatalog& ACatalog, TTextLists& ATextLists, int32_t ALibId)
{
    TSQLiteDatabase& Database = MainPackage(ACatalog);
    struct TStoredText {
        int32_t FragId;
        QString Text;
    };
    // All texts are read before the first update, so the updates never disturb the query.
    std::vector<TStoredText> Texts;
    {
        TSQLiteQuery Query(Database, QStringLiteral("SELECT FragId, FragText FROM LibText WHERE LibId = ?"));
        Query.BindInt(1, ALibId);
        while (Query.Next())
            Texts.push_back({static_cast<int32_t>(Query.AsInt(0)), QString::fromUtf8(Query.AsBlob(1))});
    }
    TSQLiteTransaction Transaction(Database);
    TSQLiteQuery Update(Database, QStringLiteral("UPDATE LibText SET FragText=? WHERE LibId=? AND FragId=?"));
    for (TStoredText& Stored : Texts) {
        // The pass changes Stored.Text in place, hence the non-const reference in the loop.
        ProcessFragmentText(ATextLists, ALibId, Stored.FragId, nullptr, Stored.Text);
        // One prepared statement serves all texts and has to be reset before it takes new values.
        // Its parameters run text, LibId, FragId, unlike those in StoreImportedFragment.
        Update.Reset();
        Update.BindBlob(1, Stored.Text.toUtf8());
        Update.BindInt(2, ALibId);
        Update.BindInt(3, Stored.FragId);
        Update.Execute();
    }
    Transaction.Commit();
    return static_cast<int>(Texts.size());
}

// Each rare word is compared only with its own group, not with the whole list, which saves most of
// the costly distance computations. Pairs come out in list order of W, then of V, and a W with
// several matches is reported once for each.
QString SuspectedMisspellingsReport(const TSortStringList& AWordList, const TIntList& ACounter)
{
    const int Count = AWordList.Count();
    std::vector<qint64> Occurrences(static_cast<size_t>(Count));
    for (int I = 0; I < Count; ++I) {
        const intptr_t Id = AWordList.IntObject(I);
        // IDs start at 1 and the counters at 0, so ID 7 reads ACounter[6]. The whole list is
        // checked before any word is compared.
        if (Id < 1 || Id > ACounter.Count())
            throw EMMError(
                QCoreApplication::translate("MaintenanceTools",
                                            "The word counters do not match the word list (word \"%1\", ID %2); "
                                            "index the packages again.")
                    .arg(AWordList.Strings(I))
                    .arg(Id));
        Occurrences[static_cast<size_t>(I)] = ACounter[static_cast<int>(Id - 1)];
    }
    // Candidates share the first character: the words of more than 4 characters grouped by
    // it, each group in list order.
    QHash<QChar, std::vector<int>> Groups;
    // The length test also keeps at(0) away from empty words.
    for (int I = 0; I < Count; ++I)
        if (AWordList.Strings(I).size() > 4)
            Groups[AWordList.Strings(I).at(0)].push_back(I);

    const QString LineEnd = QStringLiteral("\n\r");
    QString Report;
    for (int I = 0; I < Count; ++I) {
        const QString& W = AWordList.Strings(I);
        const qint64 CountW = Occurrences[static_cast<size_t>(I)];
        if (CountW > 10 || W.size() <= 4)
            continue;
        for (int J : Groups.value(W.at(0))) {
            const QString& V = AWordList.Strings(J);
            // The cheap length test runs first, as words whose lengths differ by more than 1
            // cannot be one edit apart. W also meets itself in its group and drops out with
            // distance 0. Swapped neighbours count as one edit, so "Sulhpur" matches "Sulphur".
            if (qAbs(V.size() - W.size()) > 1 || DamerauLevenshteinDistance(W, V) != 1)
                continue;
            // count(V) / count(W) >= 100, without dividing.
            if (Occurrences[static_cast<size_t>(J)] < 100 * CountW)
                continue;
            // Pairs such as "fever" and "fevers" are one edit apart but both correct.
            if (V == W + QLatin1Char('s') || W == V + QLatin1Char('s'))
                continue;
            Report += QStringLiteral("<searchtext>") + W + QStringLiteral("</searchtext>") + LineEnd +
                      QStringLiteral("<replacetext>") + V + QStringLiteral("</replacetext>") + LineEnd;
        }
    }
    return Report;
}

QString MisspellingsReportPath(const QString& AAppPath)
{
    return AAppPath + QStringLiteral("/werrors.txt");
}

QString WriteSuspectedMisspellings(TWordIndex& AWords, TUserInterface& AUI, const QString& AAppPath)
{
    // Loading comes first because the report reads the list and its counters directly; both calls
    // pass false to mean the same list.
    AWords.EnsureWordListLoaded(false, AUI);
    AWords.UseWordList(false);
    const QString Report = SuspectedMisspellingsReport(AWords.GlobalWordListDC, AWords.GlobalWordListCounter);
    const QString Path = MisspellingsReportPath(AAppPath);
    SaveUTF8StrToFile(Path, Report.toUtf8());
    return Path;
}
