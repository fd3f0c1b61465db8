/*
 * Shows one remedy's text from several books in columns and keeps the columns level by section
 * while one of them scrolls. ShowRemedy reads the texts, then BuildColumns makes one column and
 * one menu entry for each book, and ShowChosenColumns applies the stored choice of books.
 * AnchoredHtml plants numbered anchors that SectionTops later finds in the laid-out document,
 * which gives ColumnScrolled the pixel position of each section. Columns, menu entries and
 * FComparison.Books share one order, and the code uses an index of one for another.
 */
#include "windows/compare/RemedyComparisonView.h"

#include "app/LexoraEngine.h"
#include "windows/compare/CompareHighlight.h"

#include <QAbstractTextDocumentLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextFrame>
#include <QTextBrowser>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Tells the section anchors from those the text may have itself. The number after it is the index
// into the book's Sections.
const QString AnchorPrefix = QStringLiteral("lexora-section-");

// A column's text: links and pictures are not followed (the text view shows them). Blank
// room of almost a page after the text lets its last section come to the top, level with the
// same section of the other columns.
class TColumnTextView : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int AType, const QUrl& AName) override { return {}; }

protected:
    void resizeEvent(QResizeEvent* AEvent) override
    {
        QTextBrowser::resizeEvent(AEvent);
        QTextFrameFormat Format = document()->rootFrame()->frameFormat();
        // A viewport 500 pixels high gets a margin of 460; one lower than 40 gets none.
        const int Room = std::max(0, viewport()->height() - 40);
        // Setting the frame format lays the document out again, so it is done only when the margin
        // really changes.
        if (static_cast<int>(Format.bottomMargin()) != Room) {
            Format.setBottomMargin(Room);
            document()->rootFrame()->setFrameFormat(Format);
        }
    }
};

// The text with an empty anchor at the start of each section, inside the tag that opens it
// (the document keeps an anchor only where text follows it in the same block), from the last
// one back, so that the offsets before it stay valid.
QString AnchoredHtml(const TRemedyBookText& ABook)
{
    QString Html = ABook.Html;
    for (qsizetype I = ABook.Sections.size() - 1; I >= 0; --I) {
        qsizetype At = ABook.Sections[I].Start;
        // For "<p>Mind" with Start 0 the anchor goes in at 3, behind "<p>". A start that is not at
        // a tag, or whose tag has no end, is used as it is.
        if (At < Html.size() && Html[At] == QLatin1Char('<'))
            if (const qsizetype TagEnd = Html.indexOf(QLatin1Char('>'), At); TagEnd >= 0)
                At = TagEnd + 1;
        Html.insert(At, QStringLiteral("<a name=\"%1%2\"></a>").arg(AnchorPrefix).arg(I));
    }
    return Html;
}

}  // namespace

TRemedyComparisonView::TRemedyComparisonView(TLexoraEngine& AEngine, QWidget* AParent)
    : QWidget(AParent), FEngine(AEngine)
{
    setObjectName(QStringLiteral("RemedyComparisonView"));
    auto* Layout = new QVBoxLayout(this);
    auto* Top = new QHBoxLayout;
    FTitle = new QLabel(this);
    QFont TitleFont = FTitle->font();
    TitleFont.setBold(true);
    TitleFont.setPointSize(TitleFont.pointSize() + 2);
    FTitle->setFont(TitleFont);
    Top->addWidget(FTitle);
    Top->addStretch();
    FBooksButton = new QToolButton(this);
    FBooksButton->setObjectName(QStringLiteral("ComparedBooksButton"));
    FBooksButton->setText(tr("Books shown"));
    FBooksButton->setPopupMode(QToolButton::InstantPopup);
    FBooksMenu = new QMenu(FBooksButton);
    FBooksButton->setMenu(FBooksMenu);
    Top->addWidget(FBooksButton);
    Layout->addLayout(Top);
    FNote = new QLabel(this);
    FNote->setObjectName(QStringLiteral("ComparisonNote"));
    FNote->setWordWrap(true);
    Layout->addWidget(FNote);
    auto* Scroll = new QScrollArea(this);
    // The host follows the width of the area, but the columns have a minimum width, so with many
    // books the area scrolls sideways instead of squeezing them.
    Scroll->setWidgetResizable(true);
    FColumnsHost = new QWidget(Scroll);
    FColumnsLayout = new QHBoxLayout(FColumnsHost);
    FColumnsLayout->setContentsMargins(0, 0, 0, 0);
    Scroll->setWidget(FColumnsHost);
    Layout->addWidget(Scroll, 1);
}

