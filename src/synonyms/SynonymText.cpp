/*
 * Turns the words and brackets of a synonym fragment into level masks and trigger patterns, and
 * packs a mask into the tail of a stored string. Levels are bits, so levels 1 and 3 make 5 and
 * travel as the suffix "05". Letter case carries meaning while a trigger is built: it decides
 * where a word gets a "*", and is dropped from the text after that.
 */
#include "synonyms/SynonymText.h"

#include "core/Errors.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>

QString TriggerLevelSuffix(uint8_t AMask)
{
    // The functions that cut off or read the suffix count on exactly two characters, which holds
    // for masks up to 99.
    return QString::number(AMask).rightJustified(2, QLatin1Char('0'));
}

QString DeleteTriggerLevelInfoFromStr(const QString& AText)
{
    return AText.left(AText.size() - 2);
}

uint8_t GetTriggerLevelsFromStr(const QString& AText)
{
    if (AText.size() < 2)
        return 0;
    const QChar Tens = AText.at(AText.size() - 2);
    const QChar Ones = AText.at(AText.size() - 1);
    if (Tens < QLatin1Char('0') || Tens > QLatin1Char('9') || Ones < QLatin1Char('0') || Ones > QLatin1Char('9'))
        return 0;
    return static_cast<uint8_t>((Tens.unicode() - '0') * 10 + (Ones.unicode() - '0'));
}

QString TrimControls(const QString& AText)
{
    qsizetype First = 0;
    qsizetype Last = AText.size() - 1;
    while (First <= Last && AText.at(First).unicode() <= 0x20)
        ++First;
    while (Last >= First && AText.at(Last).unicode() <= 0x20)
        --Last;
    return AText.mid(First, Last - First + 1);
}

uint8_t ParseLevelBracket(QString& AText, bool ABracketFirst, const QString& AFragment)
{
    qsizetype Open = -1;
    qsizetype Close = -1;
    uint8_t Mask = 0;
    for (qsizetype I = 0; I < AText.size(); ++I) {
        const char16_t C = AText.at(I).unicode();
        if (Open < 0) {
            if (C == u'[') {
                Open = I;
                continue;
            }
            // A "]" or, with ABracketFirst, a word character ahead of any "[" means there is no
            // level bracket: "pain [1]" then keeps its text unchanged and gets 63.
            if (C == u']' || (ABracketFirst && IsWordChar(C)))
                break;
        } else {
            if (C == u']') {
                Close = I;
                break;
            }
            // Other characters inside the bracket are skipped, so "[1,3]" gives 1 + 4 = 5, and
            // "[]" gives 0, not the default 63.
            if (C >= u'1' && C <= u'8')
                Mask = static_cast<uint8_t>(Mask + (1u << (C - u'1')));
        }
    }
    if (Open < 0)
        return 63;
    if (Close < 0)
        throw EMMError(QCoreApplication::translate("SynonymText", "Error loading fragment: %1").arg(AFragment) +
                       QStringLiteral("\n\r") + QCoreApplication::translate("SynonymText", "Unclosed level bracket"));
    AText = TrimControls(AText.left(Open) + AText.mid(Close + 1));
    return Mask;
}

QString RemoveFollowMarks(const QString& AText)
{
    QString Result;
    Result.reserve(AText.size());
    bool CloseAhead = true;  // cleared once no "]" follows: the later "[" are then kept as they are
    for (qsizetype I = 0; I < AText.size(); ++I) {
        const QChar C = AText.at(I);
        if (C == QLatin1Char('~'))
            continue;
        if (C == QLatin1Char('[') && CloseAhead) {
            const qsizetype Close = AText.indexOf(QLatin1Char(']'), I + 1);
            if (Close >= 0) {
                // Resumes after the "]", so "a[1]~ b" becomes "a b".
                I = Close;
                continue;
            }
            CloseAhead = false;
        }
        Result.append(C);
    }
    return Result;
}

namespace {

bool UnchangedByUpperCase(QChar AChar)
{
    return UpperCaseChar(AChar.unicode()) == AChar.unicode();
}

bool HasWordChar(const QString& AWord)
{
    for (const QChar C : AWord)
        if (IsWordChar(C))
            return true;
    return false;
}

}  // namespace

TTriggerText BuildTriggerText(const QStringList& AWords)
{
    TTriggerText Result;
    QStringList Parts;
    for (const QString& Word : AWords) {
        if (!HasWordChar(Word))
            continue;
        QString Part = SimpleLowerCase(Word);
        // Tested on the word as written, not on the lower-cased Part: "Headache" becomes
        // "headache*", "MI" becomes "mi" and "skull" becomes "*skull*". A digit at either end gets
        // no star there.
        if (!UnchangedByUpperCase(Word.front())) {
            Part.prepend(QLatin1Char('*'));
            Result.HasWildcard = true;
        }
        if (!UnchangedByUpperCase(Word.back())) {
            Part.append(QLatin1Char('*'));
            Result.HasWildcard = true;
        }
        Parts.append(Part);
        ++Result.WordCount;
    }
    Result.Text = TrimControls(Parts.join(QLatin1Char(' ')));
    return Result;
}

bool IsMaskedPattern(QString& AText)
{
    const qsizetype Star = AText.indexOf(QLatin1Char('*'));
    if (Star < 0)
        return false;
    // Star is the first "*", so when it is also the last character it is the only one: "headache*"
    // becomes the plain "headache", and only HasWildcard still tells that it is a prefix.
    // "*skull*" stays a mask.
    if (Star == AText.size() - 1) {
        AText.chop(1);
        return false;
    }
    return true;
}
