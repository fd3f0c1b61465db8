// The table's top remedies as a host rubric: the page rubric's format over the first columns.
#include "app/SymptomTableHostExport.h"
#include "results/SymptomTable.h"

#include <gtest/gtest.h>

namespace {

TEST(SymptomTableHostExport, TopColumnsInThePageRubricFormat)
{
    TSymptomTable Table;
    Table.Queries = {"fear; death", "thirst"};
    Table.Remedies = {{12, "Aconitum", "Acon.", {3, 1}, 2, 4}, {7, "Bryonia", "Bry.", {0, 2}, 1, 2},
                      {9, "Arsenicum", "Ars.", {1, 0}, 1, 1}};
    EXPECT_EQ(SymptomTableRubricText(Table, 2, false), QByteArray("fear, death + thirst;12;1;7;1;"));
    EXPECT_EQ(SymptomTableRubricText(Table, 10, true),
              HostRubricText(QStringLiteral("fear; death + thirst"), {{12, 4}, {7, 2}, {9, 1}}, true));
}

}  // namespace
