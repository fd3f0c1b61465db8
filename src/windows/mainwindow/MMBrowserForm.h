#pragma once
// The main window. It lives from program start to program end; the state it shows lives
// in the engine root it is given. Start-up runs in FormCreate (from the constructor) and
// FormShow (at the first show), shutdown in FormDestroy (from the destructor).
//
// The controls are private: each pane gets the ones it works with when it is created and
// reaches the window itself through TMainWindowPort.
#include "app/LexoraEngine.h"
#include "windows/shared/MainWindowPort.h"

#include <QHash>
#include <QMainWindow>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>

class QAction;
class QActionGroup;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QMenu;
class QSplitter;
class QTabWidget;
class QToolBar;
class QTreeView;
class TFindBar;
class TMMTextView;
class TMMBrowserFormPackages;
class TMMTreePane;
class TResultPagesPane;
class TSearchToolBar;
struct TSearchToolBarControls;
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
    TUserInterface& UI() { return FEngine.UI(); }
    // The first command-line argument; absent when the program was started without one.
    const std::optional<QString>& StartArgument() const { return FStartArgument; }
    // The installation lists no package: start-up loaded nothing and the tree stays empty.
    bool NoPackages() const { return FNoPackages; }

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
    // SearchTextMenuItem (Ctrl+F) and MMSearchButton: find in the displayed text.
    void SearchTextMenuItemClick();

    // --- Parts ------------------------------------------------------------------------
    TMMTreePane& MMTreePane() { return *FMMTreePane; }        // the tree, the text view's content and the host link
    TResultPagesPane& ResultPages() { return *FResultPages; }  // the result pages right of "Materia medica"
    TSearchToolBar& SearchControls() { return *FSearchControls; }  // the search box, its buttons and menus
    TTextToolActions& TextTools() { return *FTextTools; }      // word list window and text maintenance tools
    TFindBar& FindBar() { return *FFindBar; }                  // find in the displayed text, under MMText
    TMMBrowserFormPackages& PackageActions() { return *FPackageActions; }  // new package from files, add a package
    // The text view right of the page control.
    TMMTextView& TextView() { return *MMText; }
    // Enables or disables the two tool bars (the tree and the search need packages).
    void SetToolBarsEnabled(bool AEnabled);

