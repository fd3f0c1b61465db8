#pragma once
// The actions of one result page on its tree, as data: re-grouping (by remedy / by title),
// re-ordering (by name / by count), deleting a record, hiding a unit of the shown hit, the
// full/partial view switch, and following a link of a group's index page. The page's
// FocusedNode is the focused and selected node; the window's view follows it.
#include <QString>
#include <QStringList>

struct TAdvMMSRData;
struct TMMTreeNode;
class TPackageCatalog;

// ResortSearchResults: rebuilds the tree in the other shape, moving each hit's unit list to
// its new node, sorts it, and keeps a focused hit focused. Nothing changes (not even the
// focus) when the tree is empty or already has the requested shape.
void ResortSearchResults(const TPackageCatalog& ACatalog, TAdvMMSRData& APage, bool AByRemedy);

// LocalSRAlphaButtonClick (false) and LocalSRCountButtonClick (true): sets the page's
// SortByRecordCount and sorts the whole tree.
void SetSearchResultOrder(TAdvMMSRData& APage, bool ASortByRecordCount);

// DeleteSearchResultRecord: deletes the focused node (a group with its hits); a group left
// without hits goes with it. The next sibling, else the previous one (of the group when the
// group went), becomes focused; none when there is no such node. The status bar's record
// count follows.
void DeleteSearchResultRecord(TAdvMMSRData& APage);

// HideMatchedUnit: the unit AUnit (> 0) of the focused hit's unit list becomes -AUnit.
// False (nothing changed) without a page, focused node, unit list or such unit. The window
// then shows the node again and restores the scroll offset.
bool HideMatchedUnit(TAdvMMSRData* APage, int AUnit);

// SwitchViewButtonClick: FullView := AFullView; without a focused node the first node is
// focused; a focused group hands the focus to its first hit. Returns the node to show
// again (null for an empty tree).
TMMTreeNode* SwitchSearchResultView(TAdvMMSRData& APage, bool AFullView);

// A link "MMId;LibId;RemId" of a group's index page: focuses the first child of the focused
// node with those ids and returns it, or null when there is none.
TMMTreeNode* SelectLinkedHit(TAdvMMSRData& APage, int AMMId, int ALibId, int ARemId);

// ClearSearchHistoryClick: empties the search box's list and its text; the stored history
// follows when the settings are next saved.
void ClearSearchHistory(QStringList& AHistory, QString& ABoxText);
