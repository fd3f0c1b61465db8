#include "results/SearchResultPage.h"

#include <QLocale>

TAdvMMSRData::TAdvMMSRData()
    : SRTree(std::make_unique<TMMTreeModel>())
{
    // Until its search sets them: a page read from a result file shows no headings and has
    // no synonym levels.
    Settings.SynonymTriggerLevels = 0;
    Settings.DisplayHeadings = false;
}

TAdvMMSRData::~TAdvMMSRData() = default;

void ShowPageStatus(TAdvMMSRData& APage)
{
    int Hits = 0;
    for (const auto& Group : APage.SRTree->Root()->Children)
        Hits += Group->ChildCount();  // made or still deferred
    APage.StatusRecords = QStringLiteral(" %1 records").arg(Hits);
    APage.StatusTime = APage.ElapsedMs < 0 ? QString()
                                           : QLatin1Char(' ') + QLocale().toString(double(APage.ElapsedMs) / 1000.0, 'f', 2) +
                                                 QStringLiteral(" sec.");
}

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
