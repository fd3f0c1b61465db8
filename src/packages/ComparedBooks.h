#pragma once
// The books a user has taken out of the comparison of a remedy across books, kept in
// config.db3 (the Options row "CompareHiddenBooks", "MMID:LIBID,MMID:LIBID,..."), so that the
// choice holds for every remedy and every session. A book added later is shown.
#include <QList>
#include <QPair>
#include <QString>

class TConfigStore;

using TBookKey = QPair<int, int>;  // MMId, LibId

// "1:2,3:4" from the list; the list from such a text, items that are not MMID:LIBID skipped.
QString BookKeysText(const QList<TBookKey>& ABooks);
QList<TBookKey> BookKeysOfText(const QString& AText);

QList<TBookKey> LoadHiddenComparedBooks(TConfigStore& AConfig);
void SaveHiddenComparedBooks(TConfigStore& AConfig, const QList<TBookKey>& ABooks);
