#pragma once
// The current search's words marked in the texts of the comparison views: every place a
// word of the search occurs (letter case ignored) gets the highlight background.
#include <QString>
#include <QStringList>

class QTextEdit;

// The words of a search text or page caption: runs of letters of two or more, operators,
// digits and synonym-level marks left out, each word once.
QStringList SearchWordsOf(const QString& ASearchText);

// Marks every occurrence of AWords in AView's document (as extra selections); returns their
// number.
int HighlightSearchWords(QTextEdit& AView, const QStringList& AWords);
