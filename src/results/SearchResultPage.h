#pragma once
// The engine part of one result page: the page caption, the settings and parsed query of its
// search, its result tree with the groups it is built by, and the texts of its status bar. The window adds the page, its tool bar and the view of
// SRTree; the result file and the export read and write the same record.
#include "packages/MMTreeModel.h"
#include "results/ResultTreeState.h"
#include "search/ParsedQuery.h"
#include "search/SearchSettings.h"

#include <QString>
#include <cstdint>
#include <memory>

struct TAdvMMSRData {
    TAdvMMSRData();
    ~TAdvMMSRData();
    TAdvMMSRData(const TAdvMMSRData&) = delete;
    TAdvMMSRData& operator=(const TAdvMMSRData&) = delete;

    uint8_t TriggerLevels = 0;                        // synonym level mask of the page's search
    TSearchSettings Settings;                         // the settings the page's search ran with
                                                      // (at first: no synonym levels, no headings)
    TParsedQuery Query;                               // the page's parsed query (no EvalNode: none)
    TResultTreeState TreeState;                       // SRTree's groups by key
    std::unique_ptr<TMMTreeModel> SRTree;             // the page's result tree, owned
    uint8_t FullView = 0;                             // 1: a selected hit shows the whole text
    QString SearchStr;                                // caption: query + synonym level suffix
    QString StatusRecords;                            // status bar panel 0, e.g. " 17 records"
    QString StatusTime;                               // status bar panel 1, e.g. " 0.25 sec."
    int64_t ElapsedMs = -1;                           // time the page's search took; -1: not known
    TMMTreeNode* FocusedNode = nullptr;               // the tree's focused (and selected) node; the view follows it
};

// The status bar texts from the page: the number of hits its tree holds (" 17 records") and
// the time its search took (" 0.25 sec.", empty when not known).
void ShowPageStatus(TAdvMMSRData& APage);
// The two status texts in the window's language, the seconds in the default locale.
QString PageStatusRecords(int ACount);
QString PageStatusTime(int64_t AElapsedMs);

// The record of a new page with no query and an empty tree; its settings take the grouping
// and order, and otherwise say sentences, with diacritics, no synonym levels and no headings
// (all a page read from a result file has); FullView is 1 when AFullView.
std::unique_ptr<TAdvMMSRData> CreateSearchResultPage(const QString& ASearchStr, bool ASortByRemedy, bool AFullView,
                                                     bool ASortByCount);
