#pragma once
// The engine part of one result page: the page caption, its search state, its result tree
// and the texts of its status bar. The window adds the page, its tool bar and the view of
// SRTree; the result file and the export read and write the same record.
#include "packages/MMTreeModel.h"
#include "search/SearchData.h"

#include <QString>
#include <cstdint>
#include <memory>

struct TAdvMMSRData {
    TAdvMMSRData();
    ~TAdvMMSRData();
    TAdvMMSRData(const TAdvMMSRData&) = delete;
    TAdvMMSRData& operator=(const TAdvMMSRData&) = delete;

    uint8_t TriggerLevels = 0;                        // synonym level mask of the page's search
    std::unique_ptr<TMMSearchData> LocalMMSearchData; // the page's search state, owned
    std::unique_ptr<TMMTreeModel> SRTree;             // the page's result tree, owned
    uint8_t FullView = 0;                             // 1: a selected hit shows the whole text
    QString SearchStr;                                // caption: query + synonym level suffix
    QString StatusRecords;                            // status bar panel 0, e.g. " 17 records"
    QString StatusTime;                               // status bar panel 1, e.g. " 0.25 sec."
    TMMTreeNode* FocusedNode = nullptr;               // the tree's focused (and selected) node; the view follows it
};

// The record of a new page with its empty search state and tree; the search state takes
// the grouping and order, FullView is 1 when AFullView.
std::unique_ptr<TAdvMMSRData> CreateSearchResultPage(const QString& ASearchStr, bool ASortByRemedy, bool AFullView,
                                                     bool ASortByCount);
