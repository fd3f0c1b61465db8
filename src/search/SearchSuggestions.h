#pragma once
// The suggestion step of a search: after a parse that left suggestions for unmatched terms,
// the suggested words take the search's case mode, the balloon text shows the query with
// the unmatched terms marked and with the suggestions in their place, and with automatic
// correction on the box text gets the suggestions before the query is parsed again.
#include <QString>
#include <QStringList>

struct TParsedQuery;

struct TSuggestionStep {
    QString Title;        // "Replaced words" (corrected) or "Did you mean..." (not corrected)
    QString BalloonText;  // the query with the unmatched terms in red, "<br>", the query with the suggestions in bold
    QString BoxText;      // the search box text to parse again
    QStringList Terms;    // the unmatched terms, as in SuggestionsKeywordsListOrig
    QStringList Suggestions;  // the suggested words after the case mode
};

inline constexpr const char* ReplacedWordsTitle = QT_TRANSLATE_NOOP("SearchSuggestions", "Replaced words");
inline constexpr const char* DidYouMeanTitle = QT_TRANSLATE_NOOP("SearchSuggestions", "Did you mean...");

// Applies ACaseMode to every entry of AData.SuggestionsKeywordsListNew and builds the
// balloon and the new box text from ABoxText. With AAutoSuggest every " term " of the box
// text (ignoring case) becomes " suggestion "; without it the box text stays as it is.
TSuggestionStep BuildSuggestionStep(TParsedQuery& AData, int ACaseMode, bool AAutoSuggest, const QString& ABoxText);
