// The symptom-by-remedy table: its cells against the searches' own result pages, its column
// order, a refused query's row, either grouping of a page, and the CSV and HTML forms.
#include "results/SearchCommandTestSupport.h"
#include "results/SearchResultPage.h"
#include "results/SymptomTable.h"

#include <gtest/gtest.h>

namespace {

// Checks the symptom table at three points: the cells counted from real searches, the same counts
// from pages grouped another way, and the text written out from a table filled by hand. The first
// two tests run their queries through one fixture engine with the settings below and compare the
// table with the pages returned beside it. The last needs no search, so its numbers and awkward
// characters are chosen freely.
TSearchSettings PlainSettings()
{
    TSearchSettings Settings;
    // Both values are set here rather than left to the defaults, so a change of those defaults
    // cannot shift the expected counts.
    Settings.CaseMode = CaseModeNone;
    Settings.SynonymTriggerLevels = 0;
    return Settings;
}

TEST(SymptomTable, CellsCountTheLibrariesOfEachPage)
{
    TSearchInstallation Fixture;
    TLexoraEngine& Engine = Fixture.Open();
    // The refused query stands third of five, so the test also shows that the queries after it
    // still run and that it leaves no empty row: "anxiety" becomes row 2.
    QStringList TooLong;
    for (int I = 0; I < 1001; ++I)
        TooLong << QStringLiteral("fear");
    const TSymptomSearches Searches = RunSymptomSearches(Engine.SearchParts(), PlainSettings(),
                                                         {"fear", "headache", TooLong.join(' '), "anxiety", "head"});
    const TSymptomTable& Table = Searches.Table;
    EXPECT_EQ(Table.Queries, (QStringList{"fear", "headache", "anxiety", "head"}));
    ASSERT_EQ(Table.Refused.size(), 1);
    EXPECT_FALSE(Table.Refused[0].Reason.isEmpty());
    EXPECT_TRUE(Fixture.UI.Errors.isEmpty()) << "a refused query's reason goes into the table";

    // "head" also matches the Preface, a chapter: no column for it.
    QStringList Columns;
    // Each column is flattened to one string, so a single comparison covers order, cells and
    // totals. Covered counts the rows with a nonzero cell and Sum adds the cells: 2,1,0,1 gives 3
    // and 4.
    for (const TSymptomRemedy& R : Table.Remedies)
        Columns << QStringLiteral("%1 %2 covered %3 sum %4")
                       .arg(R.Abbrev)
                       .arg(QStringList{QString::number(R.Cells[0]), QString::number(R.Cells[1]),
                                        QString::number(R.Cells[2]), QString::number(R.Cells[3])}
                                .join(','))
                       .arg(R.Covered)
                       .arg(R.Sum);
    EXPECT_EQ(Columns, (QStringList{"Acon. 2,1,0,1 covered 3 sum 4", "Bell. 0,1,0,1 covered 2 sum 2",
                                    "Calc. 0,0,1,0 covered 1 sum 1"}));

    // Each cell is what the row's page holds under the remedy's group, and the cell's hits
    // are that group's hits.
    ASSERT_EQ(Searches.Pages.size(), 4u);
    for (qsizetype Row = 0; Row < 4; ++Row) {
        const TAdvMMSRData& Page = *Searches.Pages[Row];
        for (const TSymptomRemedy& R : Table.Remedies) {
            // Stays null when the page has no group for this remedy, as for "Calc." in row 0; the
            // cell and the hit list must then both be empty, and the loop that reads Group makes
            // no turn.
            const TMMTreeNode* Group = nullptr;
            for (const auto& G : Page.SRTree->Root()->Children)
                if (G->Data.RemId == R.RemId)
                    Group = G.get();
            const QList<TSymptomHit> Hits = SymptomCellHits(Page, R.RemId);
            EXPECT_EQ(R.Cells[Row], Group ? Group->ChildCount() : 0) << Table.Queries[Row].toStdString();
            ASSERT_EQ(Hits.size(), R.Cells[Row]);
            for (qsizetype H = 0; H < Hits.size(); ++H) {
                EXPECT_EQ(Hits[H].MMId, Group->Children[H]->Data.MMId);
                EXPECT_EQ(Hits[H].LibId, Group->Children[H]->Data.LibId);
                EXPECT_EQ(Hits[H].FragId, R.RemId);
            }
        }
    }
}

TEST(SymptomTable, PagesGroupedByTitleGiveTheSameTable)
{
    TSearchInstallation Fixture;
    TLexoraEngine& Engine = Fixture.Open();
    TSearchSettings ByTitle = PlainSettings();
    ByTitle.SortByRemedy = false;
    const TSymptomSearches A = RunSymptomSearches(Engine.SearchParts(), PlainSettings(), {"fear", "anxiety"});
    const TSymptomSearches B = RunSymptomSearches(Engine.SearchParts(), ByTitle, {"fear", "anxiety"});
    // Stops the test on a mismatch, because the loop indexes both lists by the size of the first.
    // Columns are compared by position, so their order must agree too.
    ASSERT_EQ(A.Table.Remedies.size(), B.Table.Remedies.size());
    for (qsizetype I = 0; I < A.Table.Remedies.size(); ++I) {
        EXPECT_EQ(A.Table.Remedies[I].RemId, B.Table.Remedies[I].RemId);
        EXPECT_EQ(A.Table.Remedies[I].Cells, B.Table.Remedies[I].Cells);
    }
    // Remedy 1 still yields its two "fear" hits from a page not grouped by remedy.
    EXPECT_EQ(SymptomCellHits(*B.Pages[0], 1).size(), 2);
}

TEST(SymptomTable, CsvAndHtmlQuoteAndEscape)
{
    TSymptomTable Table;
    Table.Queries = {"fear, death", "say \"no\""};
    // Cells run down the rows, one per query: {2, 0} is a column, so the rows read 2,1 and 0,3.
    // The second remedy has no abbreviation, which makes its full name the heading.
    Table.Remedies = {{1, "Aconitum <napellus>", "Acon.", {2, 0}, 1, 2}, {2, "Belladonna", "", {1, 3}, 2, 4}};
    Table.Refused = {{"x & y", "Too <many>"}};
    // Fields with a comma or a quote are quoted, with inner quotes doubled. Refused queries do not
    // appear here.
    EXPECT_EQ(SymptomTableCsv(Table), QStringLiteral("query,Acon.,Belladonna\r\n"
                                                     "\"fear, death\",2,1\r\n"
                                                     "\"say \"\"no\"\"\",0,3\r\n"));
    const QString Html = SymptomTableHtml(Table, QStringLiteral("Fear & thirst"));
    EXPECT_TRUE(Html.contains(QStringLiteral("<title>Fear &amp; thirst</title>")));
    EXPECT_TRUE(Html.contains(QStringLiteral("title=\"Aconitum &lt;napellus&gt;\"")));
    // A zero cell is left empty in HTML, whereas the CSV writes 0.
    EXPECT_TRUE(Html.contains(QStringLiteral("<tr><td class=\"q\">say &quot;no&quot;</td><td></td><td>3</td></tr>")));
    EXPECT_TRUE(Html.contains(QStringLiteral("<li>x &amp; y: Too &lt;many&gt;</li>")));
}

}  // namespace
