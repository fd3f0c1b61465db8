#pragma once
// The search history: the drop-down list of the search box, most recent first.
#include <QString>
#include <QStringList>

// Puts the trimmed AQuery at the top of AHistory (an entry equal to it without regard to
// case moves up; the first entry stays as it is) and sets ABoxText to it when it moved or
// was inserted above others; then drops the last entry when the list is longer than
// AMaxCount (one at most). An empty query changes nothing.
void AddToSearchHistory(QStringList& AHistory, QString& ABoxText, const QString& AQuery, int AMaxCount);

// The entries a session put in front of the history it started from (ABaseline), most recent
// first: the shortest head of ACurrent after which ACurrent is the start of ABaseline without
// those entries (compared without regard to case). Entries that moved up count as the
// session's; an entry the limit dropped does not matter.
QStringList SessionHistoryEntries(const QStringList& ACurrent, const QStringList& ABaseline);
