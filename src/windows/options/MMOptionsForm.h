#pragma once
// The materia medica options dialog: the order and enabled state of every library, and the
// installed packages (add, delete, index, excluded words). Additions and deletions act on
// MMPacks at once and are undone when the dialog closes without OK; the library order and
// check states are written on OK. The caller reconnects afterwards and, when Modified(),
// rebuilds its lists.
#include "packages/LibraryOrder.h"
#include "packages/PackageMaintenance.h"

#include <QDialog>
#include <functional>

class QAction;
class QPushButton;
class QTabWidget;
class QToolBar;
class QTreeWidget;
class TLexoraEngine;
class TLibraryListView;

class TMMOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TMMOptionsForm(TLexoraEngine& AEngine, QWidget* AParent = nullptr);

    // Something that the main window shows changed: a package added or deleted, or library
    // rows written on OK.
    bool Modified() const { return FModified; }
    bool Accepted() const { return FAccepted; }
    TLibraryOrder& Libraries() { return FLibraries; }

    // Handlers.
    void FormShow();
    void OKButtonClick();
    void CancelButtonClick();
    void AddMMPackButtonClick();
    void DeleteMMPackButtonClick();
    void CompileMMPackButtonClick();
    void ExcludeWordListButtonClick();
    void MoveSelectedLibraries(TLibraryMove AMove);
    void SortAuthorButtonClick();
    void SortYearButtonClick();
    void SelectAllButtonClick();

    void FillLibraryList();
    void FillPackageList();
    // MMId of the focused package row, -1 when none.
    int FocusedMMId() const;

    QTabWidget* MMOptionsPageControl = nullptr;
    QWidget* MMDisplayPage = nullptr;
    TLibraryListView* MMList = nullptr;
    QToolBar* MMOptionsAdvToolBar = nullptr;
    QAction* MoveTopButton = nullptr;
    QAction* MoveUpButton = nullptr;
    QAction* MoveDownButton = nullptr;
    QAction* MoveBottomButton = nullptr;
    QAction* SortAuthorButton = nullptr;
    QAction* SortYearButton = nullptr;
    QAction* SelectAllButton = nullptr;

    QWidget* MMPackagesPage = nullptr;
    QTreeWidget* MMPacksTree = nullptr;
    QToolBar* MMPackagesAdvToolBar = nullptr;
    QAction* AddMMPackButton = nullptr;
    QAction* DeleteMMPackButton = nullptr;
    QAction* ExcludeWordListButton = nullptr;
    QAction* CompileMMPackButton = nullptr;

    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

    void done(int AResult) override;

protected:
    void showEvent(QShowEvent* AEvent) override;

private:
    // Runs a handler; an error it raises is shown and ends it.
    bool RunAction(const std::function<void()>& AAction);
    void FormCreate();

    TLexoraEngine& FEngine;
    TPackageMaintenance FMaintenance;
    TLibraryOrder FLibraries;
    bool FModified = false;
    bool FAccepted = false;
    bool FShown = false;
    bool FBackupTaken = false;
};
