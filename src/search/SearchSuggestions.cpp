/*
 * Derives three texts from the same padded box text by replacing each unmatched term in turn: the
 * corrected query, the query with the terms marked, and the query with the suggestions. The case
 * mode is written back into AData's suggestion list, so callers see the changed words there too.
 */
#include "search/SearchSuggestions.h"

#include "search/ParsedQuery.h"
#include "search/QueryText.h"

#include <QCoreApplication>
#include <algorithm>

TSuggestionStep BuildSuggestionStep(TParsedQuery& AData, int ACaseMode, bool AAutoSuggest, const QString& ABoxText)
{
    TSuggestionStep Step;
    Step.Title = QCoreApplication::translate("SearchSuggestions", ReplacedWordsTitle);
    // The added blanks let the first and last word match a pattern with blanks on both sides,
    // which in turn keeps "jo" from matching inside "joint".
    const QString Padded = QLatin1Char(' ') + ABoxText + QLatin1Char(' ');
    QString Corrected = Padded;
    QString Marked = Padded;
    QString Suggested = Padded;
    const qsizetype Count = std::min(AData.SuggestionsKeywordsListOrig.size(), AData.SuggestionsKeywordsListNew.size());
    for (qsizetype I = 0; I < Count; ++I) {
        AData.SuggestionsKeywordsListNew[I] = ApplyCaseMode(ACaseMode, AData.SuggestionsKeywordsListNew[I]);
        const QString& Orig = AData.SuggestionsKeywordsListOrig[I];
        const QString& New = AData.SuggestionsKeywordsListNew[I];
        const QString Blanked = QLatin1Char(' ') + Orig + QLatin1Char(' ');
        if (AAutoSuggest)
            Corrected.replace(Blanked, QLatin1Char(' ') + New + QLatin1Char(' '), Qt::CaseInsensitive);
        else
            Step.Title = QCoreApplication::translate("SearchSuggestions", DidYouMeanTitle);
        Marked.replace(Blanked, QStringLiteral(" <FONT COLOR=clRed><b>") + Orig + QStringLiteral("</b></FONT> "),
                       Qt::CaseInsensitive);
        Suggested.replace(Blanked, QStringLiteral(" <b>") + New + QStringLiteral("</b> "), Qt::CaseInsensitive);
        Step.Terms << Orig;
        Step.Suggestions << New;
    }
    Step.BalloonText = Marked + QStringLiteral("<br>") + Suggested;
    // Removes the padding again; outer blanks of the original box text go with it.
    Step.BoxText = Corrected.trimmed();
    return Step;
}
