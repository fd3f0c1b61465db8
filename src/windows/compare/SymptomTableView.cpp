/*
 * Shows how remedies match the queries of several result pages, as a coloured grid above a hit
 * list and a text pane. The constructor builds FTable and copies the hits of each cell into
 * FCellHits, so later clicks do not go back to the pages. A click runs ShowCell, which fills the
 * list and calls ShowHit; ShowHit takes the row from FRow and the column from a property of the
 * list, so both must be set before it runs. The two exports and the transfer to the host read the
 * same FTable.
 */
#include "windows/compare/SymptomTableView.h"

#include "app/LexoraEngine.h"
#include "app/SymptomTableHostExport.h"
#include "core/ConfigStore.h"
#include "core/Errors.h"
#include "core/WholeFile.h"
#include "packages/FragmentDisplay.h"
#include "packages/PackageCatalog.h"
#include "results/SearchResultPage.h"
#include "windows/compare/CompareHighlight.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// A hit's text: pictures and links are not followed here.
class THitTextView : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;
    // An empty result for every resource keeps the browser from loading pictures or pages that the
    // text refers to.
    QVariant loadResource(int AType, const QUrl& AName) override { return {}; }
};

}  // namespace

// The pages are read during construction only; the view keeps no pointer to them.
TSymptomTableView::TSymptomTableView(TLexoraEngine& AEngine, const QList<const TAdvMMSRData*>& APages, QWidget* AParent)
    : QWidget(AParent), FEngine(AEngine)
{
    setObjectName(QStringLiteral("SymptomTableView"));
    setWindowTitle(tr("Symptom-by-remedy table"));
    // Queries runs parallel to APages, so row R of the table, of the grid and of FCellHits belongs
    // to the same page.
    QStringList Queries;
    for (const TAdvMMSRData* Page : APages)
        Queries << Page->SearchStr;
    FTable = BuildSymptomTable(AEngine.Packages(), APages, Queries);
    for (const TAdvMMSRData* Page : APages) {
        QList<QList<TSymptomHit>> Row;
        for (const TSymptomRemedy& Remedy : FTable.Remedies)
            Row << SymptomCellHits(*Page, Remedy.RemId);
        // Each row gets one list per remedy, in the order of FTable.Remedies, even when the list
        // is empty. ShowCell relies on this when it checks the column against the remedies.
        FCellHits << Row;
    }

    auto* Layout = new QVBoxLayout(this);
    auto* Buttons = new QHBoxLayout;
    auto* Csv = new QPushButton(tr("Export CSV..."), this);
    Csv->setObjectName(QStringLiteral("SymptomTableCsvButton"));
    auto* Html = new QPushButton(tr("Export HTML..."), this);
    Html->setObjectName(QStringLiteral("SymptomTableHtmlButton"));
    auto* Send = new QPushButton(tr("Send top remedies to host"), this);
    Send->setObjectName(QStringLiteral("SymptomTableSendButton"));
    FTop = new QSpinBox(this);
    FTop->setRange(1, 100);
    FTop->setValue(10);
    FTop->setToolTip(tr("How many of the first columns go to the host"));
    Buttons->addWidget(Csv);
    Buttons->addWidget(Html);
    Buttons->addStretch();
    Buttons->addWidget(new QLabel(tr("Top:"), this));
    Buttons->addWidget(FTop);
    Buttons->addWidget(Send);
    Layout->addLayout(Buttons);
    // Without a remedy column there is nothing to send.
    Send->setEnabled(!FTable.Remedies.isEmpty());

    auto* Split = new QSplitter(Qt::Vertical, this);
    FGrid = new QTableWidget(static_cast<int>(FTable.Queries.size()), static_cast<int>(FTable.Remedies.size()), Split);
    FGrid->setObjectName(QStringLiteral("SymptomTableGrid"));
    FGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    FGrid->setVerticalHeaderLabels(FTable.Queries);
    for (int C = 0; C < FTable.Remedies.size(); ++C) {
        const TSymptomRemedy& Remedy = FTable.Remedies[C];
        // The column is narrow, so the abbreviation heads it when there is one; the tooltip
        // carries the full name.
        auto* Header = new QTableWidgetItem(Remedy.Abbrev.isEmpty() ? Remedy.Name : Remedy.Abbrev);
        Header->setToolTip(tr("%1: %2 of %3 symptoms, %4 hits")
                               .arg(Remedy.Name)
                               .arg(Remedy.Covered)
                               .arg(FTable.Queries.size())
                               .arg(Remedy.Sum));
        FGrid->setHorizontalHeaderItem(C, Header);
        for (int R = 0; R < FTable.Queries.size(); ++R) {
            // A query without a value for this remedy reads as 0 and leaves the cell blank and
            // uncoloured.
            const int Cell = Remedy.Cells.value(R);
            auto* Item = new QTableWidgetItem(Cell > 0 ? QString::number(Cell) : QString());
            Item->setTextAlignment(Qt::AlignCenter);
            // The colour grows stronger with the value: 1 gives saturation 80, 2 gives 120 and 5
            // gives 240. From 6 on (280) it is capped at 255, the highest saturation fromHsv
            // accepts.
            if (Cell > 0)
                Item->setBackground(QColor::fromHsv(210, std::min(255, 40 + Cell * 40), 255));
            FGrid->setItem(R, C, Item);
        }
    }
    FGrid->horizontalHeader()->setDefaultSectionSize(56);
    auto* Lower = new QSplitter(Qt::Horizontal, Split);
    FHits = new QListWidget(Lower);
    FHits->setObjectName(QStringLiteral("SymptomTableHits"));
    FHitText = new THitTextView(Lower);
    FHitText->setOpenLinks(false);
    // Index 1 is the text pane, which takes the extra width when the window grows.
    Lower->setStretchFactor(1, 1);
    // Both widgets joined the splitter when they were created as its children; adding them again
    // in this order fixes the grid above the hits.
    Split->addWidget(FGrid);
    Split->addWidget(Lower);
    Layout->addWidget(Split, 1);
    if (FTable.Remedies.isEmpty())
        FHitText->setPlainText(tr("No remedy text matches any of the open pages."));

    connect(FGrid, &QTableWidget::cellClicked, this, [this](int ARow, int AColumn) { ShowCell(ARow, AColumn); });
    // This serves the user's moves in the list; ShowCell blocks the signal and calls ShowHit
    // itself.
    connect(FHits, &QListWidget::currentRowChanged, this, [this](int AIndex) { ShowHit(AIndex); });
    // A file or the host that fails ends the action with the error box.
    auto Guarded = [this](void (TSymptomTableView::*AAction)()) {
        // The inner lambda copies the view pointer and the method pointer, so it stays valid after
        // the constructor returns. The error is caught here because Qt does not support exceptions
        // that leave a slot.
        return [this, AAction] {
            try {
                (this->*AAction)();
            } catch (const EMMError& E) {
                FEngine.UI().ShowError(E.Message());
            }
        };
    };
    connect(Csv, &QPushButton::clicked, this, Guarded(&TSymptomTableView::ExportCsv));
    connect(Html, &QPushButton::clicked, this, Guarded(&TSymptomTableView::ExportHtml));
    connect(Send, &QPushButton::clicked, this, Guarded(&TSymptomTableView::SendToHost));
    resize(900, 600);
}