void TRemedyComparisonView::ShowRemedy(int ARemId, const QStringList& ASearchWords)
{
    // The comparison, the words and the hidden books must all be set before the columns are built
    // and shown, as both steps read them.
    FComparison = ReadRemedyComparison(FEngine.Packages(), ARemId);
    FWords = ASearchWords;
    FHidden = LoadHiddenComparedBooks(FEngine.Config());
    FAligned = FComparison.AnySections();
    setWindowTitle(tr("Compare %1 across books").arg(FComparison.Name));
    FTitle->setText(FComparison.Name);
    if (!FComparison.AnyPresent())
        FNote->setText(tr("%1 has no text in any enabled book.").arg(FComparison.Name));
    else if (FAligned)
        FNote->setText(tr("The columns scroll together by section (Mind, Head, ... Modalities)."));
    else
        FNote->setText(tr("These texts have no section headings: they are shown whole, side by side, and scroll "
                          "on their own."));
    BuildColumns();
    ShowChosenColumns();
}

bool TRemedyComparisonView::Shown(const TRemedyBookText& ABook) const
{
    return !FHidden.contains(TBookKey(ABook.MMId, ABook.LibId));
}

void TRemedyComparisonView::BuildColumns()
{
    // Deleting the box takes its header and text view with it, and with them the scroll bar's
    // connection, which holds an index into the old list.
    for (const TColumn& Column : FColumns)
        delete Column.Box;
    FColumns.clear();
    FBooksMenu->clear();
    for (int B = 0; B < FComparison.Books.size(); ++B) {
        const TRemedyBookText& Book = FComparison.Books[B];
        TColumn Column;
        Column.Book = B;
        Column.Box = new QWidget(FColumnsHost);
        Column.Box->setMinimumWidth(260);
        auto* BoxLayout = new QVBoxLayout(Column.Box);
        BoxLayout->setContentsMargins(2, 2, 2, 2);
        Column.Header = new QLabel(Column.Box);
        Column.Header->setWordWrap(true);
        Column.Header->setTextFormat(Qt::RichText);
        Column.Header->setText(QStringLiteral("<b>%1</b><br>%2%3")
                                   .arg(Book.Title.toHtmlEscaped(), Book.Author.trimmed().toHtmlEscaped(),
                                        Book.Year > 0 ? QStringLiteral(", %1").arg(Book.Year) : QString()));
        BoxLayout->addWidget(Column.Header);
        Column.View = new TColumnTextView(Column.Box);
        // A click on a link must not replace the column's text.
        Column.View->setOpenLinks(false);
        if (Book.Present) {
            Column.View->setHtml(AnchoredHtml(Book));
            // The marks are cursors into the document, so they can be set only once the text is in
            // place.
            HighlightSearchWords(*Column.View, FWords);
        } else {
            // A book without the remedy keeps its column, greyed out, and counts as a shown column
            // like the others.
            Column.View->setPlainText(tr("No text of %1 in this book.").arg(FComparison.Name));
            Column.View->setEnabled(false);
            Column.Header->setEnabled(false);
        }
        BoxLayout->addWidget(Column.View, 1);
        FColumnsLayout->addWidget(Column.Box, 1);
        // The connection keeps the index rather than a pointer to the column, since the list may
        // move its items as it grows.
        const int Index = static_cast<int>(FColumns.size());
        connect(Column.View->verticalScrollBar(), &QScrollBar::valueChanged, this,
                [this, Index](int AValue) { ColumnScrolled(Index, AValue); });
        FColumns.append(Column);

        // "&" in a title is a letter here, not the mark of a shortcut key.
        QString Caption = Book.Caption().trimmed() + (Book.Present ? QString() : tr(" (no text)"));
        QAction* Choice = FBooksMenu->addAction(Caption.replace(QLatin1Char('&'), QStringLiteral("&&")));
        Choice->setCheckable(true);
        connect(Choice, &QAction::toggled, this, [this, B](bool AShown) { BookToggled(B, AShown); });
    }
}

