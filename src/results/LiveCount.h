#pragma once
// The count of records a query would find, for the search box while the user types. The
// query is cleaned, case-moded, parsed (with the automatic correction when that option is
// on) exactly as the search command does it, but nothing is shown or kept: no page, no
// history, no balloon, no synonym log, and nothing is loaded.
//
// Prepare runs on the thread that owns the installation (it reads the word list and the
// synonyms); Count then runs on any thread, once: it reads only what Prepare took, the
// parsed query and shared references to the index images with the library switches
// copied, so the window may go on (even reload packages) meanwhile.
#include "results/SearchCommand.h"
#include "results/SearchParts.h"
#include "search/ParsedQuery.h"
#include "search/SearchSettings.h"
#include "text/IndexFiles.h"

#include <atomic>
#include <memory>
#include <vector>

class TLiveCount {
public:
    // Null when the text cleans to nothing or does not parse, or when what a search of these
    // settings needs is not loaded yet (the word list of the mode, the synonyms, and at least
    // one index image of the scope): the live count waits for the first real search.
    static std::unique_ptr<TLiveCount> Prepare(const TSearchParts& AParts, const TSearchSettings& ASettings,
                                               const QString& ABoxText);
    // The number of records (fragments) the search would find; -1 when abandoned.
    int Count();
    // Makes a Count under way (or the next one) end soon with -1; from any thread.
    void Abandon() { FAbandon.store(true, std::memory_order_relaxed); }

private:
    TLiveCount() = default;
    TSearchSettings FSettings;
    TParsedQuery FData;
    TIntList FCompiled;
    std::vector<TIndexImageRef> FSentences;
    std::vector<TIndexImageRef> FParagraphs;
    std::vector<std::vector<char>> FEnabled;  // per MMId - 1: per LibId, whether enabled
    std::atomic<bool> FAbandon{false};
};
