/*
 * Parses one trimmed fragment in a fixed order: level bracket, markers, rejection test, part
 * follows, bullet text and trigger text. The rejection test runs after the markers are blanked
 * out, so that it sees the bare words. A rejected fragment is returned at once, without text or
 * trigger, and callers have to check Rejected first.
 */
#include "synonyms/SynonymFragment.h"

#include "text/TextNormalisation.h"

namespace {

bool FragmentHasWordChar(const QString& AWord)
{
    for (const QChar C : AWord)
        if (IsWordChar(C))
            return true;
    return false;
}

bool RejectsFragment(const QString& AWord)
{
    // A word without word characters may hold a slash: "/" alone passes, "and/or" is rejected, and
    // so is "--".
    const bool WordChars = FragmentHasWordChar(AWord);
    if (WordChars) {
        for (const QChar C : AWord)
            if (C == QLatin1Char('/') || C == QLatin1Char('<') || C == QLatin1Char('>') || C == QLatin1Char('\\'))
                return true;
        return false;
    }
    return AWord.startsWith(QLatin1Char('-'));
}

QStringList SplitWords(const QString& AText)
{
    return AText.split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

}  // namespace

QStringList TSynonymFragment::FollowList() const
{
    QStringList Result;
    if (IsFollow)
        Result.append(QString());
    Result.append(PartFollows);
    return Result;
}

TSynonymFragment ParseSynonymFragment(const QString& AFragment, bool ALineTriggers)
{
    TSynonymFragment Result;
    QString Work = AFragment;
    Result.Levels = ParseLevelBracket(Work, true, AFragment);

    // Markers "|" and "~" at the first or second character of the first word.
    QStringList Words = SplitWords(Work);
    bool TriggerMark = false;
    if (!Words.isEmpty()) {
        QString& First = Words.first();
        for (qsizetype I = 0; I < 2 && I < First.size(); ++I) {
            if (First.at(I) == QLatin1Char('|'))
                TriggerMark = true;
            else if (First.at(I) == QLatin1Char('~'))
                Result.IsFollow = true;
            else
                continue;
            // A blank keeps the second character at index 1 while the loop runs; the new split
            // then drops it. "|~Migraine" sets both marks and leaves "Migraine".
            First[I] = QLatin1Char(' ');
        }
        Words = SplitWords(Words.join(QLatin1Char(' ')));
    }

    for (const QString& Word : Words) {
        if (RejectsFragment(Word)) {
            Result.Rejected = true;
            return Result;
        }
    }

    for (const QString& Word : Words) {
        if (!Word.endsWith(QLatin1Char('~')))
            continue;
        QString FollowText = Word;
        FollowText.remove(QLatin1Char('~'));
        const uint8_t FollowLevels = ParseLevelBracket(FollowText, false, AFragment);
        FollowText = TrimControls(FollowText);
        Result.PartFollows.append(SimpleLowerCase(FollowText + TriggerLevelSuffix(FollowLevels)));
    }

    // Words keep a trailing "~" here; the lookup removes it when the bullet has part follows.
    Result.Text = Words.join(QLatin1Char(' '));
    // A fragment for level 6 alone stays a bullet even in a line where "|" makes the others
    // triggers.
    Result.IsTrigger = (ALineTriggers || TriggerMark) && Result.Levels != SynonymLevel6;
    if (Result.IsTrigger || Result.IsFollow) {
        Result.Trigger = BuildTriggerText(Words);
        Result.Masked = IsMaskedPattern(Result.Trigger.Text);
    }
    return Result;
}
