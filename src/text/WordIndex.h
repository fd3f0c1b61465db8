#pragma once
// The word index of the engine: the DC and NODC word lists built from "mmwindex.idx"
// (enciphered text "count;id;word;id;word;...;"), the occurrence counters of
// "mmwindexc.idx" (one little-endian int32 per word ID, entry ID - 1), the tables from a
// word ID to its entry in each sorted list, and the excluded words of the packages in use.
// One object of the engine root.
#include "core/IntLists.h"
#include "core/SortStringLists.h"

#include <QString>
#include <functional>

class TKeyStore;

class TUserInterface;

class TWordIndex {
public:
    static constexpr const char* WordListFileName = "mmwindex.idx";
    static constexpr const char* CounterFileName = "mmwindexc.idx";

    // Fills AList (already cleared) with the excluded words of every indexed package, in
    // package order; AList ends sorted.
    using TExcludedWordLoader = std::function<void(TSimpleSortStringList& AList)>;

    TWordIndex(const QString& AAppPath, const TKeyStore& AKeys);
    TWordIndex(const TWordIndex&) = delete;
    TWordIndex& operator=(const TWordIndex&) = delete;

    QString WordListPath() const;
    QString CounterPath() const;

    // Reads the word list into GlobalWordListNODC (ANODC; duplicates accepted, words folded)
    // or GlobalWordListDC (duplicates ignored), discarding that list's ID table, and the
    // counters into GlobalWordListCounter. Callers load only into an empty list. With
    // AReloadExcluded the excluded words are reloaded through the loader set below.
    // Raises EFileError naming the file when the word list is missing, cannot be deciphered
    // (wrong password) or is not a well-formed word list; the target list is then unchanged.
    // The lists come from the sorted copy beside the word list (WordListCopy.h) when it
    // belongs to the file as it is; otherwise from the file, and the copy is written anew.
    void LoadWordList(bool ANODC, bool AReloadExcluded);
    // Loads the NODC (ANODC) or DC word list with the excluded words behind "Please wait
    // while loading word list..." when it is empty. The packages must be connected. A missing
    // or damaged word list raises EFileError.
    void EnsureWordListLoaded(bool ANODC, TUserInterface& AUI);
    // Writes GlobalWordList to mmwindex.idx (temporary file + rename), and the sorted copy
    // beside it when GlobalWordList is the DC list.
    void SaveWordList();
    // Writes GlobalWordListCounter to mmwindexc.idx (temporary file + rename).
    void SaveWordListCounter();
    // Clears GlobalWordListCounter and appends the integers of mmwindexc.idx. A missing file
    // or one whose size is not a multiple of 4 leaves the counters empty (unusable).
    void LoadWordListCounter();
    // Counters rank suggestions only when there is one per entry of GlobalWordList.
    bool CountersUsable() const;

    // Makes GlobalWordList refer to the NODC or the DC list.
    void UseWordList(bool ANODC) { GlobalWordList = ANODC ? &GlobalWordListNODC : &GlobalWordListDC; }
    // Empties both lists, their ID tables and the counters (a rebuild from scratch).
    void ClearWordLists();

    // Word ID -> index of its entry in the sorted DC (NODC) list, -1 for none (entry 0
    // included). Built on first need; loads the list (without excluded words) when empty.
    const TIntList& WordListDC_ID_Table();
    const TIntList& WordListNODC_ID_Table();

    void SetExcludedWordLoader(TExcludedWordLoader ALoader) { FExcludedWordLoader = std::move(ALoader); }

    // The plain text of a word list in list order: count, then id and word of each entry.
    static QString WordListPlainText(const TSortStringList& AList);
    // Adds the (word, id) pairs of a plain text to ATarget (unsorted), folding the words
    // when ANODC. Raises EFileError naming AFileName when the text is not well formed:
    // every field must end with ";", ids must be decimal 1..number of pairs, words non-empty
    // and made of word characters only. The leading count is not compared with the pairs.
    static void ParseWordListPlainText(const QString& AText, TSortStringList& ATarget, bool ANODC,
                                       const QString& AFileName);

    TSimpleSortStringList GlobalWordListDC;    // string = DC word, int object = word ID
    TSimpleSortStringList GlobalWordListNODC;  // string = folded DC word, int object = word ID
    TSimpleSortStringList* GlobalWordList = &GlobalWordListDC;  // the list in use
    TIntList GlobalWordListCounter;            // entry ID - 1 = occurrences of word ID
    TIntList GlobalWordListDC_ID_Table;
    TIntList GlobalWordListNODC_ID_Table;
    TSimpleSortStringList GlobalExcludeWordList;  // sorted, lower-case words

private:
    // ADC and ANODC (empty) made sorted from the DC words of AWords, in AWords' order: what
    // loading the DC and the NODC list from the word list gives.
    static void SortedLists(const TSortStringList& AWords, TSimpleSortStringList& ADC, TSimpleSortStringList& ANODC);
    // Writes the sorted copy beside the word list for ACipher; a failure leaves it to the
    // next load.
    void WriteCopy(const QByteArray& ACipher, const TSortStringList& ADC, const TSortStringList& ANODC) const;
    static void BuildIDTable(const TSortStringList& AList, TIntList& ATable);
    QString FAppPath;
    const TKeyStore& FKeys;
    TExcludedWordLoader FExcludedWordLoader;
};
