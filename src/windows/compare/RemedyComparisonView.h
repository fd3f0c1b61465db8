#pragma once
// One remedy in every book: a column per enabled library (a book without the remedy greyed),
// each headed by its book's title, author and year. Where the texts have section headings,
// scrolling one column brings the others to the same section (and the same share of it);
// texts without headings scroll on their own, and the view says which it does. The current
// search's words are marked in every column. The user chooses the columns shown (two to
// all); the choice is kept in config.db3 for every remedy.
#include "packages/ComparedBooks.h"
#include "packages/RemedyTexts.h"

#include <QWidget>

class QLabel;
class QHBoxLayout;
class QMenu;
class QTextBrowser;
class QToolButton;
class TLexoraEngine;

class TRemedyComparisonView : public QWidget {
    Q_OBJECT
public:
    TRemedyComparisonView(TLexoraEngine& AEngine, QWidget* AParent = nullptr);

    // Reads the remedy's texts and shows them; raises EMMError for an unknown remedy.
    void ShowRemedy(int ARemId, const QStringList& ASearchWords);

    const TRemedyComparison& Comparison() const { return FComparison; }
    // The columns shown, in library order (the chosen ones).
    int ShownColumnCount() const;
    QTextBrowser& ShownColumn(int AIndex) const;
    QLabel& ShownHeader(int AIndex) const;
    // The key of the section at the top of shown column AIndex ("" before the first heading).
    QString SectionAtTop(int AIndex) const;
    // The note over the columns: aligned by section, not aligned, or no text in any book.
    QLabel& Note() const { return *FNote; }
    QMenu& BooksMenu() const { return *FBooksMenu; }

private:
    struct TColumn {
        int Book = 0;  // index into FComparison.Books
        QWidget* Box = nullptr;
        QLabel* Header = nullptr;
        QTextBrowser* View = nullptr;
    };
    // The shown column AIndex (the first column when there are fewer).
    const TColumn& ShownColumnData(int AIndex) const;
    // Document position of each section anchor of a column: (top, section index).
    QList<QPair<int, int>> SectionTops(const TColumn& AColumn) const;
    void BuildColumns();
    void ShowChosenColumns();
    void ColumnScrolled(int AColumn, int AValue);
    void BookToggled(int ABook, bool AShown);
    bool Shown(const TRemedyBookText& ABook) const;

    TLexoraEngine& FEngine;
    TRemedyComparison FComparison;
    QStringList FWords;
    QList<TBookKey> FHidden;
    QLabel* FTitle = nullptr;
    QLabel* FNote = nullptr;
    QToolButton* FBooksButton = nullptr;
    QMenu* FBooksMenu = nullptr;
    QWidget* FColumnsHost = nullptr;
    QHBoxLayout* FColumnsLayout = nullptr;
    QList<TColumn> FColumns;
    bool FAligned = false;
    bool FSyncing = false;
};
