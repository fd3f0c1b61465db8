// The word table of capture mode: exact code-unit keys, growth, entries that stay put.
#include "text/WordTable.h"

#include <QString>
#include <gtest/gtest.h>

// Fills the word table through Get, which adds a missing word, and reads it back through Find,
// which returns null for an unknown one. Each entry carries a word ID and flags that the caller
// sets through the returned reference and that must survive later insertions.
TEST(WordTable, KeysAreExactCodeUnits)
{
    TWordTable Table;
    const QString Words[] = {QStringLiteral("fever"), QStringLiteral("Fever"), QStringLiteral("fièvre"),
                             QStringLiteral("fievre"), QString(), QStringLiteral("f"), QStringLiteral("feverish")};
    int ID = 0;
    for (const QString& Word : Words) {
        TWordTable::TEntry& Entry = Table.Get(Word);
        // A new entry starts without an ID; a set flag here would mean two different words, such
        // as "fever" and "Fever", share one.
        EXPECT_FALSE(Entry.HasID);
        Entry.WordID = ++ID;
        Entry.HasID = true;
    }
    EXPECT_EQ(Table.Count(), 7);
    ID = 0;
    for (const QString& Word : Words) {
        // The cast picks the const overload, so the lookup cannot add the word.
        const TWordTable::TEntry* Entry = static_cast<const TWordTable&>(Table).Find(Word);
        ASSERT_NE(Entry, nullptr) << Word.toStdString();
        EXPECT_EQ(Entry->WordID, ++ID);
    }
    // A prefix of a stored word is no match: the length counts too.
    EXPECT_EQ(Table.Find(u"feve", 4), nullptr);
    EXPECT_EQ(Table.Find(u"FEVER", 5), nullptr);
    EXPECT_EQ(&Table.Get(QStringLiteral("fever")), Table.Find(u"fever", 5));  // no second entry
    EXPECT_EQ(Table.Count(), 7);
}

TEST(WordTable, GrowsWithoutLosingWords)
{
    TWordTable Table;
    constexpr int Count = 50000;  // many times the initial size
    for (int I = 0; I < Count; ++I) {
        TWordTable::TEntry& Entry = Table.Get(QStringLiteral("w%1").arg(I));
        Entry.WordID = I;
        Entry.HasID = true;
        Entry.Excluded = I % 3 == 0;
    }
    ASSERT_EQ(Table.Count(), Count);
    for (int I = 0; I < Count; ++I) {
        const QString Word = QStringLiteral("w%1").arg(I);
        const TWordTable::TEntry* Entry = Table.Find(reinterpret_cast<const char16_t*>(Word.constData()), Word.size());
        ASSERT_NE(Entry, nullptr) << I;
        EXPECT_EQ(Entry->WordID, I);
        EXPECT_EQ(Entry->Excluded, I % 3 == 0);
    }
    // The last word stored is w49999.
    EXPECT_EQ(Table.Find(u"w50000", 6), nullptr);
}
