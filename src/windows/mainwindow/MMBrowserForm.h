#pragma once
// The main window. It lives from program start to program end; the state it shows lives
// in the engine root it is given. Start-up runs in FormCreate (from the constructor) and
// FormShow (at the first show), shutdown in FormDestroy (from the destructor).
//
// Each pane builds and owns its controls and reaches the window through TMainWindowPort;
// the window builds its own (menus, the display tool bar with the zoom, the page control,
// the text view with its caption and find bar) and places the panes' controls among them.
#include "app/LexoraEngine.h"
#include "windows/mmpage/TextHistory.h"
#include "windows/shared/MainWindowPort.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <functional>
#include <optional>

class QAction;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class TFindBar;
class TMMTextView;
class TMMBrowserFormOptions;
class TMMBrowserFormPackages;
class TComparePane;
class TMMTreePane;
class TResultPagesPane;
class TSearchToolBar;
class TSessionEnd;
class TUpDownControl;
class TTextToolActions;

class TMMBrowserForm : public QMainWindow, public TMainWindowPort {
    Q_OBJECT
public:
    // AArguments: the command-line arguments after the program name; the first one, when
    // present, is the RemId to show at start.
    explicit TMMBrowserForm(TLexoraEngine& AEngine, const QStringList& AArguments = {}, QWidget* AParent = nullptr);
    ~TMMBrowserForm() override;

    TLexoraEngine& Engine() override { return FEngine; }
    QWidget& Window() override { return *this; }
    QTabWidget& PageControl() override { return *MMOfficePager; }
    // The text view right of the page control.
    TMMTextView& TextView() override { return *MMText; }
    QLabel& SourceHeader() override { return *SourceHeaderLabel; }
    TUserInterface& UI() { return FEngine.UI(); }
    // The first command-line argument; absent when the program was started without one.
    const std::optional<QString>& StartArgument() const { return FStartArgument; }
    // The installation lists no package: start-up loaded nothing and the tree stays empty.
    bool NoPackages() const { return FNoPackages; }
    // A signal ended the program, perhaps while a box of the start-up was open: the window
    // is not to be shown (or run) any more.
    bool EndRequested() const;

    // --- Start-up and shutdown --------------------------------------------------------
    void FormCreate();
    void FormShow();
    void FormDestroy();
    void SetInterfaceTexts();

    // Runs AAction as one user action: an EMMError it raises ends the action and is shown
    // in the error box (returns false). Handlers connected to controls go through this.
    bool RunUserAction(const std::function<void()>& AAction) override;

    // --- Private window messages ------------------------------------------------------
    // Queues AMsg; its handler runs after the current event has finished.
    void PostMessage(int AMsg, qint64 AWParam = 0) override;
    void HandlePrivateMessage(int AMsg, qint64 AWParam);
    // Installs the handler of a private message (replacing any earlier one).
    void SetMessageHandler(int AMsg, std::function<void(qint64)> AHandler) override;

    // --- Settings ---------------------------------------------------------------------
    void LoadSettings();
    void SaveSettings();
    void ApplyProgramOptions();
    // Takes the view, zoom and search tool button states into the options record.
    void TakeWindowStateIntoOptions();
    // Size, position, tool bars, splitter and the text shown last, kept apart from the
    // options in the file WindowStateFileName(); restored before the first show.
    QString WindowStateFileName();
    void RestoreWindowState();
    void SaveWindowState();

    // --- Handlers ---------------------------------------------------------------------
    void FileMenuItemClick();
    void AboutMenuItemClick();
    void MainHelpMenuItemClick();
    void TutorialBaseMenuItemClick();
    void ZoomEditChange();
    // Up and Down arrows step the zoom; returns true when the key was used.
    bool ZoomEditKeyDown(QKeyEvent* AEvent);
    // Returns true when the key is refused (only digits, "%" and Backspace are typed).
    bool ZoomEditKeyPress(QKeyEvent* AEvent);
    void ZoomUpDownChangingEx(int ANewPosition);
    // Ctrl+wheel, Ctrl+plus and Ctrl+minus: ASteps steps of ZoomStep percent through the
    // zoom control; Ctrl+0: back to 100 %.
    void ZoomBySteps(int ASteps);
    void ZoomReset();
    static constexpr int ZoomStep = 10;
    // SearchTextMenuItem (Ctrl+F) and MMSearchButton: find in the displayed text.
    void SearchTextMenuItemClick();

