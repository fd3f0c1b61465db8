/*
 * Carries requests from the host link to the main window and the tree pane. The receiver's signals
 * restore or raise the window or ask for a remedy; a remedy without a text is answered by posting
 * WM_MMNOREMEDYINFO, whose handler is set in the constructor. Window activations are passed back
 * to the receiver between Register and Unregister.
 */
#include "windows/mmpage/HostLinkWindow.h"
#include "app/HostLinkReceiver.h"
#include "app/LexoraEngine.h"
#include "windows/textviews/MMTextView.h"
#include "windows/shared/MainWindowPort.h"
#include "windows/shared/WindowMessages.h"
#include "core/Errors.h"
#include "packages/MMTree.h"
#include "windows/mmpage/MMTreePane.h"

#include <QAction>
#include <QEvent>
#include <QScrollBar>
#include <QTabWidget>
#include <QWidget>

// Members are initialised in the order of their declaration, so FWindow must stay declared ahead
// of FForm, which is taken from it.
THostLinkWindow::THostLinkWindow(TMMTreePane& APane)
    : QObject(&APane.Window().Window()), FWindow(APane.Window()), FForm(FWindow.Window()), FPane(APane),
      FReceiver(new THostLinkReceiver(this))
{
    connect(FReceiver, &THostLinkReceiver::RemedyRequested, this,
            [this](int ARemId) { FWindow.RunUserAction([&] { ShowRemedyFromHost(ARemId); }); });
    connect(FReceiver, &THostLinkReceiver::RestoreRequested, this, [this] {
        // The test matters: showNormal on a maximised window would shrink it.
        if (FForm.isMinimized())
            FForm.showNormal();
    });
    connect(FReceiver, &THostLinkReceiver::BringToFrontRequested, this, [this] {
        FForm.raise();
        FForm.activateWindow();
    });
    FWindow.SetMessageHandler(WM_MMNOREMEDYINFO, [this](qint64 ARemId) { NoRemedyInfo(static_cast<int>(ARemId)); });
    FWindow.SetMessageHandler(WM_MMSETTOPOFFSET, [this](qint64 AOffset) { SetTopOffset(static_cast<int>(AOffset)); });
    FForm.installEventFilter(this);
}

THostLinkWindow::~THostLinkWindow() = default;

void THostLinkWindow::Register()
{
    try {
        // Only EMMError is turned into a message; another exception type would leave FormShowSteps
        // as well.
        FReceiver->Register(QLatin1String(WindowTitle));
    } catch (const EMMError& E) {
        FWindow.Engine().UI().ShowError(E.Message());
    }
}

void THostLinkWindow::Unregister()
{
    FReceiver->Unregister();
}

void THostLinkWindow::ShowRemedyFromHost(int ARemId)
{
    // The list is indexed by remedy id, and a rank of 0 counts as no remedy. With a Count of 500,
    // id 499 is looked up and id 500 is refused before the access.
    const TIntList& Ranks = FWindow.Engine().Packages().GlobalRemedyLongNameSortList;
    if (ARemId < 0 || ARemId >= Ranks.Count() || Ranks[ARemId] == 0)
        return;
    TMMTree& Tree = FPane.Tree();
    if (Tree.GlobalMMViewMode == MMViewByTitle) {
        // setChecked does not emit triggered, so SortRemButtonClick does not run and the mode and
        // the refill are done here.
        FPane.SortRemButton()->setChecked(true);
        Tree.GlobalMMViewMode = MMViewByRemedy;
        FPane.FillMMTree(MMViewByRemedy);
    }
    // Set after the refill, because FillMMTree selects the first node and that selection moves the
    // tree's ids.
    Tree.GlobalLibId = -1;
    Tree.GlobalMMId = 1;
    Tree.GlobalRemId = ARemId;
    // The page is brought to the front only after a hit; otherwise the user stays on the page that
    // was active.
    if (FPane.SelectMMTreeNode(1, -1, false, ARemId))
        FWindow.PageControl().setCurrentWidget(&FPane.Page());
    else
        FWindow.PostMessage(WM_MMNOREMEDYINFO, ARemId);
}

void THostLinkWindow::NoRemedyInfo(int ARemId)
{
    FWindow.Engine().UI().ShowInfo(tr("No materia medica information on \"%1\" is available.")
                            .arg(FPane.Tree().RemedyName(ARemId)));
}

void THostLinkWindow::SetTopOffset(int AOffset)
{
    // The scroll bar limits the value to its own range, so an offset past the end stops at the
    // end.
    FWindow.TextView().verticalScrollBar()->setValue(AOffset);
}

// Windows are enumerated most recently activated first.
bool THostLinkWindow::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == &FForm && AEvent->type() == QEvent::WindowActivate && FReceiver->IsRegistered())
        FReceiver->MarkActivated();
    return QObject::eventFilter(AWatched, AEvent);
}
