/*
 * Owns the open result pages, newest first, and tracks which one is active. Pages are handed out
 * as plain pointers that stay valid until ClosePage erases the record, since inserting moves only
 * the owning pointers. Closing also picks the next active page, so FActive does not outlive its
 * page.
 */
#include "results/ResultPageList.h"

TSearchResultPages::~TSearchResultPages() = default;

// Null for an index outside the list, which ClosePage relies on.
TAdvMMSRData* TSearchResultPages::Page(int AIndex) const
{
    return AIndex >= 0 && AIndex < Count() ? FPages[static_cast<size_t>(AIndex)].get() : nullptr;
}

int TSearchResultPages::IndexOf(const TAdvMMSRData* APage) const
{
    for (int I = 0; I < Count(); ++I)
        if (FPages[static_cast<size_t>(I)].get() == APage)
            return I;
    return -1;
}

std::vector<TAdvMMSRData*> TSearchResultPages::Pages() const
{
    std::vector<TAdvMMSRData*> Result;
    Result.reserve(FPages.size());
    for (const auto& Page : FPages)
        Result.push_back(Page.get());
    return Result;
}

void TSearchResultPages::SetActivePage(TAdvMMSRData* APage)
{
    // A page that is not in the list counts as none.
    FActive = APage && IndexOf(APage) >= 0 ? APage : nullptr;
}

TAdvMMSRData& TSearchResultPages::CreateSearchResultPage(const QString& ASearchStr, bool ASortByRemedy, bool AFullView,
                                                         bool ASortByCount, int AMaxSRTabSheetCount)
{
    return AddPage(::CreateSearchResultPage(ASearchStr, ASortByRemedy, AFullView, ASortByCount), AMaxSRTabSheetCount);
}

TAdvMMSRData& TSearchResultPages::AddPage(std::unique_ptr<TAdvMMSRData> APage, int AMaxSRTabSheetCount)
{
    TAdvMMSRData& Page = *APage;
    FPages.insert(FPages.begin(), std::move(APage));
    FActive = &Page;
    // A limit below 1 would close the page just made; the newest page always stays.
    if (Count() > AMaxSRTabSheetCount && Count() > 1)
        ClosePage(FPages.back().get());
    return Page;
}

void TSearchResultPages::ClosePage(TAdvMMSRData* APage)
{
    const int Index = IndexOf(APage);
    if (Index < 0)
        return;
    // The page is still listed here, so a handler can ask for its position.
    if (OnPageClosing)
        OnPageClosing(*APage);
    const bool WasActive = FActive == APage;
    FPages.erase(FPages.begin() + Index);
    // Closing index 2 of 3 activates index 1; closing the only page asks for index -1 and gets
    // null.
    if (WasActive)
        FActive = Index < Count() ? Page(Index) : Page(Index - 1);
}

void TSearchResultPages::CloseAllResults()
{
    while (!FPages.empty())
        ClosePage(FPages.back().get());
}
