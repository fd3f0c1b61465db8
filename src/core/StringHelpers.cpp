/*
 * Splits, escapes, tests and formats short texts. The functions keep no state, and the number
 * checks accept ASCII digits, not those of other scripts.
 */
#include "core/StringHelpers.h"

#include <algorithm>

void RozlozString(const QString& ASource, QChar ASeparator, QStringList& AList)
{
    AList.clear();
    if (ASource.isEmpty())
        return;
    QString Piece;
    for (const QChar C : ASource) {
        if (C == ASeparator) {
            // With ";" as separator, "a;;b" gives "a", "" and "b": the second separator closes an
            // empty piece.
            AList.append(Piece);
            Piece.clear();
        } else
            Piece.append(C);
    }
    // The last piece: non-empty, or empty because the source ends with the separator.
    AList.append(Piece);
}

QString Apostrofy(const QString& AText, QChar AChar)
{
    QString Result = AText;
    // "it's" becomes "it''s"; the surrounding quotes are left to the caller.
    Result.replace(AChar, QString(2, AChar));
    return Result;
}

QString ReplaceHTMLCharacters(const QString& AText)
{
    QString Result = AText;
    // The ampersand goes first; otherwise the "&" of a fresh "&lt;" would be escaped again into
    // "&amp;lt;".
    Result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    Result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    Result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return Result;
}

bool IsDecimalNumber(const QString& AText)
{
    return std::all_of(AText.begin(), AText.end(), [](QChar C) { return C >= u'0' && C <= u'9'; });
}

bool IsHexadecimalNumber(const QString& AText)
{
    // As with the decimal check, an empty text passes.
    return std::all_of(AText.begin(), AText.end(), [](QChar C) {
        return (C >= u'0' && C <= u'9') || (C >= u'A' && C <= u'F') || (C >= u'a' && C <= u'f');
    });
}

bool ContainsNumber(const QString& AText)
{
    return std::any_of(AText.begin(), AText.end(), [](QChar C) { return C >= u'0' && C <= u'9'; });
}

bool IsStrTRUE(const QString& AText)
{
    return AText.toUpper() == QLatin1String("TRUE");
}

QString DateToISOStr(const QDateTime& ADateTime)
{
    // An invalid date gives an empty text.
    return ADateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}
