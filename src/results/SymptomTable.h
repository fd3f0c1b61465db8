#pragma once
// The symptom-by-remedy table of a set of searches: a row per search (its query), a column
// per remedy whose own text (not a chapter) is a hit of at least one of them, each cell the
// number of libraries in which that remedy's text matches that row's query. Columns are
// ordered by the rows they cover, then by the sum of their cells (more first), then by name.
#include "results/SearchParts.h"
#include "search/SearchSettings.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class TPackageCatalog;
struct TAdvMMSRData;

struct TSymptomRemedy {
    int RemId = 0;
    QString Name;
    QString Abbrev;
    QList<int> Cells;  // one per row
    int Covered = 0;   // rows with a cell above 0
    int Sum = 0;
};

struct TRefusedQuery {
    QString Query;
    QString Reason;
};

struct TSymptomTable {
    QStringList Queries;              // one per row
    QList<TSymptomRemedy> Remedies;   // the columns, in table order
    QList<TRefusedQuery> Refused;     // queries whose search gave no row
};

// A hit of a cell: one library's text of the remedy.
struct TSymptomHit {
    int MMId = 0;
    int LibId = 0;
    int FragId = 0;
};

// The table of APages, row I from APages[I] under the caption AQueries[I].
TSymptomTable BuildSymptomTable(const TPackageCatalog& ACatalog, const QList<const TAdvMMSRData*>& APages,
                                const QStringList& AQueries);

// The hits of remedy ARemId on APage (its texts that match), in the page's tree order.
QList<TSymptomHit> SymptomCellHits(const TAdvMMSRData& APage, int ARemId);

// The searches of a table run as the search command runs them, one page per query that
// gives one. A query the search refuses (the parser's error) keeps its reason in Refused,
// instead of being shown through the user-interface port, and gives no row.
struct TSymptomSearches {
    std::vector<std::unique_ptr<TAdvMMSRData>> Pages;  // per row of Table
    TSymptomTable Table;
};
TSymptomSearches RunSymptomSearches(const TSearchParts& AParts, const TSearchSettings& ASettings,
                                    const QStringList& AQueries);

// The table as CSV (RFC 4180 quoting): a header row "query,<abbrev>,...", then a row per
// query with its cells.
QString SymptomTableCsv(const TSymptomTable& ATable);
// The table as a complete HTML document titled ATitle (texts escaped).
QString SymptomTableHtml(const TSymptomTable& ATable, const QString& ATitle);