protected:
    void showEvent(QShowEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    // Controls keep their design names, which are also their object names.
    // --- Menus ------------------------------------------------------------------------
    QMenu* FileMenuItem = nullptr;
    QAction* DisplayMMRemediesMenuItem = nullptr;
    QAction* DisplayMMAuthorsMenuItem = nullptr;
    QAction* SearchTextMenuItem = nullptr;
    QAction* OpenMMSearchMenuItem = nullptr;
    QAction* SaveMMSearchMenuItem = nullptr;
    QAction* SaveSingleMMSearchMenuItem = nullptr;
    QAction* NewPackageMenuItem = nullptr;
    QAction* MMOptionsMenuItem = nullptr;
    QAction* ProgramOptionsMenuItem = nullptr;
    QAction* ExitMenuItem = nullptr;

    QMenu* SearchSettingsMenuItem = nullptr;
    QAction* UseDiacriticsMenuItem = nullptr;
    QAction* FirstUpperCaseMenuItem = nullptr;
    QAction* AllUpperCaseMenuItem = nullptr;
    QAction* SearchSentencesMenuItem = nullptr;
    QAction* SearchParaMenuItem = nullptr;
    QAction* SearchRemedyMenuItem = nullptr;
    QAction* ShowHeaderMenuItem = nullptr;
    QAction* SortByRemedyMenuItem = nullptr;
    QAction* SorByAuthorMenuItem = nullptr;
    QAction* SortAlphaMenuItem = nullptr;
    QAction* SortCountMenuItem = nullptr;
    QAction* CloseAllResultsMenuItem = nullptr;
    QAction* ClearSearchHistory = nullptr;
    QAction* ShowWordListMenuItem = nullptr;

    QMenu* SynonymsMenuItem = nullptr;
    std::array<QAction*, 6> LevelSynonymMenuItems{};  // Level1SynonymMenuItem ... Level6SynonymMenuItem
    QAction* ReloadSynonymsMenuItem = nullptr;
    QAction* GetSynonymnsFromWebMenuItem = nullptr;

    QMenu* HelpMenuItem = nullptr;
    QAction* MainHelpMenuItem = nullptr;
    QMenu* TutorialMainMenuItem = nullptr;
    QAction* TutorialBaseMenuItem = nullptr;
    QAction* AboutMenuItem = nullptr;

    // Keyboard actions without a menu item.
    QAction* ExportSearchResultsAction = nullptr;  // Alt+E
    QAction* ImportMMAction = nullptr;             // Ctrl+Alt+I

    // --- Tool bars --------------------------------------------------------------------
    QToolBar* MMAdvToolBar = nullptr;
    QAction* SortRemButton = nullptr;
    QAction* SortLibButton = nullptr;
    QLineEdit* ZoomEdit = nullptr;
    TUpDownControl* ZoomUpDown = nullptr;
    QAction* MMSearchButton = nullptr;

    QToolBar* SearchAdvToolBar = nullptr;
    QComboBox* MMSearchEdit = nullptr;
    QAction* SearchMMButton = nullptr;
    QAction* AllUpperCaseButton = nullptr;
    QAction* FirstUpperCaseButton = nullptr;
    QAction* MatchSentencesButton = nullptr;
    QAction* SearchParaButton = nullptr;
    QAction* SearchRemedyButton = nullptr;
    std::array<QAction*, 6> UseSynonymsButtons{};  // UseSynonyms1Button ... UseSynonyms6Button
    QAction* DispHeadingButton = nullptr;
    QAction* DCButton = nullptr;
    QAction* SortSRByRemediesButton = nullptr;
    QAction* SortSRByAuthorssButton = nullptr;
    QAction* SortSRAlphaButton = nullptr;
    QAction* SortSRByCountButton = nullptr;
    QAction* WListButton = nullptr;

    // Button groups: exactly one down, except the letter-case pair (at most one down).
    QActionGroup* ViewModeGroup = nullptr;     // SortRemButton, SortLibButton
    QActionGroup* LetterCaseGroup = nullptr;   // AllUpperCaseButton, FirstUpperCaseButton
    QActionGroup* SearchScopeGroup = nullptr;  // MatchSentencesButton, SearchParaButton, SearchRemedyButton
    QActionGroup* SRGroupingGroup = nullptr;   // SortSRByRemediesButton, SortSRByAuthorssButton
    QActionGroup* SROrderGroup = nullptr;      // SortSRAlphaButton, SortSRByCountButton

    // --- Panes ------------------------------------------------------------------------
    QSplitter* MMSplitter = nullptr;
    QTabWidget* MMOfficePager = nullptr;
    QWidget* MMPage = nullptr;
    QTreeView* MMTree = nullptr;
    QWidget* SourceHeaderPanel = nullptr;
    QLabel* SourceHeaderLabel = nullptr;
    TMMTextView* MMText = nullptr;
    TMMTreePane* FMMTreePane = nullptr;
    TFindBar* FFindBar = nullptr;
    TMMBrowserFormPackages* FPackageActions = nullptr;
    TResultPagesPane* FResultPages = nullptr;
    TSearchToolBar* FSearchControls = nullptr;
    TTextToolActions* FTextTools = nullptr;


    void BuildMenus();
    void BuildToolBars();
    void BuildPanes();
    void ConnectHandlers();
    void PlaceWindow();
    TSearchToolBarControls SearchToolBarControls() const;

    TLexoraEngine& FEngine;
    std::optional<QString> FStartArgument;
    QHash<int, std::function<void(qint64)>> FMessageHandlers;
    bool FCreated = false;
    bool FShown = false;
    bool FHistoryLoaded = false;
    bool FDestroyed = false;
    bool FNoPackages = false;
};
