#pragma once
// The names a result tree shows and sorts by, taken once from the catalog's lists: remedy
// names and ranks, library captions and positions per package, and the titles and orders of
// non-remedy fragments per package. Immutable: a page keeps the table its search used, so
// a page built later from its hits shows what the lists said at the search.
#include "core/IntLists.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

class TPackageCatalog;

class TPackageCaptions {
public:
    explicit TPackageCaptions(const TPackageCatalog& ACatalog);

    struct TLibrary {
        QString Caption;        // empty for a library the lists do not hold
        int32_t Position = 0;   // 1-based rank in LibOrder over all packages; 0 when not listed
    };
    struct TChapter {
        QString Title;          // empty when the fragment has no stored title
        int32_t FragOrder = 0;  // 0 when none is stored
    };

    int RemedyCount() const { return static_cast<int>(FRemedyNames.size()); }
    QString RemedyName(int ARemId) const;
    int32_t RemedyRank(int ARemId) const;
    const TLibrary& Library(int AMMId, int ALibId) const;
    // The non-remedy fragment AFragId of package AMMId (GetFragmentTitle and its FragOrder).
    TChapter Chapter(int AMMId, int AFragId) const;

private:
    QStringList FRemedyNames;
    TIntList FRemedyRanks;
    std::vector<std::vector<TLibrary>> FLibraries;  // per MMId - 1, by LibId
    // Per MMId - 1: the package's titled fragments, ascending by FragId (the first of equal
    // ids wins, as in the catalog's look-up).
    struct TChapterEntry {
        int32_t FragId;
        int32_t TextIndex;  // in the catalog's title list, copied to FTitles/FOrders
    };
    std::vector<std::vector<TChapterEntry>> FChapters;
    std::vector<QString> FTitles;
    std::vector<int32_t> FOrders;
    TLibrary FNoLibrary;
};
