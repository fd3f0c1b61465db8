// The main window's life: start-up, first show, shutdown, private messages and the
// File and Help menus.
#include "windows/mainwindow/MMBrowserForm.h"
#include "app/AppFolder.h"
#include "windows/mainwindow/AboutForm.h"
#include "windows/textviews/FindBar.h"
#include "windows/mainwindow/GuiUserInterface.h"
#include "windows/mainwindow/HelpWindow.h"
#include "windows/mainwindow/InterfaceTexts.h"
#include "windows/mainwindow/MMBrowserFormOptions.h"
#include "windows/mainwindow/MMBrowserFormPackages.h"
#include "windows/textviews/MMTextView.h"
#include "windows/mainwindow/SessionEnd.h"
#include "windows/options/UpDownControl.h"
#include "windows/shared/InterfaceLanguage.h"
#include "windows/shared/WindowMessages.h"
#include "windows/mmpage/MMTreePane.h"
#include "windows/resultpages/ResultPagesPane.h"
#include "windows/searchbar/SearchToolBar.h"
#include "windows/textviews/TextToolActions.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QToolBar>

TMMBrowserForm::TMMBrowserForm(TLexoraEngine& AEngine, const QStringList& AArguments, QWidget* AParent)
    : QMainWindow(AParent), FEngine(AEngine)
{
    if (!AArguments.isEmpty())
        FStartArgument = AArguments.first();
    setWindowTitle(QLatin1String(ApplicationTitle));

    BuildToolBars();
    BuildPanes();
    ConnectPanes();
    BuildMenus();
    ConnectHandlers();
    // Texts show the installation's pictures and nothing else.
    MMText->SetResourceFolder(Engine().AppPath());
    // File dialogs start in the application folder.
    if (auto* Gui = dynamic_cast<TGuiUserInterface*>(&UI()))
        Gui->SetFileFolder(Engine().AppPath());
    PlaceWindow();
    RestoreWindowState();
    // A signal or the session manager ends the program: settings and history are saved.
    FSessionEnd = new TSessionEnd(*this, [this] {
        try {
            SaveSettings();
        } catch (const EMMError&) {
        }
    });

    SetMessageHandler(WM_MMRUNMAXIMIZED, [this](qint64) { setWindowState(windowState() | Qt::WindowMaximized); });
    SetMessageHandler(WM_MMAFTERSHOW, [this](qint64) {
        SourceHeaderLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        ZoomEditChange();
    });

    FormCreate();
}

TMMBrowserForm::~TMMBrowserForm()
{
    FormDestroy();
}

bool TMMBrowserForm::EndRequested() const
{
    return FSessionEnd->EndRequested();
}

void TMMBrowserForm::ConnectHandlers()
{
    connect(FileMenuItem, &QMenu::aboutToShow, this, &TMMBrowserForm::FileMenuItemClick);
    connect(ExitMenuItem, &QAction::triggered, this, &QWidget::close);
    connect(MainHelpMenuItem, &QAction::triggered, this, &TMMBrowserForm::MainHelpMenuItemClick);
    connect(TutorialBaseMenuItem, &QAction::triggered, this, &TMMBrowserForm::TutorialBaseMenuItemClick);
    connect(AboutMenuItem, &QAction::triggered, this, &TMMBrowserForm::AboutMenuItemClick);
    connect(SearchTextMenuItem, &QAction::triggered, this, &TMMBrowserForm::SearchTextMenuItemClick);
    connect(MMSearchButton, &QAction::triggered, this, &TMMBrowserForm::SearchTextMenuItemClick);
    connect(ZoomEdit, &QLineEdit::textChanged, this, &TMMBrowserForm::ZoomEditChange);
    connect(ZoomUpDown, &TUpDownControl::PositionChanging, this, &TMMBrowserForm::ZoomUpDownChangingEx);
    ZoomEdit->installEventFilter(this);
    // The mouse's back and forward buttons over any control of the window.
    qApp->installEventFilter(this);
    connect(ZoomInAction, &QAction::triggered, this, [this] { ZoomBySteps(1); });
    connect(ZoomOutAction, &QAction::triggered, this, [this] { ZoomBySteps(-1); });
    connect(ZoomResetAction, &QAction::triggered, this, &TMMBrowserForm::ZoomReset);
    connect(MMText, &TMMTextView::ZoomStepsRequested, this, &TMMBrowserForm::ZoomBySteps);
}

bool TMMBrowserForm::RunUserAction(const std::function<void()>& AAction)
{
    try {
        AAction();
        return true;
    } catch (const EMMError& E) {
        UI().ShowError(E.Message());
        return false;
    }
}

