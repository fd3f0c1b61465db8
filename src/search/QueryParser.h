#pragma once
// ParseSearchQuery: turns the cleaned query into the evaluation tree of a TParsedQuery,
// resolving every term against the search's word list (CurrentWordList) and the synonym
// store with the search's settings, and leaves the sorted word-ID lists that the
// evaluation needs.
//
// Query language: batches joined by "+" (any batch may match); in a batch, terms separated
// by blanks that must all occur in one unit; "-" before a term negates it; a level prefix
// ("[13]fear", "3:fear", "*fear") sets the term's synonym levels; a NEAR keyword made of
// "/" or "\", digits, "<" and ">" (for example "/3", "/>2", ">/2", "\") binds the previous
// term to the next one within a distance.
#include "search/ParsedQuery.h"
#include "search/SearchSettings.h"
#include "search/SynonymLookup.h"
#include "search/WordMatching.h"

#include <QString>
#include <QStringList>

// What the parser reads besides the query and the settings.
struct TSearchEnvironment {
    TSynonymLookup* Synonyms = nullptr;         // null: no synonyms
    const TIntList* WordListCounter = nullptr;  // occurrences per word ID, for suggestions
    int32_t DefaultNearSearchValue = 0;         // distance of a NEAR operator without digits
    QString* SynonymLog = nullptr;              // GlobalSynonymLog when DebugSynonyms is on
    int* SynonymDeepLevelIndex = nullptr;       // GlobalSynonymDeepLevelIndex (0 before parsing)
};

// The most terms a query may have: a longer one is refused with TooManyTermsText before any
// work (the parse is linear in the terms, but each term may cost a synonym lookup, a
// word-list scan and a node in every unit's evaluation).
constexpr int MaxQueryTerms = 1000;
// The number of terms of AText: keywords of two or more characters that are no NEAR operator.
int CountQueryTerms(const QString& AText);
// "The query has <n> terms; a query may have at most 1000."
QString TooManyTermsText(int ACount);
// Raises EMMError with TooManyTermsText when AText has more than MaxQueryTerms terms.
void CheckQueryLength(const QString& AText);

// Rebuilds AData's tree and lists from AText. True when some batch has all its positive
// terms found and the query yields at least one word ID (CheckQueryLength first). Reads
// AData.CurrentWordList (null: an empty list), ASettings.NODC and ASettings.SynonymTriggerLevels.
bool ParseSearchQuery(TParsedQuery& AData, const TSearchSettings& ASettings, const QString& AText,
                      const TSearchEnvironment& AEnvironment);

// A level prefix split off a keyword.
struct TLevelPrefix {
    QString Text;         // the term text after the prefix
    int32_t LevelMask = -1;  // -1 without prefix
    bool Skip = false;    // the term text is empty: the keyword is ignored
};
TLevelPrefix ParseLevelPrefix(const QString& AKeyword);

// A NEAR keyword: only blanks, "/", "\", digits, "<" and ">", with at least one "/" or "\".
struct TNearOperator {
    int32_t Distance = 0;  // the digits as one decimal number; clamped to 2^31 - 2
    bool HasDigits = false;
    bool Forward = false;   // ">" without "<"
    bool Backward = false;  // "<" without ">"
};
bool IsNearOperator(const QString& AKeyword, TNearOperator& AOperator);

// The parser and term resolver of one ParseSearchQuery call; its steps are public so that
// each can be checked on its own.
class TSearchParser {
public:
    TSearchParser(TParsedQuery& AData, const TSearchSettings& ASettings, const TSearchEnvironment& AEnvironment);

    bool ParseSearchQuery(const QString& AText);

    // Running indexes of the multi-word synonym being resolved.
    struct TPhraseContext {
        int NearInsertIndex = 0;
        int PartFollowIndex = 0;
        bool PartFollowsCancelled = false;
    };

    // True when AKeyword is a NEAR operator and was applied to APrevious (not null). With
    // APhrase the node is registered at the phrase's insertion index.
    bool ParseNearOperator(const QString& AKeyword, TMatchNode* APrevious, TPhraseContext* APhrase = nullptr);
    void RegisterNearNode(TMatchNode* ANode, TPhraseContext* APhrase = nullptr);
    static void CreatePositionList(TMatchNode* ANode);

    // Resolves one term (normal mode), the first term of a multi-word sequence (ALinked),
    // or a word of a phrase for a part follow (ATargets given). True when the term or a
    // synonym matched.
    bool ResolveTerm(TSynonymStrings& ASynonyms, int32_t ALevels, const TSOIntList* ATargets, int ALinkStart,
                     const TMatchNodeList* ALinkList, bool ALinked, TMatchNode* ATerm);
    bool ResolveMultiWordTriggers();
    void ResolvePartFollow(TMatchNode* AWord, const QString& APhraseText,
                           const TAdvMMSynonymFollowTriggerList& APartFollows, TPhraseContext& APhrase);
    void LinkFollowingTerms(TMatchNode* AGroup, int ALinkStart, const TMatchNodeList& ALinkList);
    bool IsPresentInUpperLevels(const TSynonymStrings& ASynonyms, const QStringList& APhraseWords,
                                const QString& APhraseText);
    void SortMatchWords();
    void BuildWordIDList();

private:
    TMatchNode* NewNode(TMatchNode* AParent, const QString& AText, int32_t ARequired, bool AEvalNode);
    // Creates a word leaf under AParent for every entry matching ALowerText; true when any.
    bool AddWordLeaves(TMatchNode* AParent, const QString& ALowerText, TWordMatchRule ARule);
    void Log(const QString& AText);
    QString Pad() const;

    TParsedQuery& FData;
    const TSearchSettings& FSettings;
    const TSearchEnvironment& FEnvironment;
    int FLocalDeepLevel = 0;
    int& FDeepLevel;
};
