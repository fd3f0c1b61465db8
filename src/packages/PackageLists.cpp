// The in-memory lists built from the connected packages: remedies, libraries and the
// titles of non-remedy fragments, with their look-ups.
#include "packages/PackageCatalog.h"

#include "packages/PackageCaptions.h"

#include "text/IndexFiles.h"

#include <QCoreApplication>

// The lists filled here are indexed directly by RemId, so abbreviation, long name, alphabetical
// rank and polychrest flag of a remedy share one index. Ids without a row keep an empty name and
// rank 0.
void TPackageCatalog::LoadRemedyList()
{
    // Captions() builds its snapshot from these lists, so the old one is dropped before they
    // change and the next call builds a new one.
    FCaptions.reset();
    const qint64 MaxRemId = FDatabase.QueryInt(QStringLiteral("SELECT MAX(RemId) FROM Remedies"));
    GlobalRemedyList.clear();
    GlobalRemedyLongNameList.clear();
    GlobalRemedyLongNameSortList.Clear();
    GlobalPolychrestList.clear();
    // Sized up front for the ids 0 to the maximum: a highest id of 5 gives six flags, false until
    // a row sets them.
    GlobalPolychrestList.resize(qMax<qint64>(MaxRemId, 0) + 1, false);

    TSQLiteQuery Query(FDatabase,
                       QStringLiteral("SELECT RemId, RemName, RemAbb, Poly  FROM VantBaseData.Remedies ORDER BY RemName"));
    int Rank = 0;
    while (Query.Next()) {
        ++Rank;
        const qint64 RemId = Query.AsInt(0);
        if (RemId < 0 || RemId > MaxRemId)
            throw EMMError(QCoreApplication::translate("TPackageCatalog",
                                                       "Remedy id %1 (\"%2\") in the base data is out of range.")
                               .arg(RemId)
                               .arg(Query.AsText(1)));
        // Rows arrive by name, not by id, so the three lists are padded together up to the id. A
        // first row with id 7 makes eight entries, 0 to 6 blank; a later id 3 fills its slot
        // without adding any.
        while (GlobalRemedyList.size() <= RemId) {
            GlobalRemedyList.append(QString());
            GlobalRemedyLongNameList.append(QString());
            GlobalRemedyLongNameSortList.Add(0);
        }
        GlobalRemedyList[RemId] = Query.AsText(2);
        GlobalRemedyLongNameList[RemId] = Query.AsText(1);
        GlobalRemedyLongNameSortList.SetItem(static_cast<int>(RemId), Rank);
        GlobalPolychrestList[RemId] = Query.AsText(3) == QLatin1String("1");
    }
}

void TPackageCatalog::FreeLibraryList()
{
    FCaptions.reset();
    GlobalLibrariesList.clear();
    GlobalLibrariesSortList.clear();
}

// The outer index is MMID - 1 and the inner one LibId, the same for captions and ranks. Rank
// counts on across packages, so ranks from different packages can be compared.
void TPackageCatalog::LoadLibraryList()
{
    TSQLiteQuery Query(FDatabase, BuildUnionStatement(QStringLiteral("SELECT LibId, LibAuthor, LibTitle, LibYear, "
                                                                     "LibEnabled, {MMID} AS MMID, LibOrder FROM {DB}Library"),
                                                      QStringLiteral("LibOrder")));
    FreeLibraryList();
    int Rank = 0;
    while (Query.Next()) {
        ++Rank;
        const qint64 LibId = Query.AsInt(0);
        const auto MMId = static_cast<size_t>(Query.AsInt(5));
        if (LibId < 0)
            throw EMMError(QCoreApplication::translate("TPackageCatalog", "Library id %1 of MM package %2 is negative.")
                               .arg(LibId)
                               .arg(MMId));
        // Gaps in the package numbers leave null entries: with packages 1 and 3 the second of
        // three entries is null, which the look-ups have to test for.
        while (GlobalLibrariesList.size() < MMId) {
            GlobalLibrariesList.emplace_back();
            GlobalLibrariesSortList.emplace_back();
        }
        auto& Captions = GlobalLibrariesList[MMId - 1];
        auto& Ranks = GlobalLibrariesSortList[MMId - 1];
        if (!Captions) {
            Captions = std::make_unique<TSimpleSortStringList>();
            Ranks = std::make_unique<TIntList>();
        }
        while (Captions->Count() <= LibId) {
            Captions->Add(QString());
            Ranks->Add(0);
        }
        const QString Author = Query.AsText(1).trimmed();
        const QString Caption = Author.isEmpty() ? Query.AsText(2) : Author + QStringLiteral(": ") + Query.AsText(2);
        Captions->SetString(static_cast<int>(LibId), Caption);
        // LibEnabled is kept as the caption's integer, where IsLibraryEnabled reads it.
        Captions->SetIntObject(static_cast<int>(LibId), static_cast<intptr_t>(Query.AsInt(4)));
        Ranks->SetItem(static_cast<int>(LibId), Rank);
    }
}

