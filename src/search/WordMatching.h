#pragma once
// Matching a lower-case text against a sorted word list. The case of a term's first and
// last character chooses the rule: first upper only = prefix, both = exact word, neither =
// substring, last upper only = suffix (the first occurrence ends the word).
#include <QString>

class TSortStringList;

enum class TWordMatchRule { Prefix, Exact, Substring, Suffix };

TWordMatchRule WordMatchRule(bool AFirstUpper, bool ALastUpper);
// The rule of a term or synonym word as typed (before it is lower-cased).
TWordMatchRule WordMatchRuleOf(const QString& AText);

// Index of the first entry of the sorted list that begins with AText, or -1.
int FindFirstPrefixMatch(const TSortStringList& AList, const QString& AText);

// The first index at or after AStart whose word matches AText (lower case) under the rule;
// -1 when there is none. Prefix and exact: from 0 a binary search, after that the entry at
// AStart or -1, so that asking again with the result + 1 visits the contiguous block of
// matches. Substring and suffix: a linear scan. An empty text matches nothing.
int FindNextWordMatch(const TSortStringList& AList, const QString& AText, int AStart, TWordMatchRule ARule);
