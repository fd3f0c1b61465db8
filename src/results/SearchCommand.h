#pragma once
// The search command: one full-text search from the search box text and the state of the
// search tool bar, as one engine operation. It cleans the query and applies the case mode,
// creates the result page record, loads synonyms, the word list and (through the search
// parts' TIndexImages) the index images on first need (each behind its wait window), warns
// about excluded words, parses, runs the suggestion step, evaluates into the page's result
// tree, updates the search history, sorts the tree, writes the synonym debug log and fills
// the page's status texts.
#include "results/SearchParts.h"
#include "results/SearchResultPage.h"
#include "search/QueryText.h"
#include "search/SearchSettings.h"
#include "search/SearchSuggestions.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>

struct TSearchIndex;

// Where the time of one search went, in nanoseconds (the parts of ElapsedMs).
struct TSearchTimes {
    qint64 ParseNs = 0;     // parsing and the suggestion step, both parses
    qint64 EvaluateNs = 0;  // evaluation over the index images, the hits collected as ids
    qint64 TreeNs = 0;      // the groups made and the hits kept in them (AddCollectedHits)
    qint64 SortNs = 0;      // the history and the tree's order (SortAddedHits)
};

// What one RunSearch did.
struct TSearchRun {
    std::unique_ptr<TAdvMMSRData> Page;  // null when the query cleaned to nothing
    bool Completed = false;              // false: no page, or an error ended the search
    int Count = 0;                       // matching fragments
    qint64 ElapsedMs = 0;                // parse, suggestions and evaluation
    TSearchTimes Times;
    QStringList ExcludedWords;           // query words that are excluded from the index, as typed
    bool HasSuggestions = false;         // the suggestion step ran; Suggestion holds its texts
    TSuggestionStep Suggestion;
};

class TSearchCommand {
public:
    explicit TSearchCommand(const TSearchParts& AParts);

    // Runs one search on the search box text ABoxText (updated with the cleaned, case-mode
    // and corrected text, and by the history) and the history AHistory (most recent first).
    // Options (AutoSuggest, MaxSRHistoryCount, DebugSynonyms, DefaultNearSearchValue) come
    // from the options record; the packages must be connected and their lists
    // loaded. An error is shown through the user-interface port and ends the search; the
    // page made so far is returned with Completed false.
    TSearchRun RunSearch(const TSearchSettings& ASettings, QString& ABoxText, QStringList& AHistory);

    // Called with the new page before the search fills it (the window shows it at once).
    std::function<void(TAdvMMSRData&)> OnPageCreated;
    // Called with the suggestion balloon's title and text, before the second parse.
    std::function<void(const QString& ATitle, const QString& AText)> OnSearchBalloon;

    // Loads the word list of the mode (with the excluded words) behind "Please wait while
    // loading word list..." unless it is loaded, and makes it GlobalWordList.
    void EnsureWordList(bool ANODC);
    // The matched units of one hit of APage (unit-list evaluation, on the images loaded for
    // its scope), kept in the node's Owned list; computed once.
    const TIntList& HitUnits(TAdvMMSRData& APage, TMMTreeNode& AHit);

private:
    TSearchParts FParts;
};

// "" without levels, else " (S" + the level digits in ascending order + ")".
QString GetSynonymLevelSuffix(uint8_t ALevels);
// The status bar of a result page: " <count> records" and " <seconds, 2 decimals> sec.".
void ShowSearchStatus(TAdvMMSRData& APage, qint64 AElapsedMs, int ACount);
