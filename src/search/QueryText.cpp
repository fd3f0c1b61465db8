/*
 * Prepares the typed text in one pass per function, without looking words up. CleanSearchQuery
 * compares each character with its predecessor in the input and uses one flag to know whether it
 * is still inside a NEAR operator. ApplyCaseMode maps each UTF-16 unit on its own, so the length
 * never changes.
 */
#include "search/QueryText.h"

#include "text/CharTables.h"
#include "text/TextNormalisation.h"

namespace {

bool IsAsciiDigit(QChar C)
{
    return C >= u'0' && C <= u'9';
}

}  // namespace

QString CleanSearchQuery(const QString& AText)
{
    const QString Text = AText.trimmed();
    QString Result;
    Result.reserve(Text.size() * 2);
    // The previous character was a "/" or "\", or a "<" or ">" kept after one.
    bool InNearOperator = false;
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const QChar C = Text[I];
        switch (C.unicode()) {
        case u'!': case u'"': case u'\'': case u',': case u'.': case u';': case u'?':
            InNearOperator = false;
            // Continues the for loop, not the switch, so the character is dropped.
            continue;
        default:
            break;
        }
        const bool Direction = C == u'<' || C == u'>';
        if (I > 0) {
            // "Previous" is the previous character of the input, dropped or not.
            const QChar Prev = Text[I - 1];
            // A "<" or ">" directly after "/" or "\" stays inside the operator: "/>2" is
            // the directed NEAR of ">/2".
            const bool InOperator = Direction && InNearOperator;
            if (Direction && Prev != u' ' && !InOperator)
                Result += QLatin1Char(' ');
            // No blank after "<" or ">", which keeps "a>/2" together as "a >/2".
            if ((C == u'+' || C == u'/' || C == u'\\') && Prev != u' ' && Prev != u'<' && Prev != u'>')
                Result += QLatin1Char(' ');
            // Digits stay attached, so "a/5" becomes "a /5", while "a/b" becomes "a / b".
            if ((Prev == u'+' || InNearOperator) && C != u' ' && !IsAsciiDigit(C) && !InOperator)
                Result += QLatin1Char(' ');
        }
        // A "<" or ">" only prolongs an operator that a slash has begun; it cannot start one.
        InNearOperator = C == u'/' || C == u'\\' || (Direction && InNearOperator);
        Result += C;
    }
    return Result;
}

QString ApplyCaseMode(int AMode, const QString& AText)
{
    QString Result = AText;
    if (AMode == CaseModeAllUpper) {
        for (QChar& C : Result)
            C = QChar(SearchUpperCaseChar(C.unicode()));
    } else if (AMode == CaseModeFirstUpper) {
        // Looks at the unit before each one, so "3:fear joy" becomes "3:Fear Joy".
        for (qsizetype I = 0; I < Result.size(); ++I) {
            bool Upper = I == 0;
            if (!Upper) {
                switch (Result[I - 1].unicode()) {
                case u' ': case u'*': case u'+': case u'-': case u'/': case u':': case u'[': case u'\\': case u']':
                    Upper = true;
                    break;
                default:
                    break;
                }
            }
            const char16_t Unit = Result[I].unicode();
            Result[I] = QChar(Upper ? SearchUpperCaseChar(Unit) : LowerCaseChar(Unit));
        }
    }
    return Result;
}
