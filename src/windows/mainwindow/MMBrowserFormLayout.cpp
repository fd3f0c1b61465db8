// The main window's controls: menus, the two tool bars and the panes below them, with the
// panes' controls placed among the window's own.
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/mainwindow/MMBrowserFormOptions.h"
#include "windows/mainwindow/MMBrowserFormPackages.h"
#include "windows/compare/ComparePane.h"
#include "windows/mmpage/FragmentView.h"
#include "windows/mmpage/MMTreePane.h"
#include "windows/options/UpDownControl.h"
#include "windows/resultpages/ResultPageWidget.h"
#include "windows/resultpages/ResultPagesPane.h"
#include "windows/searchbar/SearchToolBar.h"
#include "packages/MMTree.h"
#include "results/SearchResultPage.h"
#include "windows/shared/LexoraIcons.h"
#include "windows/shared/WindowActions.h"
#include "windows/textviews/FindBar.h"
#include "windows/textviews/MMTextView.h"
#include "windows/textviews/TextToolActions.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QTreeView>
#include <QVBoxLayout>
#include <optional>

namespace {

// Starting size of the window's contents: the page control gets 302 pixels of the width and the
// text view the other 524. The height leaves out the menu bar, which PlaceWindow adds.
constexpr int ClientWidth = 826;
constexpr int ClientHeight = 650;
constexpr int LeftPaneWidth = 302;

// AWeight of AFirst mixed into ASecond.
QColor BlendColours(const QColor& AFirst, const QColor& ASecond, double AWeight)
{
    // AWeight runs from 0 (all ASecond) to 1 (all AFirst), channel by channel. With a weight of
    // 0.25, channels of 0.2 and 1.0 give 0.05 + 0.75 = 0.8. Alpha is not mixed; the result is
    // opaque.
    return QColor::fromRgbF(static_cast<float>(AFirst.redF() * AWeight + ASecond.redF() * (1 - AWeight)),
                            static_cast<float>(AFirst.greenF() * AWeight + ASecond.greenF() * (1 - AWeight)),
                            static_cast<float>(AFirst.blueF() * AWeight + ASecond.blueF() * (1 - AWeight)));
}

}  // namespace

// Has to run before the other build steps: BuildPanes inserts actions in front of ZoomSeparator,
// ConnectPanes extends the search tool bar, and ConnectHandlers connects the zoom controls made
// here.
void TMMBrowserForm::BuildToolBars()
{
    MMAdvToolBar = new QToolBar(this);
    MMAdvToolBar->setObjectName(QStringLiteral("MMAdvToolBar"));
    // The materia medica page's view switch goes in front of this separator (BuildPanes).
    ZoomSeparator = MMAdvToolBar->addSeparator();
    ZoomEdit = new QLineEdit(MMAdvToolBar);
    ZoomEdit->setObjectName(QStringLiteral("ZoomEdit"));
    ZoomEdit->setFixedWidth(48);
    ZoomEdit->setAlignment(Qt::AlignRight);
    // Set before ConnectHandlers connects textChanged, so ZoomEditChange does not run here, while
    // the text view does not exist yet.
    ZoomEdit->setText(QStringLiteral("100%"));
    MMAdvToolBar->addWidget(ZoomEdit);
    ZoomUpDown = new TUpDownControl(MMAdvToolBar);
    ZoomUpDown->setObjectName(QStringLiteral("ZoomUpDown"));
    ZoomUpDown->SetRange(30, 300);
    // Matches the text of ZoomEdit, so field and arrows start at the same zoom. From 100, steps of
    // 10 reach the lower limit of 30 after seven and the upper limit of 300 after twenty.
    ZoomUpDown->SetPosition(100);
    MMAdvToolBar->addWidget(ZoomUpDown);
    MMAdvToolBar->addSeparator();
    MMSearchButton = ToolButton(MMAdvToolBar, "MMSearchButton", false, TLexoraIcon::FindText);
    ZoomInAction = NewAction(this, "ZoomInAction");
    // On keyboards that have plus as the shifted equals key, the second shortcut makes zooming in
    // work without Shift.
    ZoomInAction->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    ZoomOutAction = NewAction(this, "ZoomOutAction", QKeySequence(Qt::CTRL | Qt::Key_Minus));
    ZoomResetAction = NewAction(this, "ZoomResetAction", QKeySequence(Qt::CTRL | Qt::Key_0));
    // A shortcut only works when its action belongs to a widget. These three sit on no menu or
    // tool bar, so the window itself carries them.
    addActions({ZoomInAction, ZoomOutAction, ZoomResetAction});
    addToolBar(Qt::TopToolBarArea, MMAdvToolBar);
    // Must stand between the two addToolBar calls: it starts a new row, and the search tool bar
    // goes there.
    addToolBarBreak(Qt::TopToolBarArea);

    FSearchControls = new TSearchToolBar(*this);
    addToolBar(Qt::TopToolBarArea, FSearchControls->ToolBar());
}

