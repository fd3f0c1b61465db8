#pragma once
// The widgets of one result page in the main window's page control: the page's tool bar
// (view switch unless the page is a whole-text page, by remedy / by title, alphabetical /
// by count, delete, export), the result tree over the page record's tree, and the
// two-panel status bar. The page does nothing by itself: the result pages pane connects
// the buttons and the tree.
#include <QWidget>

class QAction;
class QActionGroup;
class QLabel;
class QToolBar;
class QTreeView;
class TMMTreeBehaviour;
class TPackageCatalog;
struct TAdvMMSRData;
struct TMMTreeNode;

class TResultPageWidget : public QWidget {
    Q_OBJECT
public:
    // ARecord outlives the widget (the pane deletes the widget before the record goes).
    TResultPageWidget(TAdvMMSRData& ARecord, const TPackageCatalog& ACatalog, QWidget* AParent = nullptr);
    ~TResultPageWidget() override;

    TAdvMMSRData& Record() const { return FRecord; }

    // The tree's font: AName when set, ASize (points) when above 0.
    void SetTreeFont(const QString& AName, int ASize);
    // The status bar panels from the record.
    void ShowStatus();
    // The grouping and ordering buttons from the record's search state.
    void ShowSortButtons();

    QToolBar* PageToolBar = nullptr;
    QAction* SwitchViewButton = nullptr;  // null on a whole-text page
    QAction* SortRemedyButton = nullptr;
    QAction* SortAuthorButton = nullptr;
    QAction* SRAlphaButton = nullptr;
    QAction* SRCountButton = nullptr;
    QAction* DelSRButton = nullptr;
    QAction* ExportButton = nullptr;
    QTreeView* SRTree = nullptr;
    TMMTreeBehaviour* TreeBehaviour = nullptr;
    QLabel* StatusRecords = nullptr;
    QLabel* StatusTime = nullptr;

private:
    TAdvMMSRData& FRecord;
};

// Result tree images: a remedy node is a polychrest or a remedy, a non-remedy text hit a
// text page, any other node an open (expanded) or closed book.
int OldSRTreeGetImageIndex(const TPackageCatalog& ACatalog, const TAdvMMSRData& ARecord, const TMMTreeNode& ANode,
                           bool AExpanded);
