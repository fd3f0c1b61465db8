#pragma once
// The terms of the word list window: every DC word of the word list plus every synonym
// trigger term that is not a word of the list, sorted for display, with the prefix filter,
// the incremental search over the visible terms and the rule that adds a term to the
// search box text. Nothing here needs a widget; the window only shows what it holds.
#include "core/SortStringLists.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <vector>


// Image of a term in the list.
enum TWordListImage : int {
    WordListImageWord = 0,          // an indexed word
    WordListImageSynonymWord = 1,   // an indexed word that is also a synonym trigger term
    WordListImageSynonymOnly = 2,   // a synonym trigger term that is not an indexed word
};

struct TWordListTerm {
    QString Term;             // lower case
    int32_t WordIndex = -1;   // entry index in the DC word list, -1 for none
    bool SynonymTerm = false;
    bool SynonymOnly = false;

    int ImageIndex() const
    {
        return SynonymOnly ? WordListImageSynonymOnly : SynonymTerm ? WordListImageSynonymWord : WordListImageWord;
    }
};

class TWordListTerms {
public:
    // Rebuilds the terms: the words of AWordListDC (sorted DC list) in list order, then
    // the trigger terms of ATriggerList (each without its level suffix; null = no synonyms
    // loaded) that are not words of the list, then sorts them with the case-sensitive
    // comparison of ALocale. The filter is reset to show every term.
    void Fill(const TSortStringList& AWordListDC, const TSortStringList* ATriggerList,
              const QLocale& ALocale = QLocale());

    int Count() const { return static_cast<int>(FTerms.size()); }
    const TWordListTerm& Term(int AIndex) const { return FTerms[static_cast<size_t>(AIndex)]; }

    // Filters by the filter box's text (trimmed and lower-cased): empty shows every term;
    // otherwise the terms starting with it are shown, as one block in display order (after
    // the first hidden term that follows a shown one, nothing more is compared).
    void ApplyFilter(const QString& AFilterBoxText);
    const QString& Filter() const { return FFilter; }
    // The shown terms: indexes into the terms, in display order.
    const std::vector<int>& Visible() const { return FVisible; }
    int VisibleCount() const { return static_cast<int>(FVisible.size()); }
    const TWordListTerm& VisibleTerm(int ARow) const { return Term(FVisible[static_cast<size_t>(ARow)]); }

    // Incremental search: the first visible row from AStartRow on (wrapping round to the
    // top) whose term starts with ATyped lower-cased; -1 when none does.
    int FindIncremental(int AStartRow, const QString& ATyped) const;

private:
    std::vector<TWordListTerm> FTerms;
    std::vector<int> FVisible;
    QString FFilter;
};

// "<count> searchable terms", the status bar text of the window.
QString SearchableTermsText(int ACount);
// A term as the list shows it: its first character upper-cased.
QString WordListDisplayText(const QString& ATerm);

// The search box text after adding ATerm (untrimmed) to ASearchBoxText (trimmed first):
// appended after one blank, or alone when the box is empty. Raises EMMError "The search
// term "<term>" is already present." when ATerm occurs anywhere in the box text. An empty
// term adds nothing.
QString AddSearchTerm(const QString& ASearchBoxText, const QString& ATerm);
