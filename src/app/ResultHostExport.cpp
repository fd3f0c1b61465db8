/*
 * Turns a result page into a remedy rubric, returned as text or sent to the host. Both ways
 * regroup the page itself first, so that the top-level nodes read by HostRubricNodes are remedies.
 */
#include "app/ResultHostExport.h"

#include "results/ResultPageActions.h"
#include "results/SearchResultPage.h"

QList<THostRubricNode> HostRubricNodes(const TAdvMMSRData& APage)
{
    QList<THostRubricNode> Nodes;
    // Each node passes on its remedy id and its number of direct children.
    for (const auto& Group : APage.SRTree->Root()->Children)
        Nodes.append(THostRubricNode{Group->Data.RemId, Group->ChildCount()});
    return Nodes;
}

QByteArray PageRubricText(const TPackageCatalog& ACatalog, TAdvMMSRData& APage, bool AExportWithGrades)
{
    ResortSearchResults(ACatalog, APage, true);
    return HostRubricText(APage.SearchStr, HostRubricNodes(APage), AExportWithGrades);
}

bool ExportRemediesToHost(const TPackageCatalog& ACatalog, TUserInterface& AUI, TAdvMMSRData& APage,
                          bool AExportWithGrades)
{
    ResortSearchResults(ACatalog, APage, true);
    return SendRemediesToHost(APage.SearchStr, HostRubricNodes(APage), AExportWithGrades, AUI);
}
