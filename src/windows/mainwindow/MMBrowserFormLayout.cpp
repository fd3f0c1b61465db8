// The main window's controls: menus, the two tool bars and the panes below them.
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/textviews/FindBar.h"
#include "windows/shared/LexoraIcons.h"
#include "windows/textviews/MMTextView.h"
#include "windows/options/UpDownControl.h"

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

constexpr int ClientWidth = 826;
constexpr int ClientHeight = 650;
constexpr int LeftPaneWidth = 302;

// AWeight of AFirst mixed into ASecond.
QColor BlendColours(const QColor& AFirst, const QColor& ASecond, double AWeight)
{
    return QColor::fromRgbF(static_cast<float>(AFirst.redF() * AWeight + ASecond.redF() * (1 - AWeight)),
                            static_cast<float>(AFirst.greenF() * AWeight + ASecond.greenF() * (1 - AWeight)),
                            static_cast<float>(AFirst.blueF() * AWeight + ASecond.blueF() * (1 - AWeight)));
}

QAction* NewAction(QObject* AParent, const char* AName, const QKeySequence& AShortcut = {}, bool ACheckable = false)
{
    auto* Action = new QAction(AParent);
    Action->setObjectName(QLatin1String(AName));
    Action->setShortcut(AShortcut);
    Action->setCheckable(ACheckable);
    return Action;
}

QAction* MenuItem(QMenu* AMenu, const char* AName, const QKeySequence& AShortcut = {}, bool ACheckable = false)
{
    QAction* Action = NewAction(AMenu, AName, AShortcut, ACheckable);
    AMenu->addAction(Action);
    return Action;
}

QMenu* NewMenu(QWidget* AParent, const char* AName)
{
    auto* Menu = new QMenu(AParent);
    Menu->setObjectName(QLatin1String(AName));
    return Menu;
}

// A tool button: a picture button shows its icon, a letter button its caption.
QAction* ToolButton(QToolBar* ABar, const char* AName, bool ACheckable, std::optional<TLexoraIcon> AIcon = std::nullopt)
{
    QAction* Action = NewAction(ABar, AName, {}, ACheckable);
    if (AIcon)
        Action->setIcon(LexoraIcon(*AIcon));
    ABar->addAction(Action);
    return Action;
}

QActionGroup* Group(QObject* AParent, std::initializer_list<QAction*> AActions,
                    QActionGroup::ExclusionPolicy APolicy = QActionGroup::ExclusionPolicy::Exclusive)
{
    auto* NewGroup = new QActionGroup(AParent);
    NewGroup->setExclusionPolicy(APolicy);
    for (QAction* Action : AActions)
        NewGroup->addAction(Action);
    return NewGroup;
}

}  // namespace

