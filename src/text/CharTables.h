#pragma once
// The fixed character tables of text processing, generated from Unicode 5.2 data by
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

// Simple lower- and upper-case mappings of Unicode 5.2, one code unit to one code unit
// (surrogates and unassigned code units map to themselves). Two stages: the block of code
// unit c is Blocks[c >> 8]; Deltas[block * 256 + (c & 0xFF)] is the mapping minus c, modulo
// 2^16. 989 code units change under the lower-case mapping, 997 under the upper-case one.
extern const uint8_t LowerCaseBlocks[256];
extern const uint16_t LowerCaseDeltas[];
extern const uint8_t UpperCaseBlocks[256];
extern const uint16_t UpperCaseDeltas[];

inline char16_t LowerCaseChar(char16_t AChar)
{
    return static_cast<char16_t>(AChar + LowerCaseDeltas[(LowerCaseBlocks[AChar >> 8] << 8) | (AChar & 0xFF)]);
}
inline char16_t UpperCaseChar(char16_t AChar)
{
    return static_cast<char16_t>(AChar + UpperCaseDeltas[(UpperCaseBlocks[AChar >> 8] << 8) | (AChar & 0xFF)]);
}