void TRemedyComparisonView::ShowChosenColumns()
{
    int Chosen = 0;
    for (const TRemedyBookText& Book : FComparison.Books)
        Chosen += Shown(Book) ? 1 : 0;
    // A stored choice that leaves fewer than two of this remedy's books shows them all.
    const bool All = Chosen < 2;
    const QList<QAction*> Choices = FBooksMenu->actions();
    for (int C = 0; C < FColumns.size(); ++C) {
        const bool Visible = All || Shown(FComparison.Books[FColumns[C].Book]);
        FColumns[C].Box->setVisible(Visible);
        // Without the blocker, setting the tick would call BookToggled and save a choice the user
        // did not make.
        const QSignalBlocker Blocker(Choices[C]);
        Choices[C]->setChecked(Visible);
    }
}

void TRemedyComparisonView::BookToggled(int ABook, bool AShown)
{
    const TRemedyBookText& Book = FComparison.Books[ABook];
    const TBookKey Key(Book.MMId, Book.LibId);
    // The column being switched off is still visible here and is counted, so a count of 2 means
    // that only one would be left.
    if (!AShown && ShownColumnCount() <= 2) {
        // Two columns at least.
        const QSignalBlocker Blocker(FBooksMenu->actions()[ABook]);
        // The entry has already lost its tick when the signal arrives, so the tick is put back,
        // with signals blocked to keep this method from being called again.
        FBooksMenu->actions()[ABook]->setChecked(true);
        return;
    }
    if (AShown) {
        FHidden.removeAll(Key);
    } else if (!FHidden.contains(Key)) {
        // A hidden key can already be in the list when all books are shown because too few were
        // chosen; it is not added twice.
        FHidden.append(Key);
    }
    for (int C = 0; C < FColumns.size(); ++C)
        if (FColumns[C].Book == ABook)
            FColumns[C].Box->setVisible(AShown);
    SaveHiddenComparedBooks(FEngine.Config(), FHidden);
}

int TRemedyComparisonView::ShownColumnCount() const
{
    int Count = 0;
    // isVisibleTo leaves out whether the view itself is on screen, so the count is right before
    // the window is first shown.
    for (const TColumn& Column : FColumns)
        Count += Column.Box->isVisibleTo(this) ? 1 : 0;
    return Count;
}

const TRemedyComparisonView::TColumn& TRemedyComparisonView::ShownColumnData(int AIndex) const
{
    // AIndex counts visible columns only: with the second of three hidden, index 1 is the third.
    // An index beyond the last gives the first column, so there must be at least one.
    int Seen = 0;
    for (const TColumn& Column : FColumns)
        if (Column.Box->isVisibleTo(this) && Seen++ == AIndex)
            return Column;
    return FColumns.first();
}

QTextBrowser& TRemedyComparisonView::ShownColumn(int AIndex) const
{
    return *ShownColumnData(AIndex).View;
}

QLabel& TRemedyComparisonView::ShownHeader(int AIndex) const
{
    return *ShownColumnData(AIndex).Header;
}

QList<QPair<int, int>> TRemedyComparisonView::SectionTops(const TColumn& AColumn) const
{
    // Pairs of a block's top in document pixels and its section index. They are worked out anew on
    // each call, because the tops move when a column changes its width.
    QList<QPair<int, int>> Tops;
    QTextDocument* Document = AColumn.View->document();
    QAbstractTextDocumentLayout* Layout = Document->documentLayout();
    for (QTextBlock Block = Document->begin(); Block.isValid(); Block = Block.next())
        for (auto It = Block.begin(); !It.atEnd(); ++It)
            for (const QString& Name : It.fragment().charFormat().anchorNames())
                if (Name.startsWith(AnchorPrefix))
                    Tops.append({static_cast<int>(Layout->blockBoundingRect(Block).top()),
                                 Name.mid(AnchorPrefix.size()).toInt()});
    // Sorted by top, and by section index where two sections share a block; EntryAt relies on the
    // rising order.
    std::sort(Tops.begin(), Tops.end());
    return Tops;
}

