#include "results/SearchResultPage.h"

TAdvMMSRData::TAdvMMSRData()
    : SRTree(std::make_unique<TMMTreeModel>())
{
    // Until its search sets them: a page read from a result file shows no headings and has
    // no synonym levels.
    Settings.SynonymTriggerLevels = 0;
    Settings.DisplayHeadings = false;
}

TAdvMMSRData::~TAdvMMSRData() = default;

std::unique_ptr<TAdvMMSRData> CreateSearchResultPage(const QString& ASearchStr, bool ASortByRemedy, bool AFullView,
                                                     bool ASortByCount)
{
    auto Page = std::make_unique<TAdvMMSRData>();
    Page->SearchStr = ASearchStr;
    Page->FullView = AFullView ? 1 : 0;
    Page->Settings.SortByRemedy = ASortByRemedy;
    Page->Settings.SortByRecordCount = ASortByCount;
    return Page;
}
