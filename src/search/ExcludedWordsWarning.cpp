/*
 * Looks up each blank-separated piece of a query in the excluded-word list and tells the user
 * which pieces matched. The three functions form a chain: the list of matches, its quoted text,
 * then the message, which is shown only if that text is not empty.
 */
#include "search/ExcludedWordsWarning.h"

#include "core/SortStringLists.h"
#include "core/StringHelpers.h"
#include "core/UserInterface.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>
#include <QStringList>

QStringList ExcludedQueryWordList(const QString& AQuery, const TSortStringList& AExcludeWordList)
{
    QStringList Pieces;
    RozlozString(AQuery, QLatin1Char(' '), Pieces);
    QStringList Found;
    for (const QString& Piece : Pieces) {
        int Index = 0;
        // Only the lookup key is lower-cased, while Found keeps the piece as typed: with "the" in
        // the list, the pieces "The" and "cat" give "The". Empty pieces are skipped before the
        // lookup.
        if (!Piece.isEmpty() && AExcludeWordList.Find(SimpleLowerCase(Piece), Index))
            Found << Piece;
    }
    return Found;
}

QString ExcludedQueryWords(const QString& AQuery, const TSortStringList& AExcludeWordList)
{
    QStringList Quoted;
    for (const QString& Word : ExcludedQueryWordList(AQuery, AExcludeWordList))
        Quoted << QLatin1Char('"') + Word + QLatin1Char('"');
    return Quoted.join(QStringLiteral(", "));
}

void WarnExcludedWords(const QString& AQuery, const TSortStringList& AExcludeWordList, TUserInterface& AUI)
{
    const QString Words = ExcludedQueryWords(AQuery, AExcludeWordList);
    if (Words.isEmpty())
        return;
    AUI.ShowInfo(
        QCoreApplication::translate("ExcludedWordsWarning",
                                    "Your search query contains the following words marked as excluded from "
                                    "the search: %1\n\rYour search query will be processed but it is generally "
                                    "recommended to remove such words from your query.")
            .arg(Words));
}
