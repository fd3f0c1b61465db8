/*
 * Holds the books of the packages as one list that can be reordered and ticked before it is
 * stored. The index in Rows is the current order and Checked the current tick, while LibOrder and
 * Enabled keep what the database holds. Fill sets both sides equal, the moves, sorts and SelectAll
 * change only the current side, and SaveLibraryOrder writes the rows where the two differ. A book
 * is identified by MMId and LibId together.
 */
#include "packages/LibraryOrder.h"

#include "core/SQLiteDatabase.h"
#include "packages/PackageCatalog.h"

#include <QCollator>
#include <QSet>
#include <algorithm>

void TLibraryOrder::Fill(TPackageCatalog& ACatalog)
{
    TSQLiteQuery Query(ACatalog.Database(),
                       ACatalog.BuildUnionStatement(QStringLiteral("SELECT LibId, LibAuthor, LibTitle, LibYear, LibOrder, "
                                                                   "LibEnabled, {MMID} AS MMID FROM {DB}Library"),
                                                    QStringLiteral("LibOrder")));
    Rows.clear();
    while (Query.Next()) {
        // The column numbers below follow the order of the SELECT list, so the two must be changed
        // together.
        TLibraryRow Row;
        Row.LibId = static_cast<int>(Query.AsInt(0));
        Row.LibAuthor = Query.AsText(1);
        Row.LibTitle = Query.AsText(2);
        Row.LibYear = static_cast<int>(Query.AsInt(3));
        Row.LibOrder = static_cast<int>(Query.AsInt(4));
        // Only a stored 1 counts as enabled; any other value loads as unticked.
        Row.Enabled = Query.AsInt(5) == 1;
        Row.MMId = static_cast<int>(Query.AsInt(6));
        Row.MMName = ACatalog.GetMMPackName(Row.MMId);
        Row.Checked = Row.Enabled;
        Rows.append(Row);
    }
}

// Gathers the selected rows into one block, in their present order, and returns the block's new
// positions so that the selection can follow. In A B C D E with B and D selected, Up gives B D A C
// E and positions 0 and 1; Down gives A C E B D and positions 3 and 4.
QList<int> TLibraryOrder::MoveSelected(const QList<int>& ASelected, TLibraryMove AMove)
{
    QList<int> Selected;
    // Indexes out of range and repeats are dropped, since the arithmetic for Down counts on
    // distinct, existing rows.
    for (int Index : ASelected)
        if (Index >= 0 && Index < Rows.size() && !Selected.contains(Index))
            Selected.append(Index);
    std::sort(Selected.begin(), Selected.end());
    if (Selected.isEmpty())
        return {};

    const QSet<int> Chosen(Selected.begin(), Selected.end());
    QList<TLibraryRow> Block;
    QList<TLibraryRow> Rest;
    for (int I = 0; I < Rows.size(); ++I)
        (Chosen.contains(I) ? Block : Rest).append(Rows[I]);

    // Where the block goes in the list of the other rows.
    qsizetype Insert = 0;
    switch (AMove) {
    case TLibraryMove::Top:
        Insert = 0;
        break;
    case TLibraryMove::Bottom:
        Insert = Rest.size();
        break;
    case TLibraryMove::Up:
        // At the edge nothing moves, even when the selection has gaps: rows 0 and 2 stay apart.
        if (Selected.first() == 0)
            return Selected;
        // Before the row above the first selected one: its place among the other rows.
        Insert = Selected.first() - 1;
        break;
    case TLibraryMove::Down: {
        if (Selected.last() == Rows.size() - 1)
            return Selected;
        // After the row below the last selected one: the other rows up to and including it.
        const int Next = Selected.last() + 1;
        // Next + 1 rows end with Next, and all selected ones are among them. For rows 1 and 3,
        // Next is 4 and the block goes in after 4 - 2 + 1 = 3 other rows.
        Insert = Next - Selected.size() + 1;
        break;
    }
    }
    QList<TLibraryRow> Result = Rest.mid(0, Insert);
    Result.append(Block);
    Result.append(Rest.mid(Insert));
    Rows = Result;

    QList<int> Positions;
    for (qsizetype I = 0; I < Block.size(); ++I)
        Positions.append(static_cast<int>(Insert + I));
    return Positions;
}

