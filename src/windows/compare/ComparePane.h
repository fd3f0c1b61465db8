#pragma once
// The comparison and analysis pane: its actions (View menu, the trees' context menus) and
// the windows they open: one remedy across books, remedies section by section, and the
// symptom-by-remedy table of the open result pages. The main window tells it, through the
// callbacks below, which remedy is current, the current search's words and the open pages.
#include <QObject>
#include <QStringList>
#include <functional>
#include <vector>

class QAction;
class QMenu;
class QTreeView;
class TMainWindowPort;
class TPackageCatalog;
struct TAdvMMSRData;
struct TMMTreeNodeData;

// The remedy a tree node stands for (a remedy node, or a text of a remedy), 0 for a library
// node or a chapter.
int RemedyOfNode(const TPackageCatalog& ACatalog, const TMMTreeNodeData& ANode);

class TComparePane : public QObject {
    Q_OBJECT
public:
    TComparePane(TMainWindowPort& AWindow, QObject* AParent);

    QAction* CompareRemedyAction() const { return FCompareRemedy; }
    QAction* CompareRemediesAction() const { return FCompareRemedies; }
    QAction* SymptomTableAction() const { return FSymptomTable; }
    // The pane's items, for the View menu.
    void AddTo(QMenu& AMenu);
    // Gives ATree a context menu with "Compare this remedy across books".
    void AddContextMenu(QTreeView& ATree);
    // Enables the table's action when a result page is open (called as a menu opens).
    void UpdateActions();

    // The RemId of the selected remedy (tree node or result group), 0 when none.
    std::function<int()> CurrentRemedy;
    // The text of the current search (the active result page's caption), empty when none.
    std::function<QString()> CurrentSearch;
    // The open result pages, in page order.
    std::function<std::vector<TAdvMMSRData*>()> OpenPages;

    void CompareRemedy();
    void CompareRemedies();
    void ShowSymptomTable();

private:
    TMainWindowPort& FWindow;
    QAction* FCompareRemedy = nullptr;
    QAction* FCompareRemedies = nullptr;
    QAction* FSymptomTable = nullptr;
};
