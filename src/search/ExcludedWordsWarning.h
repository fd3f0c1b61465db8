#pragma once
// The information box about query words that are excluded from the index.
#include <QString>
#include <QStringList>

class TSortStringList;
class TUserInterface;

// The words of AQuery (split at blanks, as typed) whose lower-case form is in AExcludeWordList.
QStringList ExcludedQueryWordList(const QString& AQuery, const TSortStringList& AExcludeWordList);
// The same words, each in double quotes, joined by ", "; empty when there are none.
QString ExcludedQueryWords(const QString& AQuery, const TSortStringList& AExcludeWordList);
// Shows the information box when the query holds excluded words; the search goes on.
void WarnExcludedWords(const QString& AQuery, const TSortStringList& AExcludeWordList, TUserInterface& AUI);
