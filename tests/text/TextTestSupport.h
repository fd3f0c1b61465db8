#pragma once
// Small helpers shared by the text tests.
#include "support/QtPrinters.h"
#include "text/TextLists.h"

#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

// Writes ABytes as abbrlist.txt into a fresh application folder (no file when AWrite is false)
// and loads the abbreviation lists from it.
inline void LoadAbbreviations(TTextLists& ALists, const QStringList& ARemedies = {}, const QByteArray* ABytes = nullptr)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    if (ABytes) {
        QFile File(Dir.path() + QStringLiteral("/abbrlist.txt"));
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(*ABytes);
    }
    ALists.LoadAbbreviationLists(Dir.path(), ARemedies);
}

// "‡" is easier to read in test tables as "|"; no other "|" occurs in them.
inline QString Marks(const char* AText)
{
    return QString::fromUtf8(AText).replace(QLatin1Char('|'), QChar(0x2021));
}

