#pragma once
// The fragment scan (ProcessFragmentText): one scan over the body of a fragment's HTML text
// that either rewrites the body with numbered marker comments ("<!--^h1-->", "<!--^p1-->",
// "<!--^s1-->") in front of every heading, paragraph and sentence (marker mode), or splits
// the body into words and writes the fragment's sentence and paragraph index records
// (capture mode). Both modes run the same scanner, so index unit numbers always match the
// markers of the stored text.
//
// Boundaries in the body: a tag named "p" (paragraph + sentence), "h" (<h1>..<h6>: heading +
// paragraph + sentence), "br" (sentence; two or more since the last markers: paragraph),
// and the sentence-end mark U+2021.
#include "core/IntLists.h"
#include "core/SortStringLists.h"
#include "text/WordTable.h"

#include <QString>
#include <QStringView>
#include <cstdint>
#include <vector>

class TTextLists;

// One fragment record of a sentence or paragraph index file, assembled in memory: int32
// LibId, FragId, RecordLength (bytes, these 12 included), then per unit UnitNumber,
// PairCount and PairCount pairs (WordId, Position), pairs sorted by WordId. Grows as needed.
class TIndexRecord {
public:
    // The record in file layout (little-endian int32), ByteLength() bytes.
    const char* Data() const { return reinterpret_cast<const char*>(FValues.data()); }
    int ByteLength() const { return static_cast<int>(FValues.size() * sizeof(int32_t)); }
    const std::vector<int32_t>& Values() const { return FValues; }

private:
    friend class TFragmentScanner;
    std::vector<int32_t> FValues;
};

// What capture mode reads and extends during an indexing run: the DC word list
// (GlobalWordList: sorted, case-sensitive, object = word ID), the occurrence counters
// (GlobalWordListCounter, entry ID - 1), the excluded words, the two records of the last
// fragment and the run totals.
//
// Speed: words are looked up in a hash table built once from the word list and the excluded
// words, by code units, without building a string per word; a new word gets ID = word count
// + 1 at once but enters the sorted list only at Commit() (one append and sort for the whole
// run instead of a sorted insertion per new word). The list's order and IDs after Commit()
// are those that inserting each new word at once would give. Commit() runs in the destructor
// too, so a cancelled or failed run keeps its words as well; call it before reading the word
// list's count or saving it.
class TIndexCapture {
public:
    TIndexCapture(TSimpleSortStringList& AWordList, TIntList& AWordListCounter,
                  const TSimpleSortStringList& AExcludeWordList);
    ~TIndexCapture();
    TIndexCapture(const TIndexCapture&) = delete;
    TIndexCapture& operator=(const TIndexCapture&) = delete;

    // The word ID of the DC word ADCWord, added with ID = WordCount() + 1 when new; adds one
    // occurrence to its counter.
    int32_t AddOccurrence(QStringView ADCWord);
    bool IsExcluded(QStringView ADCWord) const;
    // Words in the list, new ones not yet committed included.
    int WordCount() const { return FWordList.Count() + static_cast<int>(FNewWords.size()); }
    // Moves the new words into the word list, keeping it sorted.
    void Commit();

    TIndexRecord GlobalSMemory;  // sentence record of the last fragment scanned
    TIndexRecord GlobalPMemory;  // paragraph record of the last fragment scanned
    qint64 GlobalTempWordCount = 0;  // indexed word occurrences
    qint64 GlobalTempCharCount = 0;  // characters scanned for words

private:
    friend class TFragmentScanner;
    // The word ID of the word's table entry, given one when it has none; one occurrence more.
    int32_t AddOccurrence(TWordTable::TEntry& AEntry, QStringView ADCWord);

    TSimpleSortStringList& FWordList;
    TIntList& FCounter;
    TWordTable FWords;  // word IDs (list and new words) and excluded words
    std::vector<std::pair<QString, int32_t>> FNewWords;
};

// Marker mode (ACapture null): replaces AText by the text with markers; markers already in
// the text are removed and written again with their numbers. Capture mode: fills
// ACapture's two records for (ALibId, AFragId) and extends its word list, counters and
// totals; AText is left unchanged (capture needs only the words and the boundaries, which
// both modes find alike, so it builds no new text).
// A text without "<body>" is left unchanged (records of 12 bytes). Words before the first
// boundary belong to no unit and are not recorded. Errors (EMMError): a marker comment
// without its closing "-->" ("Unexpected error evaluating parsing data"), and a marker
// without a number or with a number out of range; both name the library and fragment.
void ProcessFragmentText(TTextLists& ALists, int32_t ALibId, int32_t AFragId, TIndexCapture* ACapture, QString& AText);
