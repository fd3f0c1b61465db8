/*
 * Chooses and builds what is shown for a node of a result tree. ShowSearchResult first makes sure
 * that a hit has its unit list, then BuildHitDocument reads the fragment, prepares its text and
 * links, and passes it to BuildMatchView. A group node gets an index page instead.
 */
#include "results/ResultDisplay.h"

#include "core/ConfigStore.h"
#include "packages/FragmentDisplay.h"
#include "packages/PackageCatalog.h"
#include "results/SearchCommand.h"
#include "results/SearchResultPage.h"
#include "search/IndexImages.h"
#include "text/TextLists.h"

TMatchViewEnvironment MatchViewEnvironment(const TSearchParts& AParts)
{
    const TMMProgramOptionsItem& Options = AParts.Config.GlobalProgramOptionsItem;
    // The values must follow the member order of the struct. Three members are references into
    // AParts, which must outlive the result.
    return TMatchViewEnvironment{AParts.Packages,          AParts.TextLists.GlobalHTMLEntityList,
                                 HeadingStyleText(Options),   ParagraphRuleText(Options),
                                 AParts.AppPath,           AParts.UI};
}

const TIntList& EnsureHitUnits(const TSearchParts& AParts, TAdvMMSRData& APage, TMMTreeNode& AHit)
{
    // The images of the page's scope may have been dropped since its search.
    if (!AHit.Data.Owned && APage.Query.EvalNode)
        AParts.IndexImages.EnsureLoaded(APage.Settings.SearchMatchType);
    return TSearchCommand(AParts).HitUnits(APage, AHit);
}

// Does not compute the unit list itself: without one, a partial view has a title but no units.
QString BuildHitDocument(const TSearchParts& AParts, TAdvMMSRData& APage, TMMTreeNode& AHit, bool AFullView)
{
    const TMMTreeNodeData& Hit = AHit.Data;
    // Links between the texts of a built book name their own package (as in the text view).
    const QString Text =
        PointOwnPackageLinks(PrepareFragmentText(AParts.Packages.ReadFragmentText(Hit.MMId, Hit.LibId, Hit.RemId)), Hit.MMId);
    return BuildMatchView(MatchViewEnvironment(AParts), APage, Text, AFullView, Hit);
}

QString ShowSearchResult(const TSearchParts& AParts, TAdvMMSRData& APage, TMMTreeNode& ANode)
{
    if (ANode.Data.RemId != -1 && ANode.Data.LibId != -1) {
        // Called for its effect on the node; BuildMatchView reads the list from there.
        EnsureHitUnits(AParts, APage, ANode);
        return BuildHitDocument(AParts, APage, ANode, APage.FullView != 0);
    }
    if (ANode.IsTopLevel()) {
        // The children must exist before the index page is built from the node.
        APage.SRTree->MakeChildren(&ANode);
        return BuildRootIndexPage(ANode, HeadingStyleText(AParts.Config.GlobalProgramOptionsItem));
    }
    return QString();
}