void TMMBrowserForm::BuildMenus()
{
    FileMenuItem = NewMenu(this, "FileMenuItem");
    DisplayMMRemediesMenuItem = MenuItem(FileMenuItem, "DisplayMMRemediesMenuItem", {}, true);
    DisplayMMAuthorsMenuItem = MenuItem(FileMenuItem, "DisplayMMAuthorsMenuItem", {}, true);
    FileMenuItem->addSeparator();
    SearchTextMenuItem = MenuItem(FileMenuItem, "SearchTextMenuItem", QKeySequence(Qt::CTRL | Qt::Key_F));
    FileMenuItem->addSeparator();
    OpenMMSearchMenuItem = MenuItem(FileMenuItem, "OpenMMSearchMenuItem", QKeySequence(Qt::CTRL | Qt::Key_O));
    SaveMMSearchMenuItem = MenuItem(FileMenuItem, "SaveMMSearchMenuItem", QKeySequence(Qt::CTRL | Qt::Key_S));
    SaveSingleMMSearchMenuItem = MenuItem(FileMenuItem, "SaveSingleMMSearchMenuItem");
    FileMenuItem->addSeparator();
    NewPackageMenuItem = MenuItem(FileMenuItem, "NewPackageMenuItem");
    MMOptionsMenuItem = MenuItem(FileMenuItem, "MMOptionsMenuItem");
    ProgramOptionsMenuItem = MenuItem(FileMenuItem, "ProgramOptionsMenuItem");
    FileMenuItem->addSeparator();
    ExitMenuItem = MenuItem(FileMenuItem, "ExitMenuItem");

    SearchSettingsMenuItem = NewMenu(this, "SearchSettingsMenuItem");
    UseDiacriticsMenuItem = MenuItem(SearchSettingsMenuItem, "UseDiacriticsMenuItem", {}, true);
    SearchSettingsMenuItem->addSeparator();
    FirstUpperCaseMenuItem = MenuItem(SearchSettingsMenuItem, "FirstUpperCaseMenuItem", {}, true);
    AllUpperCaseMenuItem = MenuItem(SearchSettingsMenuItem, "AllUpperCaseMenuItem", {}, true);
    SearchSettingsMenuItem->addSeparator();
    SearchSentencesMenuItem = MenuItem(SearchSettingsMenuItem, "SearchSentencesMenuItem", {}, true);
    SearchParaMenuItem = MenuItem(SearchSettingsMenuItem, "SearchParaMenuItem", {}, true);
    SearchRemedyMenuItem = MenuItem(SearchSettingsMenuItem, "SearchRemedyMenuItem", {}, true);
    SearchSettingsMenuItem->addSeparator();
    ShowHeaderMenuItem = MenuItem(SearchSettingsMenuItem, "ShowHeaderMenuItem", {}, true);
    SearchSettingsMenuItem->addSeparator();
    SortByRemedyMenuItem = MenuItem(SearchSettingsMenuItem, "SortByRemedyMenuItem", {}, true);
    SorByAuthorMenuItem = MenuItem(SearchSettingsMenuItem, "SorByAuthorMenuItem", {}, true);
    SearchSettingsMenuItem->addSeparator();
    SortAlphaMenuItem = MenuItem(SearchSettingsMenuItem, "SortAlphaMenuItem", {}, true);
    SortCountMenuItem = MenuItem(SearchSettingsMenuItem, "SortCountMenuItem", {}, true);
    SearchSettingsMenuItem->addSeparator();
    CloseAllResultsMenuItem =
        MenuItem(SearchSettingsMenuItem, "CloseAllResultsMenuItem", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_M));
    ClearSearchHistory =
        MenuItem(SearchSettingsMenuItem, "ClearSearchHistory", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_H));
    ShowWordListMenuItem = MenuItem(SearchSettingsMenuItem, "ShowWordListMenuItem", QKeySequence(Qt::CTRL | Qt::Key_W));

    SynonymsMenuItem = NewMenu(this, "SynonymsMenuItem");
    static constexpr const char* LevelNames[] = {"Level1SynonymMenuItem", "Level2SynonymMenuItem",
                                                 "Level3SynonymMenuItem", "Level4SynonymMenuItem",
                                                 "Level5SynonymMenuItem", "Level6SynonymMenuItem"};
    for (size_t i = 0; i < LevelSynonymMenuItems.size(); ++i)
        LevelSynonymMenuItems[i] = MenuItem(SynonymsMenuItem, LevelNames[i], {}, true);
    SynonymsMenuItem->addSeparator();
    ReloadSynonymsMenuItem = MenuItem(SynonymsMenuItem, "ReloadSynonymsMenuItem", QKeySequence(Qt::CTRL | Qt::Key_R));
    SynonymsMenuItem->addSeparator();
    GetSynonymnsFromWebMenuItem = MenuItem(SynonymsMenuItem, "GetSynonymnsFromWebMenuItem");
    // The two options dialogs and the synonym update are not part of the window yet: their
    // items stay disabled so that no click is silently ignored.
    for (QAction* Pending : {NewPackageMenuItem, MMOptionsMenuItem, ProgramOptionsMenuItem, GetSynonymnsFromWebMenuItem})
        Pending->setEnabled(false);

    HelpMenuItem = NewMenu(this, "HelpMenuItem");
    MainHelpMenuItem = MenuItem(HelpMenuItem, "MainHelpMenuItem", QKeySequence::HelpContents);
    TutorialMainMenuItem = NewMenu(HelpMenuItem, "TutorialMainMenuItem");
    HelpMenuItem->addMenu(TutorialMainMenuItem);
    TutorialBaseMenuItem = MenuItem(TutorialMainMenuItem, "TutorialBaseMenuItem");
    HelpMenuItem->addSeparator();
    AboutMenuItem = MenuItem(HelpMenuItem, "AboutMenuItem");

    for (QMenu* Menu : {FileMenuItem, SearchSettingsMenuItem, SynonymsMenuItem, HelpMenuItem})
        menuBar()->addMenu(Menu);

    ExportSearchResultsAction = NewAction(this, "ExportSearchResultsAction", QKeySequence(Qt::ALT | Qt::Key_E));
    ImportMMAction = NewAction(this, "ImportMMAction", QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
    addAction(ExportSearchResultsAction);
    addAction(ImportMMAction);
}

