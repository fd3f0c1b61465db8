#include "results/SearchResultPage.h"

TAdvMMSRData::TAdvMMSRData()
    : LocalMMSearchData(std::make_unique<TMMSearchData>()), SRTree(std::make_unique<TMMTreeModel>())
{
}

TAdvMMSRData::~TAdvMMSRData() = default;

std::unique_ptr<TAdvMMSRData> CreateSearchResultPage(const QString& ASearchStr, bool ASortByRemedy, bool AFullView,
                                                     bool ASortByCount)
{
    auto Page = std::make_unique<TAdvMMSRData>();
    Page->SearchStr = ASearchStr;
    Page->FullView = AFullView ? 1 : 0;
    Page->LocalMMSearchData->SortByRemedy = ASortByRemedy;
    Page->LocalMMSearchData->SortByRecordCount = ASortByCount;
    return Page;
}
