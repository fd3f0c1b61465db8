// The search history list: order, case-blind duplicates and the length limit.
#include "search/SearchHistory.h"

#include <gtest/gtest.h>

namespace {

TEST(AddToSearchHistoryTest, NewestFirstWithoutDuplicates)
{
    struct TCase {
        const char* Name;
        QStringList Before;
        QString Query;
        int Max;
        QStringList After;
        QString Box;  // the box text afterwards; it starts as "box"
    };
    const TCase Cases[] = {
        {"empty list", {}, "Fear", 5, {"Fear"}, "box"},
        {"already first, other case", {"Fear", "Grief"}, "FEAR", 5, {"Fear", "Grief"}, "box"},
        {"further down moves up", {"Grief", "Fear", "Thirst"}, "fear", 5, {"fear", "Grief", "Thirst"}, "fear"},
        {"new query on top", {"Grief"}, " Fear ", 5, {"Fear", "Grief"}, "Fear"},
        {"limit drops the last", {"A1", "A2", "A3"}, "Fear", 3, {"Fear", "A1", "A2"}, "Fear"},
        {"one entry dropped at most", {"A1", "A2", "A3", "A4"}, "Fear", 2, {"Fear", "A1", "A2", "A3"}, "Fear"},
        {"empty query", {"Grief"}, "  ", 5, {"Grief"}, "box"},
    };
    for (const TCase& Case : Cases) {
        QStringList History = Case.Before;
        QString Box = QStringLiteral("box");
        AddToSearchHistory(History, Box, Case.Query, Case.Max);
        EXPECT_EQ(History, Case.After) << Case.Name;
        EXPECT_EQ(Box, Case.Box) << Case.Name;
    }
}

}  // namespace

TEST(SessionHistoryEntriesTest, TheSessionsEntriesAreTheHeadInFrontOfTheLoadedHistory)
{
    const struct {
        QStringList Current, Baseline, Session;
    } Cases[] = {
        {{"b", "a", "x", "y"}, {"x", "y"}, {"b", "a"}},
        {{"x", "y"}, {"x", "y"}, {}},
        // An entry searched again moves up: it is the session's.
        {{"y", "x", "z"}, {"x", "y", "z"}, {"y"}},
        {{"Y", "x", "z"}, {"x", "y", "z"}, {"Y"}},
        // The limit dropped the last loaded entry.
        {{"new", "x", "y"}, {"x", "y", "z"}, {"new"}},
        // Cleared, then searched.
        {{"new"}, {}, {"new"}},
        {{}, {"x"}, {}},
    };
    for (const auto& Case : Cases)
        EXPECT_EQ(SessionHistoryEntries(Case.Current, Case.Baseline), Case.Session)
            << Case.Current.join(',').toStdString() << " / " << Case.Baseline.join(',').toStdString();
}