void TSymptomTableView::ShowCell(int ARow, int AColumn)
{
    // ShowCell is public, so the indexes are checked before they reach FCellHits.
    if (ARow < 0 || ARow >= FCellHits.size() || AColumn < 0 || AColumn >= FTable.Remedies.size())
        return;
    FRow = ARow;
    // Clearing the list and selecting a row would otherwise run ShowHit while the column property
    // still belongs to the previous cell.
    const QSignalBlocker Blocker(FHits);
    FHits->clear();
    const TPackageCatalog& Catalog = FEngine.Packages();
    // The list gets one entry per hit in the same order, so a list row is also the index of its
    // hit.
    for (const TSymptomHit& Hit : FCellHits[ARow][AColumn])
        FHits->addItem(Catalog.GetLibraryCaption(Hit.MMId, Hit.LibId));
    if (FHits->count() == 0) {
        FHitText->setPlainText(tr("%1 has no hit for \"%2\".").arg(FTable.Remedies[AColumn].Name, FTable.Queries[ARow]));
        return;
    }
    FHits->setCurrentRow(0);
    // ShowHit reads the column back from this property, so it is set before the call below.
    FHits->setProperty("column", AColumn);
    ShowHit(0);
}

void TSymptomTableView::ShowHit(int AIndex)
{
    // Before the first click the property is unset and reads as 0; FRow is still -1 then, and the
    // test below returns before anything is indexed. The list reports -1 when it has no current
    // row.
    const int Column = FHits->property("column").toInt();
    if (FRow < 0 || AIndex < 0 || AIndex >= FCellHits[FRow][Column].size())
        return;
    const TSymptomHit& Hit = FCellHits[FRow][Column][AIndex];
    FHitText->setHtml(BuildFragmentDocument(FEngine.Packages(), FEngine.Config().GlobalProgramOptionsItem, Hit.MMId,
                                            Hit.LibId, Hit.FragId));
    // The words come from the query of the clicked row, so the same fragment can be marked
    // differently under another row.
    HighlightSearchWords(*FHitText, SearchWordsOf(FTable.Queries[FRow]));
    // The first place the row's words stand in comes into view.
    const QList<QTextEdit::ExtraSelection> Marks = FHitText->extraSelections();
    // The marks are not assumed to be in text order, so the smallest start is searched for: of
    // marks at 120, 45 and 300 the one at 45 is taken.
    if (!Marks.isEmpty()) {
        QTextCursor First = Marks.first().cursor;
        for (const QTextEdit::ExtraSelection& Mark : Marks)
            if (Mark.cursor.selectionStart() < First.selectionStart())
                First = Mark.cursor;
        // Setting the position drops the selection, so the mark is not covered by the selection
        // colour.
        First.setPosition(First.selectionStart());
        FHitText->setTextCursor(First);
        FHitText->ensureCursorVisible();
    }
}

