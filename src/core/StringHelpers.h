#pragma once
// Small text helpers: splitting at a separator, quote doubling, HTML escaping, number checks,
// the stored Boolean text and the stored date format.
#include <QDateTime>
#include <QString>
#include <QStringList>

// AList becomes the pieces of ASource between separators (empty pieces kept; an empty source
// gives no piece).
void RozlozString(const QString& ASource, QChar ASeparator, QStringList& AList);
// Every AChar doubled, for a quoted SQL or CSV text.
QString Apostrofy(const QString& AText, QChar AChar = QLatin1Char('\''));
// "&", ">" and "<" as character references.
QString ReplaceHTMLCharacters(const QString& AText);
// Only the digits 0-9 (an empty text counts as a number).
bool IsDecimalNumber(const QString& AText);
bool IsHexadecimalNumber(const QString& AText);
bool ContainsNumber(const QString& AText);
// True for "TRUE" in any letter case.
bool IsStrTRUE(const QString& AText);
// "yyyy-MM-dd HH:mm:ss".
QString DateToISOStr(const QDateTime& ADateTime);