void TMMBrowserForm::BuildToolBars()
{
    MMAdvToolBar = new QToolBar(this);
    MMAdvToolBar->setObjectName(QStringLiteral("MMAdvToolBar"));
    SortRemButton = ToolButton(MMAdvToolBar, "SortRemButton", true, TLexoraIcon::ByRemedy);
    SortLibButton = ToolButton(MMAdvToolBar, "SortLibButton", true, TLexoraIcon::ByTitle);
    ViewModeGroup = Group(this, {SortRemButton, SortLibButton});
    MMAdvToolBar->addSeparator();
    ZoomEdit = new QLineEdit(MMAdvToolBar);
    ZoomEdit->setObjectName(QStringLiteral("ZoomEdit"));
    ZoomEdit->setFixedWidth(48);
    ZoomEdit->setAlignment(Qt::AlignRight);
    ZoomEdit->setText(QStringLiteral("100%"));
    MMAdvToolBar->addWidget(ZoomEdit);
    ZoomUpDown = new TUpDownControl(MMAdvToolBar);
    ZoomUpDown->setObjectName(QStringLiteral("ZoomUpDown"));
    ZoomUpDown->SetRange(30, 300);
    ZoomUpDown->SetPosition(100);
    MMAdvToolBar->addWidget(ZoomUpDown);
    MMAdvToolBar->addSeparator();
    MMSearchButton = ToolButton(MMAdvToolBar, "MMSearchButton", false, TLexoraIcon::FindText);
    addToolBar(Qt::TopToolBarArea, MMAdvToolBar);
    addToolBarBreak(Qt::TopToolBarArea);

    SearchAdvToolBar = new QToolBar(this);
    SearchAdvToolBar->setObjectName(QStringLiteral("SearchAdvToolBar"));
    MMSearchEdit = new QComboBox(SearchAdvToolBar);
    MMSearchEdit->setObjectName(QStringLiteral("MMSearchEdit"));
    MMSearchEdit->setEditable(true);
    MMSearchEdit->setInsertPolicy(QComboBox::NoInsert);
    MMSearchEdit->setMaxVisibleItems(25);
    MMSearchEdit->setMinimumWidth(170);
    QFont SearchFont = MMSearchEdit->font();
    SearchFont.setPixelSize(13);
    MMSearchEdit->setFont(SearchFont);
    SearchAdvToolBar->addWidget(MMSearchEdit);
    SearchMMButton = ToolButton(SearchAdvToolBar, "SearchMMButton", false, TLexoraIcon::Search);
    SearchAdvToolBar->addSeparator();
    AllUpperCaseButton = ToolButton(SearchAdvToolBar, "AllUpperCaseButton", true);
    FirstUpperCaseButton = ToolButton(SearchAdvToolBar, "FirstUpperCaseButton", true);
    LetterCaseGroup = Group(this, {AllUpperCaseButton, FirstUpperCaseButton},
                            QActionGroup::ExclusionPolicy::ExclusiveOptional);
    SearchAdvToolBar->addSeparator();
    MatchSentencesButton = ToolButton(SearchAdvToolBar, "MatchSentencesButton", true);
    SearchParaButton = ToolButton(SearchAdvToolBar, "SearchParaButton", true);
    SearchRemedyButton = ToolButton(SearchAdvToolBar, "SearchRemedyButton", true);
    SearchScopeGroup = Group(this, {MatchSentencesButton, SearchParaButton, SearchRemedyButton});
    SearchAdvToolBar->addSeparator();
    static constexpr const char* SynonymButtonNames[] = {"UseSynonyms1Button", "UseSynonyms2Button",
                                                         "UseSynonyms3Button", "UseSynonyms4Button",
                                                         "UseSynonyms5Button", "UseSynonyms6Button"};
    for (size_t i = 0; i < UseSynonymsButtons.size(); ++i)
        UseSynonymsButtons[i] = ToolButton(SearchAdvToolBar, SynonymButtonNames[i], true);
    SearchAdvToolBar->addSeparator();
    DispHeadingButton = ToolButton(SearchAdvToolBar, "DispHeadingButton", true);
    DCButton = ToolButton(SearchAdvToolBar, "DCButton", true);
    SearchAdvToolBar->addSeparator();
    SortSRByRemediesButton = ToolButton(SearchAdvToolBar, "SortSRByRemediesButton", true, TLexoraIcon::ByRemedy);
    SortSRByAuthorssButton = ToolButton(SearchAdvToolBar, "SortSRByAuthorssButton", true, TLexoraIcon::ByTitle);
    SRGroupingGroup = Group(this, {SortSRByRemediesButton, SortSRByAuthorssButton});
    SearchAdvToolBar->addSeparator();
    SortSRAlphaButton = ToolButton(SearchAdvToolBar, "SortSRAlphaButton", true, TLexoraIcon::SortAlpha);
    SortSRByCountButton = ToolButton(SearchAdvToolBar, "SortSRByCountButton", true, TLexoraIcon::SortCount);
    SROrderGroup = Group(this, {SortSRAlphaButton, SortSRByCountButton});
    SearchAdvToolBar->addSeparator();
    WListButton = ToolButton(SearchAdvToolBar, "WListButton", false, TLexoraIcon::WordList);
    addToolBar(Qt::TopToolBarArea, SearchAdvToolBar);

    // The design states; the stored options replace them when the window is first shown.
    SortRemButton->setChecked(true);
    FirstUpperCaseButton->setChecked(true);
    MatchSentencesButton->setChecked(true);
    UseSynonymsButtons[0]->setChecked(true);
    UseSynonymsButtons[1]->setChecked(true);
    DispHeadingButton->setChecked(true);
    SortSRByRemediesButton->setChecked(true);
    SortSRByCountButton->setChecked(true);
}