// Start-up, in order. An error raised by a step is shown and ends start-up there.
void TMMBrowserForm::FormCreate()
{
    FCreated = RunUserAction([this] {
        // Links in MMText react to a single click: the view reports anchorClicked on one click.
        SetInterfaceTexts();
        // The configuration database; reconnecting the packages opens it again later.
        Engine().Config().OpenConfigDatabase();
        // Without any package there is nothing to load; the program's front shows what to do.
        FNoPackages = !InstallationHasPackages(Engine().Config());
        if (FNoPackages)
            return;
        FMMTreePane->FormCreateSteps();  // packages, lists, tree, text-processing lists
        FMMTreePane->SortRemButton()->setChecked(true);
    }) && !FNoPackages;
}

// First show, in order. An error raised by a step is shown and ends the first show there.
// After a failed start-up the window stays in its design state: its settings cannot be read.
void TMMBrowserForm::FormShow()
{
    if (!FCreated)
        return;
    RunUserAction([this] {
        LoadSettings();
        FMMTreePane->FormShowSteps(FStartArgument, FLastText);  // the tree and the first selection
        MMOfficePager->setCurrentWidget(&FMMTreePane->Page());
        QComboBox& SearchBox = FSearchControls->SearchBox();
        if (SearchBox.isVisible() && SearchBox.isEnabled())
            SearchBox.setFocus();
        PostMessage(WM_MMAFTERSHOW);
    });
}

// Shutdown: settings first (a failure there is not reported and does not stop the rest).
void TMMBrowserForm::FormDestroy()
{
    if (FDestroyed)
        return;
    FDestroyed = true;
    try {
        SaveSettings();
    } catch (const EMMError&) {
    }
    Engine().Config().CloseConfigDatabase();
    FMMTreePane->FormDestroySteps();
}

void TMMBrowserForm::showEvent(QShowEvent* AEvent)
{
    QMainWindow::showEvent(AEvent);
    if (!FShown) {
        FShown = true;
        FormShow();
    }
}

bool TMMBrowserForm::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::MouseButtonPress && AWatched->isWidgetType() &&
        static_cast<QWidget*>(AWatched)->window() == this) {
        const Qt::MouseButton Button = static_cast<QMouseEvent*>(AEvent)->button();
        QAction* Go = Button == Qt::BackButton      ? FMMTreePane->BackAction()
                      : Button == Qt::ForwardButton ? FMMTreePane->ForwardAction()
                                                    : nullptr;
        if (Go) {
            if (Go->isEnabled())
                Go->trigger();
            return true;
        }
    }
    if (AWatched == ZoomEdit && AEvent->type() == QEvent::KeyPress) {
        auto* Key = static_cast<QKeyEvent*>(AEvent);
        return ZoomEditKeyDown(Key) || ZoomEditKeyPress(Key);
    }
    return QMainWindow::eventFilter(AWatched, AEvent);
}

void TMMBrowserForm::PostMessage(int AMsg, qint64 AWParam)
{
    QMetaObject::invokeMethod(
        this, [this, AMsg, AWParam] { HandlePrivateMessage(AMsg, AWParam); }, Qt::QueuedConnection);
}

void TMMBrowserForm::HandlePrivateMessage(int AMsg, qint64 AWParam)
{
    const auto Handler = FMessageHandlers.constFind(AMsg);
    if (Handler != FMessageHandlers.constEnd())
        RunUserAction([&] { (*Handler)(AWParam); });
}

void TMMBrowserForm::SetMessageHandler(int AMsg, std::function<void(qint64)> AHandler)
{
    FMessageHandlers.insert(AMsg, std::move(AHandler));
}

void TMMBrowserForm::FileMenuItemClick()
{
    FMMTreePane->FileMenuItemClick();
    FResultPages->FileMenuItemClick();
}

void TMMBrowserForm::AboutMenuItemClick()
{
    TAboutForm About(this);
    About.exec();
}

void TMMBrowserForm::MainHelpMenuItemClick()
{
    OpenHelpPage(this, LocalizedHelpPage(Engine().AppPath() + QStringLiteral("/Help"), QStringLiteral("mmbrowser.html")));
}

void TMMBrowserForm::TutorialBaseMenuItemClick()
{
    OpenHelpPage(this,
                 LocalizedHelpPage(Engine().AppPath() + QStringLiteral("/Help"), QStringLiteral("mmexp1b/mmexp1b.html")));
}

void TMMBrowserForm::SetToolBarsEnabled(bool AEnabled)
{
    MMAdvToolBar->setEnabled(AEnabled);
    FSearchControls->ToolBar()->setEnabled(AEnabled);
}

void TMMBrowserForm::SearchTextMenuItemClick()
{
    FFindBar->OpenFindBar();
}