// Builds from left to right. FMMTreePane is created while MMText and SourceHeaderLabel are still
// null, so TextView() and SourceHeader() must not be used from its constructor; its part that
// needs them waits for ConnectPanes.
void TMMBrowserForm::BuildPanes()
{
    MMSplitter = new QSplitter(Qt::Horizontal, this);
    MMSplitter->setObjectName(QStringLiteral("MMSplitter"));
    MMSplitter->setChildrenCollapsible(false);

    MMOfficePager = new QTabWidget(MMSplitter);
    MMOfficePager->setObjectName(QStringLiteral("MMOfficePager"));
    FMMTreePane = new TMMTreePane(*this, this);
    MMOfficePager->addTab(&FMMTreePane->Page(), QString());
    // Both inserts name the same separator, so the buttons keep the order of the calls:
    // SortRemButton, SortLibButton, separator, zoom field.
    MMAdvToolBar->insertAction(ZoomSeparator, FMMTreePane->SortRemButton());
    MMAdvToolBar->insertAction(ZoomSeparator, FMMTreePane->SortLibButton());

    auto* RightPane = new QWidget(MMSplitter);
    auto* RightLayout = new QVBoxLayout(RightPane);
    RightLayout->setContentsMargins(0, 0, 0, 0);
    RightLayout->setSpacing(0);
    SourceHeaderPanel = new QWidget(RightPane);
    SourceHeaderPanel->setObjectName(QStringLiteral("SourceHeaderPanel"));
    SourceHeaderPanel->setAttribute(Qt::WA_StyledBackground);
    // A gradient from a tint of the highlight colour into the base colour: readable under any palette.
    const QPalette Colours = SourceHeaderPanel->palette();
    const QColor Tint = BlendColours(Colours.color(QPalette::Highlight), Colours.color(QPalette::Base), 0.25);
    // The selectors match the object names of the panel and its label. Renaming either one without
    // changing this string loses its colours.
    SourceHeaderPanel->setStyleSheet(
        QStringLiteral("#SourceHeaderPanel { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 %1, stop:1 %2); }"
                       " #SourceHeaderLabel { color: %3; }")
            .arg(Tint.name(), Colours.color(QPalette::Base).name(), Colours.color(QPalette::Text).name()));
    auto* HeaderLayout = new QVBoxLayout(SourceHeaderPanel);
    HeaderLayout->setContentsMargins(6, 4, 6, 4);
    SourceHeaderLabel = new QLabel(SourceHeaderPanel);
    SourceHeaderLabel->setObjectName(QStringLiteral("SourceHeaderLabel"));
    QFont HeaderFont = SourceHeaderLabel->font();
    HeaderFont.setPixelSize(13);
    HeaderFont.setBold(true);
    SourceHeaderLabel->setFont(HeaderFont);
    SourceHeaderLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Characters such as "<" and "&" in a caption are shown as they are and not read as markup.
    SourceHeaderLabel->setTextFormat(Qt::PlainText);
    // A long source caption is cut at the pane's edge instead of widening the right pane
    // (which would squeeze the page control and its page tool bars).
    SourceHeaderLabel->setMinimumWidth(1);
    SourceHeaderLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    HeaderLayout->addWidget(SourceHeaderLabel);
    RightLayout->addWidget(SourceHeaderPanel);
    RightLayout->addSpacing(5);
    MMText = new TMMTextView(RightPane);
    MMText->setObjectName(QStringLiteral("MMText"));
    // Point sizes follow the zoom; the window's pixel-sized font would not.
    MMText->setFont(QFont(font().family(), 9));
    RightLayout->addWidget(MMText);
    // The find bar works on MMText, so the view has to exist first. Adding it to the layout last
    // puts it below the text.
    FFindBar = new TFindBar(MMText, RightPane);
    RightLayout->addWidget(FFindBar);

    // Both widgets already have the splitter as parent. Adding them in this order fixes their
    // indexes, 0 for the page control and 1 for the text side, which the stretch factors and sizes
    // below rely on.
    MMSplitter->addWidget(MMOfficePager);
    MMSplitter->addWidget(RightPane);
    // When the window is resized, the text side takes the change in width and the page control
    // keeps its own.
    MMSplitter->setStretchFactor(0, 0);
    MMSplitter->setStretchFactor(1, 1);
    MMSplitter->setSizes({LeftPaneWidth, ClientWidth - LeftPaneWidth});
    setCentralWidget(MMSplitter);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
}

