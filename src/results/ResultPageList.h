#pragma once
// The result pages of the main window's page control, as data: the pages to the right of
// the fixed "Materia medica" page, newest first (position 0 here is pager index 1), the
// active page, the page limit, and closing. A closed page releases its record and with it
// the search state. The window keeps one tab per page in the same order; OnPageClosing
// tells it which tab goes away.
#include "results/SearchResultPage.h"

#include <QString>
#include <functional>
#include <memory>
#include <vector>

class TSearchResultPages {
public:
    TSearchResultPages() = default;
    TSearchResultPages(const TSearchResultPages&) = delete;
    TSearchResultPages& operator=(const TSearchResultPages&) = delete;
    ~TSearchResultPages();

    int Count() const { return static_cast<int>(FPages.size()); }
    // Position 0 = pager index 1 (the newest page).
    TAdvMMSRData* Page(int AIndex) const;
    int IndexOf(const TAdvMMSRData* APage) const;
    // All pages, newest first.
    std::vector<TAdvMMSRData*> Pages() const;

    // Null while the "Materia medica" page is active.
    TAdvMMSRData* ActivePage() const { return FActive; }
    // A page of this list, or null for the "Materia medica" page.
    void SetActivePage(TAdvMMSRData* APage);

    // A new page record (CreateSearchResultPage), added as AddPage does.
    TAdvMMSRData& CreateSearchResultPage(const QString& ASearchStr, bool ASortByRemedy, bool AFullView,
                                         bool ASortByCount, int AMaxSRTabSheetCount);
    // Puts APage first and makes it active; then, when more than AMaxSRTabSheetCount pages
    // are open, closes the oldest one (one at most, never the new page).
    TAdvMMSRData& AddPage(std::unique_ptr<TAdvMMSRData> APage, int AMaxSRTabSheetCount);

    // Closes APage (a page of this list), releasing its record. When it was active, the
    // page that takes its place (else the one before it, else none) becomes active.
    void ClosePage(TAdvMMSRData* APage);
    // Closes every result page (CloseAllResultsMenuItemClick).
    void CloseAllResults();

    // Called with each page just before it is released.
    std::function<void(TAdvMMSRData&)> OnPageClosing;

private:
    std::vector<std::unique_ptr<TAdvMMSRData>> FPages;
    TAdvMMSRData* FActive = nullptr;
};
