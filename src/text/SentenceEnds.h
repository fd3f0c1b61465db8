#pragma once
// The sentence-end pass: writes the sentence-end mark U+2021 ("‡") into an HTML document,
// directly after the ".", "?" or "!" that closes a sentence of the body, or directly before
// an end-of-sentence tag. Old marks are removed first, so running the pass twice gives the
// same text; nothing else in the text changes.
#include <QString>

class TTextLists;

inline constexpr char16_t SentenceEndMark = 0x2021;

// ALists must have its entity, end-of-sentence tag and abbreviation lists loaded.
QString MarkSentenceEnds(const TTextLists& ALists, const QString& AText);
