/*
 * Keeps the shown places in one list with an index on the current one; while the list is not
 * empty, FCurrent stays below its size, so indexing with it is valid.
 */
#include "windows/mmpage/TextHistory.h"

void TTextHistory::Visit(const TTextPlace& APlace)
{
    if (!FPlaces.empty() && FPlaces[FCurrent] == APlace)
        return;
    // With A, B, C and B current, visiting D leaves A, B, D.
    if (!FPlaces.empty())
        FPlaces.resize(FCurrent + 1);
    FPlaces.push_back(APlace);
    // The 201st place pushes out the first; FCurrent is set afterwards, so it fits the shortened
    // list.
    if (FPlaces.size() > MaxPlaces)
        FPlaces.erase(FPlaces.begin());
    FCurrent = FPlaces.size() - 1;
}

std::optional<TTextPlace> TTextHistory::Back()
{
    if (!CanGoBack())
        return std::nullopt;
    return FPlaces[--FCurrent];
}

std::optional<TTextPlace> TTextHistory::Forward()
{
    if (!CanGoForward())
        return std::nullopt;
    return FPlaces[++FCurrent];
}

std::optional<TTextPlace> TTextHistory::Current() const
{
    if (FPlaces.empty())
        return std::nullopt;
    return FPlaces[FCurrent];
}
