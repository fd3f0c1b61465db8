#pragma once
// The symptom-by-remedy table of the open result pages: a row per page (its query), a
// column per remedy; a click on a cell lists that remedy's hits on that page and shows the
// first with the page's words marked. The table is exported as CSV or HTML, and its top
// remedies go to the host program as a rubric.
#include "results/SymptomTable.h"

#include <QList>
#include <QWidget>

class QListWidget;
class QSpinBox;
class QTableWidget;
class QTextBrowser;
class TLexoraEngine;
struct TAdvMMSRData;

class TSymptomTableView : public QWidget {
    Q_OBJECT
public:
    // The table of APages (each row under the page's caption). The hits of each cell are
    // copied: the view outlives closing a page.
    TSymptomTableView(TLexoraEngine& AEngine, const QList<const TAdvMMSRData*>& APages, QWidget* AParent = nullptr);

    const TSymptomTable& Table() const { return FTable; }
    QTableWidget& Grid() const { return *FGrid; }
    QListWidget& Hits() const { return *FHits; }
    QTextBrowser& HitText() const { return *FHitText; }
    // A cell was clicked: its hits listed, the first shown.
    void ShowCell(int ARow, int AColumn);
    // The hits of a cell (ARow, AColumn), as copied from the page.
    const QList<TSymptomHit>& CellHits(int ARow, int AColumn) const { return FCellHits[ARow][AColumn]; }

    void ExportCsv();
    void ExportHtml();
    void SendToHost();

private:
    void ShowHit(int AIndex);

    TLexoraEngine& FEngine;
    TSymptomTable FTable;
    QList<QList<QList<TSymptomHit>>> FCellHits;  // [row][column]
    int FRow = -1;
    QTableWidget* FGrid = nullptr;
    QListWidget* FHits = nullptr;
    QTextBrowser* FHitText = nullptr;
    QSpinBox* FTop = nullptr;
};
