#pragma once
// Preparing the text of the search box before parsing.
#include <QString>

// Drops the characters ! " ' , . ; ? and puts blanks around the operators + / \ < > so that
// they stand as keywords of their own ("a+b" -> "a + b", "a/5 b" -> "a /5 b"). A "<" or ">"
// directly after "/" or "\" stays in the operator ("a/>2 b" -> "a />2 b").
QString CleanSearchQuery(const QString& AText);

// Case modes of the search tool bar.
constexpr int CaseModeNone = 0;
constexpr int CaseModeFirstUpper = 1;
constexpr int CaseModeAllUpper = 2;
// Mode 0: unchanged; 2: all upper case; 1: upper case at the start and after any of
// blank * + - / : [ \ ], lower case elsewhere. Upper case is SearchUpperCaseChar's ("ß"
// becomes "ẞ"), the mapping the case tests of a term read. Case selects the matching rule.
QString ApplyCaseMode(int AMode, const QString& AText);
