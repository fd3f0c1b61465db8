#pragma once
// Text helpers of the synonym file: level brackets and level suffixes, follow marks, and the
// trigger text built from the words of a fragment.
#include <QString>
#include <QStringList>
#include <cstdint>

// Level mask bits: bit d-1 for level d; 63 = all six levels.
constexpr uint8_t SynonymLevel6 = 32;
constexpr uint8_t AllSynonymLevels = 63;

// The mask as a decimal suffix, left-padded with "0" to two characters (3 -> "03").
QString TriggerLevelSuffix(uint8_t AMask);
// The stored string without its two-character level suffix.
QString DeleteTriggerLevelInfoFromStr(const QString& AText);
// The last two characters read as a decimal number (0 when they are not digits).
uint8_t GetTriggerLevelsFromStr(const QString& AText);

// Removes every character up to U+0020 from both ends (control characters included).
QString TrimControls(const QString& AText);

// Finds the level bracket of AText and removes it (the rest trimmed). With ABracketFirst a
// "[" counts only before the first word character. The first "]" ends the scan. Each digit
// 1..8 inside adds 2^(digit-1). Returns 63 when there is no bracket. A "[" without "]"
// raises EMMError naming AFragment.
uint8_t ParseLevelBracket(QString& AText, bool ABracketFirst, const QString& AFragment);

// Removes every "~" and every complete "[...]" with its content.
QString RemoveFollowMarks(const QString& AText);

// The trigger text of a fragment's words: each word holding a word character, lower-cased,
// with "*" before it unless its first character is unchanged by upper-casing and "*" after
// it unless its last character is; joined by single spaces.
struct TTriggerText {
    QString Text;
    int32_t WordCount = 0;
    bool HasWildcard = false;
};
TTriggerText BuildTriggerText(const QStringList& AWords);

// True when AText is a wildcard mask. When the only "*" is the last character it is removed
// and the text is plain (a prefix trigger).
bool IsMaskedPattern(QString& AText);