// Joins the panes through callbacks, so that none has to know another. It needs the text view from
// BuildPanes and must run before BuildMenus, which takes menu items from the panes created here.
// The callbacks capture the window and look up the pane when called, so they see the state of that
// moment.
void TMMBrowserForm::ConnectPanes()
{
    FMMTreePane->Connect();
    FTextTools = new TTextToolActions(*this, FSearchControls->SearchBox());
    QToolBar* SearchBar = FSearchControls->ToolBar();
    SearchBar->addSeparator();
    SearchBar->addAction(FTextTools->WListButton());
    FResultPages = new TResultPagesPane(*this, this);

    // The search hands its page to the result pages; the text view's links on a result
    // page and the refresh of the active page go to them as well.
    FComparePane = new TComparePane(*this, this);
    // The tree exists once and gets the menu here; result page trees come and go, so each gets it
    // from OnPageWidgetCreated below.
    FComparePane->AddContextMenu(FMMTreePane->TreeView());
    FComparePane->CurrentRemedy = [this] { return CurrentRemedyOfPages(); };
    FComparePane->CurrentSearch = [this] {
        // Without an active result page the current search is an empty string.
        const TAdvMMSRData* Page = FResultPages->Pages().ActivePage();
        return Page ? Page->SearchStr : QString();
    };
    FComparePane->OpenPages = [this] { return FResultPages->Pages().Pages(); };
    FResultPages->OnPageWidgetCreated = [this](TResultPageWidget& AWidget) { FComparePane->AddContextMenu(*AWidget.SRTree); };
    // Showing a page passes only a reference. Ownership moves to the result pages in OnSearchDone,
    // through the unique_ptr.
    FSearchControls->OnPageCreated = [this](TAdvMMSRData& APage) { FResultPages->ShowNewPage(APage); };
    FSearchControls->OnSearchDone = [this](std::unique_ptr<TAdvMMSRData> APage, bool ACompleted) {
        FResultPages->AdoptPage(std::move(APage), ACompleted);
    };
    connect(FSearchControls, &TSearchToolBar::SynonymsReloaded, FTextTools, &TTextToolActions::FillWordTree);
    TFragmentView& View = FMMTreePane->FragmentView();
    View.ResultPageLink = [this](int AMMId, int ALibId, int ARemId) { FResultPages->ResultPageLink(AMMId, ALibId, ARemId); };
    View.HideMatchedUnit = [this](int AUnit) { FResultPages->HideMatchedUnit(AUnit); };
    FMMTreePane->RefreshResultPage = [this] { FResultPages->RefreshActivePage(); };
}