    // --- Parts ------------------------------------------------------------------------
    TMMTreePane& MMTreePane() { return *FMMTreePane; }        // the tree, the text view's content and the host link
    TResultPagesPane& ResultPages() { return *FResultPages; }  // the result pages right of "Materia medica"
    TSearchToolBar& SearchControls() { return *FSearchControls; }  // the search box, its buttons and menus
    TTextToolActions& TextTools() { return *FTextTools; }      // word list window and text maintenance tools
    TFindBar& FindBar() { return *FFindBar; }                  // find in the displayed text, under MMText
    TMMBrowserFormPackages& PackageActions() { return *FPackageActions; }  // new package from files, add a package
    TComparePane& ComparePane() { return *FComparePane; }  // remedies across books, side by side, the symptom table
    // Enables or disables the two tool bars (the tree and the search need packages).
    void SetToolBarsEnabled(bool AEnabled);

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // Controls keep their design names, which are also their object names. The panes'
    // controls are theirs (MMTreePane(), ResultPages(), SearchControls(), TextTools()).
    // --- Menus ------------------------------------------------------------------------
    QMenu* FileMenuItem = nullptr;
    QAction* SearchTextMenuItem = nullptr;
    QAction* ExitMenuItem = nullptr;

    QMenu* HelpMenuItem = nullptr;
    QAction* MainHelpMenuItem = nullptr;
    QMenu* TutorialMainMenuItem = nullptr;
    QAction* TutorialBaseMenuItem = nullptr;
    QAction* AboutMenuItem = nullptr;

    // --- Tool bar ---------------------------------------------------------------------
    QToolBar* MMAdvToolBar = nullptr;  // the materia medica page's view switch, then the zoom
    QAction* ZoomSeparator = nullptr;
    QLineEdit* ZoomEdit = nullptr;
    TUpDownControl* ZoomUpDown = nullptr;
    QAction* MMSearchButton = nullptr;
    QAction* ZoomInAction = nullptr;     // Ctrl+plus (also Ctrl+=), window actions without a menu item
    QAction* ZoomOutAction = nullptr;    // Ctrl+minus
    QAction* ZoomResetAction = nullptr;  // Ctrl+0

    // --- Panes ------------------------------------------------------------------------
    QSplitter* MMSplitter = nullptr;
    QTabWidget* MMOfficePager = nullptr;
    QWidget* SourceHeaderPanel = nullptr;
    QLabel* SourceHeaderLabel = nullptr;
    TMMTextView* MMText = nullptr;
    TMMTreePane* FMMTreePane = nullptr;
    TFindBar* FFindBar = nullptr;
    TMMBrowserFormPackages* FPackageActions = nullptr;
    TMMBrowserFormOptions* FOptionsActions = nullptr;
    TResultPagesPane* FResultPages = nullptr;
    TSearchToolBar* FSearchControls = nullptr;
    TTextToolActions* FTextTools = nullptr;
    TComparePane* FComparePane = nullptr;
    QMenu* ViewMenuItem = nullptr;

    // The display tool bar and the search tool bar (the search pane's), one above the other.
    void BuildToolBars();
    // The splitter: the page control with the materia medica page, the text view.
    void BuildPanes();
    // The panes that need the text view, and the calls between panes.
    void ConnectPanes();
    // The menu bar: the window's items, its option and package handlers' and the panes', in
    // their places.
    void BuildMenus();
    void ConnectHandlers();
    void PlaceWindow();
    // The remedy of the selected node of the active page (tree or result page), 0 when none.
    int CurrentRemedyOfPages();

    TLexoraEngine& FEngine;
    std::optional<QString> FStartArgument;
    std::optional<TTextPlace> FLastText;  // the text shown when the program last ended
    TSessionEnd* FSessionEnd = nullptr;
    QHash<int, std::function<void(qint64)>> FMessageHandlers;
    bool FCreated = false;
    bool FShown = false;
    bool FHistoryLoaded = false;
    bool FDestroyed = false;
    bool FNoPackages = false;
};