namespace {

// The entry of ATops at or above AValue (the first when AValue lies above them all).
qsizetype EntryAt(const QList<QPair<int, int>>& ATops, int AValue)
{
    qsizetype Found = 0;
    // One pixel of tolerance: with tops 0, 300 and 700, a value of 299 already gives the entry at
    // 300, while 298 gives the one at 0. An empty list also returns 0, so callers check for that
    // first.
    for (qsizetype I = 0; I < ATops.size(); ++I)
        if (ATops[I].first <= AValue + 1)
            Found = I;
    return Found;
}

}  // namespace

QString TRemedyComparisonView::SectionAtTop(int AIndex) const
{
    const TColumn& Column = ShownColumnData(AIndex);
    const QList<QPair<int, int>> Tops = SectionTops(Column);
    if (Tops.isEmpty())
        return {};
    const TRemedyBookText& Book = FComparison.Books[Column.Book];
    // The second number of the entry leads back to the section in the book's list.
    return Book.Sections[Tops[EntryAt(Tops, Column.View->verticalScrollBar()->value())].second].Key;
}

void TRemedyComparisonView::ColumnScrolled(int AColumn, int AValue)
{
    // Moving the other columns below makes them report a scroll too. FSyncing stops those calls,
    // which would otherwise move the source column in turn.
    if (FSyncing || !FAligned)
        return;
    const TColumn& Source = FColumns[AColumn];
    const TRemedyBookText& SourceBook = FComparison.Books[Source.Book];
    const QList<QPair<int, int>> Tops = SectionTops(Source);
    if (Tops.isEmpty())
        return;
    const qsizetype At = EntryAt(Tops, AValue);
    const int Top = Tops[At].first;
    // The last section ends at the bottom of the document, blank room included.
    const int Next = At + 1 < Tops.size() ? Tops[At + 1].first
                                          : static_cast<int>(Source.View->document()->size().height());
    // How far the section has scrolled: from 300 to 700, a value of 400 gives 0.25. Clamping
    // catches the value one pixel above the top that EntryAt lets through, and sections with the
    // same top give 0 instead of a division by zero.
    const double Share = Next > Top ? std::clamp(double(AValue - Top) / double(Next - Top), 0.0, 1.0) : 0.0;

    FSyncing = true;
    for (const TColumn& Other : FColumns) {
        if (&Other == &Source || !Other.Box->isVisibleTo(this) || !FComparison.Books[Other.Book].Present)
            continue;
        const TRemedyBookText& OtherBook = FComparison.Books[Other.Book];
        const QList<QPair<int, int>> OtherTops = SectionTops(Other);
        // The same section, else the first later section of the source column that this one has.
        for (qsizetype S = At; S < Tops.size(); ++S) {
            const QString Key = SourceBook.Sections[Tops[S].second].Key;
            const auto Match = std::find_if(OtherTops.begin(), OtherTops.end(), [&](const QPair<int, int>& T) {
                return OtherBook.Sections[T.second].Key == Key;
            });
            if (Match == OtherTops.end())
                continue;
            int Target = Match->first;
            // The share applies only to the same section; a later one standing in for it is shown
            // from its top.
            if (S == At) {
                const auto After = std::next(Match);
                const int OtherNext = After != OtherTops.end()
                                          ? After->first
                                          : static_cast<int>(Other.View->document()->size().height());
                // With the share of 0.25, a section from 200 to 1000 in the other column gives 200
                // + 0.25 * 800 = 400, so long and short versions reach their ends together.
                Target += static_cast<int>(Share * (OtherNext - Match->first));
            }
            // The scroll bar limits the target to its own range. A column with no matching section
            // never gets here and stays where it is.
            Other.View->verticalScrollBar()->setValue(Target);
            break;
        }
    }
    FSyncing = false;
}
