#include "results/SearchResultPage.h"

#include <QCoreApplication>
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
    APage.StatusRecords = PageStatusRecords(Hits);
    APage.StatusTime = APage.ElapsedMs < 0 ? QString() : PageStatusTime(APage.ElapsedMs);
}

QString PageStatusRecords(int ACount)
{
    //: the status bar of a result page: the number of hits (the leading space stays)
    return QCoreApplication::translate("TAdvMMSRData", " %1 records").arg(ACount);
}

QString PageStatusTime(int64_t AElapsedMs)
{
    //: the status bar of a result page: the seconds the search took (the leading space stays)
    return QCoreApplication::translate("TAdvMMSRData", " %1 sec.")
        .arg(QLocale().toString(double(AElapsedMs) / 1000.0, 'f', 2));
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