// Items appear in the order they are added, so the sequence of calls is the layout of the menus.
// ConnectHandlers connects the actions created here and therefore has to follow.
void TMMBrowserForm::BuildMenus()
{
    FileMenuItem = NewMenu(this, "FileMenuItem");
    FileMenuItem->addAction(FMMTreePane->DisplayMMRemediesMenuItem());
    FileMenuItem->addAction(FMMTreePane->DisplayMMAuthorsMenuItem());
    FileMenuItem->addSeparator();
    SearchTextMenuItem = MenuItem(FileMenuItem, "SearchTextMenuItem", QKeySequence(Qt::CTRL | Qt::Key_F));
    FileMenuItem->addSeparator();
    FileMenuItem->addAction(FResultPages->OpenMMSearchMenuItem());
    FileMenuItem->addAction(FResultPages->SaveMMSearchMenuItem());
    FileMenuItem->addAction(FResultPages->SaveSingleMMSearchMenuItem());
    FileMenuItem->addSeparator();
    // The options dialogs and the synonym update; packages from the user's own texts (and
    // package files added from the first-run page).
    FOptionsActions = new TMMBrowserFormOptions(*this);
    // Created before the items are added because both handlers supply entries to this group.
    FPackageActions = new TMMBrowserFormPackages(*this);
    FileMenuItem->addAction(FPackageActions->NewPackageMenuItem());
    FileMenuItem->addAction(FOptionsActions->MMOptionsMenuItem());
    FileMenuItem->addAction(FOptionsActions->ProgramOptionsMenuItem());
    FileMenuItem->addSeparator();
    ExitMenuItem = MenuItem(FileMenuItem, "ExitMenuItem", QKeySequence(Qt::CTRL | Qt::Key_Q));

    // The search controls supply this menu and the next one; entries of other panes are added
    // here, where all the panes are at hand.
    QMenu* SearchSettingsMenuItem = FSearchControls->SearchSettingsMenu();
    SearchSettingsMenuItem->addAction(FResultPages->CloseAllResultsMenuItem());
    SearchSettingsMenuItem->addAction(FSearchControls->ClearSearchHistoryItem());
    SearchSettingsMenuItem->addAction(FTextTools->ShowWordListMenuItem());

    QMenu* SynonymsMenuItem = FSearchControls->SynonymsMenu();
    SynonymsMenuItem->addAction(FOptionsActions->GetSynonymnsFromWebMenuItem());

    // The caption is set here through tr, so its translation is looked up in the context of the
    // window class.
    ViewMenuItem = new QMenu(tr("&View"), this);
    ViewMenuItem->setObjectName(QStringLiteral("ViewMenuItem"));
    FComparePane->AddTo(*ViewMenuItem);

    HelpMenuItem = NewMenu(this, "HelpMenuItem");
    // The platform's standard help key, F1 on Windows.
    MainHelpMenuItem = MenuItem(HelpMenuItem, "MainHelpMenuItem", QKeySequence::HelpContents);
    TutorialMainMenuItem = NewMenu(HelpMenuItem, "TutorialMainMenuItem");
    HelpMenuItem->addMenu(TutorialMainMenuItem);
    TutorialBaseMenuItem = MenuItem(TutorialMainMenuItem, "TutorialBaseMenuItem");
    HelpMenuItem->addSeparator();
    AboutMenuItem = MenuItem(HelpMenuItem, "AboutMenuItem");

    // This list sets the order on the menu bar, whatever order the menus were created in.
    for (QMenu* Menu : {FileMenuItem, ViewMenuItem, SearchSettingsMenuItem, SynonymsMenuItem, HelpMenuItem})
        menuBar()->addMenu(Menu);
}

// Runs after BuildMenus, since the height depends on the filled menu bar, and before
// RestoreWindowState, so that a saved size and position can replace this default.
void TMMBrowserForm::PlaceWindow()
{
    QSize Size(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        // Never larger than the screen's free area (in device-independent pixels, so at any
        // scale factor), leaving room for the window frame.
        const QRect Available = Screen->availableGeometry();
        // With a free area of 1024 x 700 and a menu bar of 22, the wanted 826 x 672 is held to
        // 1008 x 660 and becomes 826 x 660.
        Size = Size.boundedTo(Available.size() - QSize(16, 40));
        resize(Size);
        QRect Frame(QPoint(0, 0), Size);
        // Uses the centre of the free area, which need not start at 0,0 when a task bar is at the
        // top or left. For 1920 x 1080 at 0,0 and a size of 826 x 672, the top left corner lands
        // at 547,204.
        Frame.moveCenter(Available.center());
        move(Frame.topLeft());
    } else {
        // Without a screen there is nothing to fit or centre on, so only the size is set.
        resize(Size);
    }
}

// The tree is asked only while its page is in front; otherwise the active result page's focused
// node counts. ConnectPanes hands this to the compare pane as CurrentRemedy.
int TMMBrowserForm::CurrentRemedyOfPages()
{
    const TMMTreeNode* Node = nullptr;
    if (FMMTreePane->PageActive())
        Node = FMMTreePane->Tree().Model().NodeFromIndex(FMMTreePane->TreeView().currentIndex());
    else if (const TAdvMMSRData* Page = FResultPages->Pages().ActivePage())
        Node = Page->FocusedNode;
    // Node stays null when no result page is active or the page has no focused node; the check
    // keeps Node->Data from being read then.
    return Node ? RemedyOfNode(Engine().Packages(), Node->Data) : 0;
}