namespace {

// The chosen file name with ASuffix when it has none; empty when the choice was cancelled.
QString ChosenFile(TUserInterface& AUI, const QString& ACaption, const QString& AFilter, const QString& ASuffix)
{
    QString Name = AUI.ChooseSaveFile(ACaption, AFilter);
    // "table" becomes "table.csv", while "table.txt" keeps its suffix. A cancelled choice has to
    // stay empty, because the callers take an empty name as the sign to write nothing.
    if (!Name.isEmpty() && QFileInfo(Name).suffix().isEmpty())
        Name += QLatin1Char('.') + ASuffix;
    return Name;
}

}  // namespace

// An EMMError raised on the way is shown by the wrapper of the button; code that calls this method
// directly has to catch it itself.
void TSymptomTableView::ExportCsv()
{
    //: the file dialog's filter: "(*.csv)" stays as it is
    const QString Filter = tr("CSV files (*.csv)");
    const QString Name = ChosenFile(FEngine.UI(), tr("Export the table as CSV"), Filter, QStringLiteral("csv"));
    if (!Name.isEmpty())
        SaveUTF8StrToFile(Name, SymptomTableCsv(FTable).toUtf8());
}

// Works as ExportCsv does, and also hands the window title to the HTML builder.
void TSymptomTableView::ExportHtml()
{
    //: the file dialog's filter: "(*.html)" stays as it is
    const QString Filter = tr("HTML files (*.html)");
    const QString Name = ChosenFile(FEngine.UI(), tr("Export the table as HTML"), Filter, QStringLiteral("html"));
    if (!Name.isEmpty())
        SaveUTF8StrToFile(Name, SymptomTableHtml(FTable, windowTitle()).toUtf8());
}

// The number of remedies and the grades option are read at the moment of sending, so a change made
// after the table was opened counts.
void TSymptomTableView::SendToHost()
{
    SendSymptomTableToHost(FTable, FTop->value(), FEngine.Config().GlobalProgramOptionsItem.ExportWithGrades, FEngine.UI());
}
