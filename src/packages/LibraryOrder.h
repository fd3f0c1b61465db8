#pragma once
// The library list of the materia medica options: every library of every attached package
// in display order, with its check state (enabled). Moving, sorting and checking rows, the
// incremental search by author, and writing order and enabled flags back to the packages
// in one transaction. The options dialog and lexora-cli both work on this list.
#include <QList>
#include <QString>

class TPackageCatalog;
class TSQLiteDatabase;

struct TLibraryRow {
    int LibId = 0;
    QString LibAuthor;
    QString LibTitle;
    int LibYear = 0;
    int LibOrder = 0;        // as read
    bool Enabled = false;    // as read (LibEnabled = 1)
    QString MMName;
    int MMId = 0;
    bool Checked = false;    // the row's check box
};

enum class TLibraryMove { Top, Up, Down, Bottom };

class TLibraryOrder {
public:
    QList<TLibraryRow> Rows;

    // Reads the libraries of every connected package ordered by LibOrder; package names
    // come from the catalog. Rows are checked when LibEnabled is 1.
    void Fill(TPackageCatalog& ACatalog);

    // Moves the rows at ASelected (positions, any order, duplicates ignored) as one block:
    // top and bottom put them first or last; up and down put them just before the row above
    // the first selected row or just after the row below the last one, and do nothing when
    // there is no such row. The relative order of the moved rows is kept. Returns the new
    // positions of the moved rows in list order (the old positions when nothing moved);
    // empty when nothing is selected.
    QList<int> MoveSelected(const QList<int>& ASelected, TLibraryMove AMove);

    // Ascending by author + ";" + title, locale-aware and ignoring letter case.
    void SortByAuthor();
    // The first call puts the oldest first; every further call reverses the direction.
    void SortByYear();
    void SelectAll();

    // The next row (from AStart on, wrapping) whose lower-cased author starts with the
    // lower-cased APrefix; -1 when none.
    int FindByAuthor(int AStart, const QString& APrefix) const;
    // Position of a library, -1 when it is not listed.
    int IndexOf(int AMMId, int ALibId) const;

    // Writes position (1-based) and check state of every row whose position or state
    // differs from what was read, "Library" of package 1 or "MMAddData<n>.Library", in one
    // transaction with bound values. Any failure rolls everything back and is raised.
    // Returns true when a row was written; the rows then hold the written values as read.
    bool SaveLibraryOrder(TSQLiteDatabase& ADatabase);

private:
    bool FYearSorted = false;
    bool FYearAscending = true;
};