void TLibraryOrder::SortByAuthor()
{
    QCollator Collator;
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(Rows.begin(), Rows.end(), [&Collator](const TLibraryRow& A, const TLibraryRow& B) {
        // Joining the two fields orders books of one author by title; rows that compare equal keep
        // their present order.
        return Collator.compare(A.LibAuthor + QLatin1Char(';') + A.LibTitle, B.LibAuthor + QLatin1Char(';') + B.LibTitle) < 0;
    });
}

void TLibraryOrder::SortByYear()
{
    // The first call sorts ascending and each further call turns the direction round. Neither Fill
    // nor SortByAuthor resets this.
    FYearAscending = FYearSorted ? !FYearAscending : true;
    FYearSorted = true;
    const bool Ascending = FYearAscending;
    std::stable_sort(Rows.begin(), Rows.end(), [Ascending](const TLibraryRow& A, const TLibraryRow& B) {
        return Ascending ? A.LibYear < B.LibYear : A.LibYear > B.LibYear;
    });
}

void TLibraryOrder::SelectAll()
{
    for (TLibraryRow& Row : Rows)
        Row.Checked = true;
}

int TLibraryOrder::FindByAuthor(int AStart, const QString& APrefix) const
{
    const int Count = static_cast<int>(Rows.size());
    if (Count == 0)
        return -1;
    const QString Prefix = APrefix.toLower();
    // The search includes the start row and wraps round: with 5 rows and start 3 it visits 3, 4,
    // 0, 1, 2. A start outside the list means row 0, and an empty prefix matches the start row at
    // once.
    const int Start = AStart < 0 || AStart >= Count ? 0 : AStart;
    for (int I = 0; I < Count; ++I) {
        const int Row = (Start + I) % Count;
        if (Rows[Row].LibAuthor.toLower().startsWith(Prefix))
            return Row;
    }
    return -1;
}

int TLibraryOrder::IndexOf(int AMMId, int ALibId) const
{
    for (int I = 0; I < Rows.size(); ++I)
        if (Rows[I].MMId == AMMId && Rows[I].LibId == ALibId)
            return I;
    return -1;
}

bool TLibraryOrder::SaveLibraryOrder(TSQLiteDatabase& ADatabase)
{
    // Nothing to write (an installation without packages has no connection to write to).
    if (Rows.isEmpty())
        return false;
    bool Written = false;
    {
        TSQLiteTransaction Transaction(ADatabase);
        // Places are numbered from 1 across the packages together, so rows of packages 1, 2, 1
        // store 1 and 3 in the first table and 2 in the second.
        for (int I = 0; I < Rows.size(); ++I) {
            const TLibraryRow& Row = Rows[I];
            if (I + 1 == Row.LibOrder && Row.Checked == Row.Enabled)
                continue;
            // Built anew for each row because the table name depends on the row's package.
            TSQLiteQuery Update(ADatabase, QStringLiteral("UPDATE %1 SET LibOrder=?, LibEnabled=? WHERE LibId=?")
                                               .arg(TPackageCatalog::TableName(Row.MMId, QStringLiteral("Library"))));
            Update.BindInt(1, I + 1);
            Update.BindInt(2, Row.Checked ? 1 : 0);
            Update.BindInt(3, Row.LibId);
            Update.Execute();
            Written = true;
        }
        Transaction.Commit();
    }
    // Done only after the commit: if a write throws, the stored side keeps its old values and the
    // next save finds the same differences again.
    for (int I = 0; I < Rows.size(); ++I) {
        Rows[I].LibOrder = I + 1;
        Rows[I].Enabled = Rows[I].Checked;
    }
    return Written;
}