void TPackageCatalog::LoadFragmentTitles()
{
    FCaptions.reset();
    // Keys are appended unsorted and sorted once at the end, because Find needs them in order. The
    // title list is not sorted, so the positions stored with the keys stay right.
    GlobalLibFragIDList.SetSorted(false);
    GlobalLibFragIDList.Clear();
    GlobalLibFragIDTextList.Clear();
    TSQLiteQuery Query(FDatabase,
                       BuildUnionStatement(QStringLiteral("SELECT LibData.FragId, LibData.FragTitle, FragInfo.FragOrder, "
                                                          "{MMID} AS MMID FROM ({DB}LibData INNER JOIN {DB}FragInfo ON "
                                                          "LibData.FragId=FragInfo.FragId AND LibData.LibId=FragInfo.LibId)")));
    while (Query.Next()) {
        const qint64 FragId = Query.AsInt(0);
        const qint64 MMId = Query.AsInt(3);
        // Keys of ids outside 0..2^20-1 would collide with those of another package.
        if (FragId < 0 || FragId >= FragKeyFactor)
            throw EMMError(QCoreApplication::translate(
                               "TPackageCatalog",
                               "Fragment id %1 of MM package %2 (\"%3\") is out of range for a non-remedy text.")
                               .arg(FragId)
                               .arg(MMId)
                               .arg(Query.AsText(1)));
        // The key packs both ids: fragment 5 of package 2 becomes 5 + 2 * 2^20 = 2097157. Count()
        // is read before the title is added and is therefore that title's position; the two adds
        // must stay in this order.
        GlobalLibFragIDList.AddInt(static_cast<int32_t>(FragId + MMId * FragKeyFactor), GlobalLibFragIDTextList.Count());
        GlobalLibFragIDTextList.AddInt(Query.AsText(1), static_cast<intptr_t>(Query.AsInt(2)));
    }
    GlobalLibFragIDList.Sort();
}

std::shared_ptr<const TPackageCaptions> TPackageCatalog::Captions() const
{
    if (!FCaptions)
        FCaptions = std::make_shared<const TPackageCaptions>(*this);
    return FCaptions;
}

QString TPackageCatalog::GetFragmentTitle(int AMMId, int AFragId) const
{
    // Computed in 64 bits so that a large package number is caught instead of wrapping round: 2047
    // is the last package whose keys all fit into 32 bits.
    const qint64 Key = AFragId + static_cast<qint64>(AMMId) * FragKeyFactor;
    if (AFragId < 0 || AFragId >= FragKeyFactor || Key > INT32_MAX || Key < 0)
        return QString();
    int Index = 0;
    if (!GlobalLibFragIDList.Find(static_cast<int32_t>(Key), Index))
        return QString();
    return GlobalLibFragIDTextList.Strings(static_cast<int>(GlobalLibFragIDList.IntObject(Index)));
}

namespace {

[[noreturn]] void NoLibrary(int AMMId, int ALibId)
{
    throw EListError(
        QCoreApplication::translate("TPackageCatalog", "MM package %1 has no library %2.").arg(AMMId).arg(ALibId));
}

}  // namespace

// Raises for an unknown package or an id outside the list. An id that was only padded in lies
// inside it and returns an empty caption.
QString TPackageCatalog::GetLibraryCaption(int AMMId, int ALibId) const
{
    if (AMMId < 1 || static_cast<size_t>(AMMId) > GlobalLibrariesList.size())
        NoLibrary(AMMId, ALibId);
    const auto& Captions = GlobalLibrariesList[AMMId - 1];
    if (!Captions || ALibId < 0 || ALibId >= Captions->Count())
        NoLibrary(AMMId, ALibId);
    return Captions->Strings(ALibId);
}

bool TPackageCatalog::IsLibraryEnabled(int AMMId, int ALibId) const
{
    GetLibraryCaption(AMMId, ALibId);  // checks that the library is listed
    // The call above has raised for a missing package or a null entry, so the pointer can be
    // followed here.
    return GlobalLibrariesList[AMMId - 1]->IntObject(ALibId) == 1;
}

TIndexLimits TPackageCatalog::IndexLimits(int AMMId, int32_t AMaxWordId) const
{
    TIndexLimits Limits;
    Limits.MaxWordId = AMaxWordId;
    const TSimpleSortStringList* Libraries = AMMId >= 1 && static_cast<size_t>(AMMId) <= GlobalLibrariesList.size()
                                                 ? GlobalLibrariesList[static_cast<size_t>(AMMId) - 1].get()
                                                 : nullptr;
    const int LibraryCount = Libraries ? Libraries->Count() : 0;
    // The count is captured by value, so the check does not depend on the lists afterwards, but it
    // also keeps the old count after a reload. An unknown package has count 0 and accepts no
    // library id.
    Limits.LibraryKnown = [LibraryCount](int32_t ALibId) { return ALibId >= 0 && ALibId < LibraryCount; };
    return Limits;
}

int TPackageCatalog::GetLibrarySortIndex(int AMMId, int ALibId) const
{
    GetLibraryCaption(AMMId, ALibId);
    return GlobalLibrariesSortList[AMMId - 1]->Items(ALibId);
}
