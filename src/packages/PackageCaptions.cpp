/*
 * Copies the catalog's lists into tables of its own while constructing, so the look-ups never go
 * back to the catalog. Libraries and chapters are grouped per package at MMId - 1, and chapter
 * entries point by index into shared title and order arrays. The look-ups answer an unknown id
 * with an empty or zero value instead of raising.
 */
#include "packages/PackageCaptions.h"

#include "core/Errors.h"
#include "packages/PackageCatalog.h"

#include <algorithm>

TPackageCaptions::TPackageCaptions(const TPackageCatalog& ACatalog)
    : FRemedyNames(ACatalog.GlobalRemedyLongNameList), FRemedyRanks(ACatalog.GlobalRemedyLongNameSortList)
{
    FLibraries.resize(ACatalog.GlobalLibrariesList.size());
    for (size_t P = 0; P < ACatalog.GlobalLibrariesList.size(); ++P) {
        const TSimpleSortStringList* Captions = ACatalog.GlobalLibrariesList[P].get();
        if (!Captions)
            continue;
        const int MMId = static_cast<int>(P) + 1;
        for (int L = 0; L < Captions->Count(); ++L) {
            TLibrary Entry;
            // If either look-up raises, the half-filled entry is reset but still appended, because
            // the position in the vector is the LibId.
            try {
                Entry.Caption = ACatalog.GetLibraryCaption(MMId, L);
                Entry.Position = ACatalog.GetLibrarySortIndex(MMId, L);
            } catch (const EListError&) {
                Entry = TLibrary();
            }
            FLibraries[P].push_back(std::move(Entry));
        }
    }
    // Keys FragId + MMId * 2^20 ascending: each package's titles lie together, by FragId.
    const TSOIntList& Keys = ACatalog.GlobalLibFragIDList;
    const TSimpleSortStringList& Texts = ACatalog.GlobalLibFragIDTextList;
    FTitles.reserve(static_cast<size_t>(Texts.Count()));
    FOrders.reserve(static_cast<size_t>(Texts.Count()));
    for (int I = 0; I < Texts.Count(); ++I) {
        FTitles.push_back(Texts.Strings(I));
        FOrders.push_back(static_cast<int32_t>(Texts.IntObject(I)));
    }
    for (int I = 0; I < Keys.Count(); ++I) {
        const int32_t Key = Keys[I];
        if (Key < 0)
            continue;
        // Key 2097159 gives package 2 and remainder 7, so fragment 7 goes to FChapters[1].
        const size_t Package = static_cast<size_t>(Key / TPackageCatalog::FragKeyFactor);
        // Package 0 would make the index Package - 1 wrap around.
        if (Package == 0)
            continue;
        // Grows only as far as the highest package with a title key, so it can be shorter than
        // FLibraries.
        if (FChapters.size() < Package)
            FChapters.resize(Package);
        FChapters[Package - 1].push_back(
            {Key % TPackageCatalog::FragKeyFactor, static_cast<int32_t>(Keys.IntObject(I))});
    }
}

QString TPackageCaptions::RemedyName(int ARemId) const
{
    return ARemId >= 0 && ARemId < FRemedyNames.size() ? FRemedyNames[ARemId] : QString();
}

int32_t TPackageCaptions::RemedyRank(int ARemId) const
{
    return ARemId >= 0 && ARemId < FRemedyRanks.Count() ? FRemedyRanks.Items(ARemId) : 0;
}

// The reference points into this object and is valid only while the table lives.
const TPackageCaptions::TLibrary& TPackageCaptions::Library(int AMMId, int ALibId) const
{
    if (AMMId < 1 || static_cast<size_t>(AMMId) > FLibraries.size())
        return FNoLibrary;
    const std::vector<TLibrary>& Libraries = FLibraries[static_cast<size_t>(AMMId) - 1];
    return ALibId >= 0 && static_cast<size_t>(ALibId) < Libraries.size() ? Libraries[static_cast<size_t>(ALibId)]
                                                                          : FNoLibrary;
}

TPackageCaptions::TChapter TPackageCaptions::Chapter(int AMMId, int AFragId) const
{
    // Computed in 64 bits so that a large AMMId cannot overflow: package 2048 gives at least 2^31,
    // which is refused below.
    const int64_t Key = int64_t(AFragId) + int64_t(AMMId) * TPackageCatalog::FragKeyFactor;
    if (AMMId < 1 || AFragId < 0 || AFragId >= TPackageCatalog::FragKeyFactor || Key > INT32_MAX ||
        static_cast<size_t>(AMMId) > FChapters.size())
        return TChapter();
    const std::vector<TChapterEntry>& Chapters = FChapters[static_cast<size_t>(AMMId) - 1];
    // The binary search relies on the ascending key order in which the constructor appended the
    // entries.
    const auto It = std::lower_bound(Chapters.begin(), Chapters.end(), AFragId,
                                     [](const TChapterEntry& AEntry, int32_t AId) { return AEntry.FragId < AId; });
    // lower_bound may stop at the next higher id, hence the equality test. One range check on
    // TextIndex serves both arrays, as they are filled together.
    if (It == Chapters.end() || It->FragId != AFragId || It->TextIndex < 0 ||
        static_cast<size_t>(It->TextIndex) >= FTitles.size())
        return TChapter();
    return TChapter{FTitles[static_cast<size_t>(It->TextIndex)], FOrders[static_cast<size_t>(It->TextIndex)]};
}
