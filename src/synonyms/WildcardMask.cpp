/*
 * Decides whether a mask covers a whole text by walking both in step and, on a mismatch, letting
 * the latest star absorb one more character.
 */
#include "synonyms/WildcardMask.h"

#include "text/CharTables.h"

#include <QChar>

namespace {

bool SameChar(QChar A, QChar B)
{
    return A == B || LowerCaseChar(A.unicode()) == LowerCaseChar(B.unicode());
}

}  // namespace

bool MatchesMask(QStringView AText, QStringView AMask)
{
    // Greedy scan that backtracks only to the last "*": O(text x mask) at worst.
    qsizetype T = 0;
    qsizetype M = 0;
    qsizetype StarMask = -1;
    qsizetype StarText = 0;
    while (T < AText.size()) {
        if (M < AMask.size() && AMask[M] == QLatin1Char('*')) {
            StarMask = M++;
            StarText = T;
        } else if (M < AMask.size() && (AMask[M] == QLatin1Char('?') || SameChar(AMask[M], AText[T]))) {
            ++M;
            ++T;
        } else if (StarMask >= 0) {
            // With mask "*ab" and text "aab", "b" fails against the second "a", so the star takes
            // the first "a" and matching resumes at text index 1.
            M = StarMask + 1;
            T = ++StarText;
        } else {
            return false;
        }
    }
    while (M < AMask.size() && AMask[M] == QLatin1Char('*'))
        ++M;
    return M == AMask.size();
}
