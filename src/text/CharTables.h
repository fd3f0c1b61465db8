#pragma once
// The two fixed character tables of text processing, generated from Unicode 5.2 data by
// tools/chartables (its output is CharTables.cpp). Looked up by UTF-16 code unit, without
// any call into the platform's Unicode support.
#include <cstdint>

// 1 for a word character, 0 for any other code unit. 20,812 ones.
inline constexpr int WordCharTableSize = 65536;
extern const uint8_t WordCharTable[WordCharTableSize];

// Diacritics folding of the code units U+0001..U+33CD: entry c - 1 is the folded form of
// c. U+0000 and every code unit above U+33CD fold to themselves. 1,385 entries differ from
// identity.
inline constexpr char16_t DiacriticsFoldFirst = 0x0001;
inline constexpr char16_t DiacriticsFoldLast = 0x33CD;
inline constexpr int DiacriticsFoldTableSize = DiacriticsFoldLast - DiacriticsFoldFirst + 1;  // 13,261
extern const char16_t DiacriticsFoldTable[DiacriticsFoldTableSize];