void TMMBrowserForm::BuildPanes()
{
    MMSplitter = new QSplitter(Qt::Horizontal, this);
    MMSplitter->setObjectName(QStringLiteral("MMSplitter"));
    MMSplitter->setChildrenCollapsible(false);

    MMOfficePager = new QTabWidget(MMSplitter);
    MMOfficePager->setObjectName(QStringLiteral("MMOfficePager"));
    MMPage = new QWidget(MMOfficePager);
    MMPage->setObjectName(QStringLiteral("MMPage"));
    auto* PageLayout = new QVBoxLayout(MMPage);
    PageLayout->setContentsMargins(0, 0, 0, 0);
    MMTree = new QTreeView(MMPage);
    MMTree->setObjectName(QStringLiteral("MMTree"));
    MMTree->setHeaderHidden(true);
    MMTree->setUniformRowHeights(true);
    PageLayout->addWidget(MMTree);
    MMOfficePager->addTab(MMPage, QString());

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
    FFindBar = new TFindBar(MMText, RightPane);
    RightLayout->addWidget(FFindBar);

    MMSplitter->addWidget(MMOfficePager);
    MMSplitter->addWidget(RightPane);
    MMSplitter->setStretchFactor(0, 0);
    MMSplitter->setStretchFactor(1, 1);
    MMSplitter->setSizes({LeftPaneWidth, ClientWidth - LeftPaneWidth});
    setCentralWidget(MMSplitter);
    statusBar()->setObjectName(QStringLiteral("StatusBar"));
}

void TMMBrowserForm::PlaceWindow()
{
    QSize Size(ClientWidth, ClientHeight + menuBar()->sizeHint().height());
    if (const QScreen* Screen = QGuiApplication::primaryScreen()) {
        // Never larger than the screen's free area (in device-independent pixels, so at any
        // scale factor), leaving room for the window frame.
        const QRect Available = Screen->availableGeometry();
        Size = Size.boundedTo(Available.size() - QSize(16, 40));
        resize(Size);
        QRect Frame(QPoint(0, 0), Size);
        Frame.moveCenter(Available.center());
        move(Frame.topLeft());
    } else {
        resize(Size);
    }
}
