#include "results/ResultDisplay.h"

#include "app/LexoraEngine.h"
#include "packages/FragmentDisplay.h"
#include "results/SearchResultPage.h"
#include "search/SearchCommand.h"

TMatchViewEnvironment MatchViewEnvironment(TLexoraEngine& AEngine)
{
    const TMMProgramOptionsItem& Options = AEngine.Config().GlobalProgramOptionsItem;
    return TMatchViewEnvironment{AEngine.Packages(),          AEngine.TextLists().GlobalHTMLEntityList,
                                 HeadingStyleText(Options),   ParagraphRuleText(Options),
                                 AEngine.AppPath(),           AEngine.UI()};
}

const TIntList& EnsureHitUnits(TLexoraEngine& AEngine, TAdvMMSRData& APage, TMMTreeNode& AHit)
{
    if (!AHit.Data.Owned) {
        TMMSearchData& Data = *APage.LocalMMSearchData;
        if (!Data.EvalNode) {
            AHit.Data.Owned = std::make_unique<TIntList>();
        } else {
            TSearchCommand Command(AEngine);
            Command.EnsureIndexImages(Data.SearchMatchType);
            Command.HitUnits(APage, AHit);
        }
    }
    return *AHit.Data.Owned;
}

QString BuildHitDocument(TLexoraEngine& AEngine, TAdvMMSRData& APage, TMMTreeNode& AHit, bool AFullView)
{
    const TMMTreeNodeData& Hit = AHit.Data;
    const QString Text = PrepareFragmentText(AEngine.Packages().ReadFragmentText(Hit.MMId, Hit.LibId, Hit.RemId));
    return BuildMatchView(MatchViewEnvironment(AEngine), APage, Text, AFullView, Hit);
}

QString ShowSearchResult(TLexoraEngine& AEngine, TAdvMMSRData& APage, TMMTreeNode& ANode)
{
    if (ANode.Data.RemId != -1 && ANode.Data.LibId != -1) {
        EnsureHitUnits(AEngine, APage, ANode);
        return BuildHitDocument(AEngine, APage, ANode, APage.FullView != 0);
    }
    if (ANode.IsTopLevel())
        return BuildRootIndexPage(ANode, HeadingStyleText(AEngine.Config().GlobalProgramOptionsItem));
    return QString();
}
