#pragma once
// What a word is, and the forms words are stored and compared in:
// - a word is a maximal run of word characters (IsWordChar); digits, apostrophes, hyphens
//   and characters outside the BMP (surrogates) split words;
// - the DC form of a word is its lower-case form (simple case mapping per code unit, the
//   length never changes); the NODC form is the DC form passed through FoldDiacritics;
// - HTML character references ("&eacute;", "&#233;", "&#xE9;") decode to one UTF-16 code
//   unit (DecodeCharacterReference).
#include "text/CharTables.h"

#include <QChar>
#include <QString>
#include <QStringView>

class TSimpleSortStringList;

inline bool IsWordChar(char16_t AChar) { return WordCharTable[AChar] != 0; }
inline bool IsWordChar(QChar AChar) { return IsWordChar(AChar.unicode()); }

inline char16_t FoldDiacriticsChar(char16_t AChar)
{
    return (AChar >= DiacriticsFoldFirst && AChar <= DiacriticsFoldLast) ? DiacriticsFoldTable[AChar - DiacriticsFoldFirst]
                                                                         : AChar;
}
// Replaces, in place, every code unit of AText by its folded form; case is kept.
void FoldDiacritics(QString& AText);

// Simple lower/upper case mapping of Unicode 5.2 per code unit, by table (length unchanged;
// surrogates unchanged).
QString SimpleLowerCase(QStringView AText);
QString SimpleUpperCase(QStringView AText);
// DC form: lower case. NODC form: lower case, then FoldDiacritics.
inline QString DCForm(QStringView AWord) { return SimpleLowerCase(AWord); }
QString NODCForm(QStringView AWord);
// "Capital" test of the sentence-end pass: the first character is unchanged by the simple
// upper-case mapping (a letter without case counts as capital). False for "".
bool IsCapitalWord(QStringView AWord);
// Upper case as the search's case modes write it: the simple mapping, and "ß", which has
// none, as its capital "ẞ" (whose simple lower case is "ß" again).
char16_t SearchUpperCaseChar(char16_t AChar);
// The case tests of a search term, on the same mapping: its first or last code unit is
// unchanged by SearchUpperCaseChar; a character without case (a digit) counts as upper case.
// So every term the case modes upper-case reads as upper case there ("FLIEẞ"), and a term
// that ends in a lower-case "ß" ("Fließ") does not. False for "".
bool HasFirstUpperCase(QStringView AText);
bool HasLastUpperCase(QStringView AText);

// A character reference recognised at an "&".
struct TCharacterReference {
    char16_t Char = 0;     // the decoded code unit (a value above U+FFFF keeps its low 16 bits)
    int SemicolonIndex = -1;  // 0-based index of the reference's closing ";"
};
// AIndex: 0-based index of an "&" in AText. Recognises "&name;" (case-sensitive lookup in
// AEntityList, objects = code points), "&#decimal;" and "&#xhex;" (lower-case x only), with
// at most 9 characters between "&" and ";". Returns false when no reference stands there;
// the "&" is then an ordinary character.
bool DecodeCharacterReference(QStringView AText, int AIndex, const TSimpleSortStringList& AEntityList,
                              TCharacterReference& AReference);

// Clears AList, makes it sorted and case-sensitive, and fills it with the 252 named
// character references of HTML 4.01 plus "apos" (object = code point).
void LoadHTMLEntityList(TSimpleSortStringList& AList);
// That list, filled once, for code that has no text-processing lists at hand.
const TSimpleSortStringList& SharedHTMLEntityList();
// Clears AList and fills it, sorted, with the end-of-sentence tags "</li>", "<br>",
// "<br />" and "</p>".
void LoadEOSHTMLTagList(TSimpleSortStringList& AList);
