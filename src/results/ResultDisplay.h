#pragma once
// What the text view shows for a node of a result tree (OldSRTreeChange): a hit as its match
// view, with its unit list computed on first need; a group as the index page of its hits.
#include "results/MatchView.h"

#include <QString>

struct TSearchParts;
struct TAdvMMSRData;
struct TMMTreeNode;
class TIntList;

// The match view's environment from the search parts: catalog, character references, the
// options' heading style and paragraph rule, the application folder and the UI port.
TMatchViewEnvironment MatchViewEnvironment(const TSearchParts& AParts);

// The matched units of hit AHit of APage: its unit list, created and filled by the
// unit-list evaluation when it has none (loading the index images the page's scope reads
// when they are not loaded). A page without a parsed query (read from a file) gets an
// empty list.
const TIntList& EnsureHitUnits(const TSearchParts& AParts, TAdvMMSRData& APage, TMMTreeNode& AHit);

// DisplayFragment with a result node: the fragment of AHit read from its package, the
// byte-order mark and sentence marks blanked, then BuildMatchView in full or partial view.
QString BuildHitDocument(const TSearchParts& AParts, TAdvMMSRData& APage, TMMTreeNode& AHit, bool AFullView);

// ShowSearchResult for a hit (RemId and LibId set): EnsureHitUnits, then BuildHitDocument
// in the page's view. A top-level node gives its index page; any other node "".
QString ShowSearchResult(const TSearchParts& AParts, TAdvMMSRData& APage, TMMTreeNode& ANode);
