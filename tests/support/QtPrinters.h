#pragma once
// Readable Qt texts and text lists in GoogleTest failure messages, for every test program
// (one definition, so that test files sharing a program agree on it).
#include <QString>
#include <QStringList>
#include <ostream>

inline void PrintTo(const QString& AText, std::ostream* AOut)
{
    *AOut << '"' << AText.toStdString() << '"';
}

inline void PrintTo(const QStringList& AList, std::ostream* AOut)
{
    *AOut << "\n  " << AList.join(QStringLiteral("\n  ")).toStdString() << '\n';
}
