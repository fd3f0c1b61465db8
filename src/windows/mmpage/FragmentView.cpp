/*
 * Loads fragments and index pages as HTML into the window's one text view and handles what the
 * user does there. Documents go out through ShowDocument, which takes the fonts from the current
 * options. Clicks come back through anchorClicked to MMTextClickHotText, which sorts targets by
 * their form and, on the materia medica page, also moves the tree. An event filter on the view
 * handles copying and Esc.
 */
#include "windows/mmpage/FragmentView.h"
#include "app/LexoraEngine.h"
#include "core/UserInterface.h"
#include "windows/textviews/MMTextView.h"
#include "windows/shared/MainWindowPort.h"
#include "core/Errors.h"
#include "packages/FragmentDisplay.h"
#include "windows/shared/MMTreeBehaviour.h"
#include "windows/mmpage/MMTreePane.h"

#include "text/readers/SourceLinks.h"

#include <QAction>
#include <QCursor>
#include <QDesktopServices>
#include <QToolTip>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QUrl>
#include <memory>

// The main window becomes the QObject parent and so deletes this object. APane is kept by
// reference, and the window's text view must already exist.
TFragmentView::TFragmentView(TMMTreePane& APane) : QObject(&APane.Window().Window()), FPane(APane)
{
    TMMTextView& View = FPane.Window().TextView();
    connect(&View, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& ATarget) { FPane.Window().RunUserAction([&] { MMTextClickHotText(ATarget); }); });
    // The address of a link to the web shows while the mouse is over it.
    connect(&View, qOverload<const QUrl&>(&QTextBrowser::highlighted), this, [&View](const QUrl& ATarget) {
        // QTextBrowser also emits highlighted with an empty URL when the mouse leaves a link, so
        // the else branch takes the tip down again.
        const QString Target = ATarget.toString();
        if (IsWebAddress(Target))
            QToolTip::showText(QCursor::pos(), Target, &View);
        else
            QToolTip::hideText();
    });
    View.installEventFilter(this);
}

// The argument order differs from BuildFragmentDocument, which takes the library before the
// fragment. The link "1;2;30" arrives here as (1, 30, 2).
void TFragmentView::DisplayFragment(int AMMId, int AFragId, int ALibId)
{
    TLexoraEngine& Engine = FPane.Window().Engine();
    ShowDocument(BuildFragmentDocument(Engine.Packages(), Engine.Config().GlobalProgramOptionsItem, AMMId, ALibId,
                                       AFragId));
}

void TFragmentView::ShowDocument(const QString& AHtml)
{
    // The options are read at each call and not cached, so showing a node again is enough to apply
    // changed fonts.
    FPane.Window().TextView().ShowDocument(AHtml, FPane.Window().Engine().Config().GlobalProgramOptionsItem);
}

void TFragmentView::ClearView()
{
    FPane.Window().TextView().clear();
}

void TFragmentView::ShowRootIndexPage(const TMMTreeNode& ANode)
{
    ShowDocument(BuildRootIndexPage(ANode, HeadingStyleText(FPane.Window().Engine().Config().GlobalProgramOptionsItem)));
}

void TFragmentView::MMTextClickHotText(const QUrl& ATarget)
{
    const QString Target = ATarget.toString();
    if (Target.contains(QLatin1Char(';'))) {
        const QStringList Parts = Target.split(QLatin1Char(';'));
        // The count is checked before Parts is indexed, and the loop stops at the first part that
        // is not a number. "12;3;456" gives 12, 3 and 456; "12;3" and "12;x;456" both raise the
        // error.
        int Ids[3] = {0, 0, 0};
        bool Ok = Parts.size() == 3;
        for (int i = 0; Ok && i < 3; ++i)
            Ids[i] = Parts[i].toInt(&Ok);
        if (!Ok)
            throw EMMError(tr("Hyperlink not found"));
        const int MMId = Ids[0], LibId = Ids[1], RemId = Ids[2];
        if (!FPane.PageActive()) {
            // On a result page the tree and the text view are left alone here; with no callback
            // set, the click does nothing.
            if (ResultPageLink)
                ResultPageLink(MMId, LibId, RemId);
            return;
        }
        // The text is loaded without waiting for the tree, so it appears even if SelectMMTreeNode
        // finds no node; its result is ignored. A newly selected node brings the header caption
        // and the history entry through MMTreeChange.
        DisplayFragment(MMId, RemId, LibId);
        FPane.SelectMMTreeNode(MMId, LibId, true, RemId);
        return;
    }
    if (IsWebAddress(Target)) {
        OpenWebLink(Target);
        return;
    }
    if (!Target.startsWith(QLatin1String("$#")))
        throw EMMError(tr("Hyperlink not found"));
    bool Ok = false;
    // "$#17" gives unit 17; a bare "$#" leaves nothing to convert and raises the error.
    const int Unit = Target.mid(2).toInt(&Ok);
    if (!Ok)
        throw EMMError(tr("Hyperlink not found"));
    if (HideMatchedUnit)
        HideMatchedUnit(Unit);
}

void TFragmentView::OpenWebLink(const QString& AAddress)
{
    // The address goes under the question as it is; the catalogue holds the question alone.
    const QString Question = QStringLiteral("%1\n\r%2").arg(tr("Open this address in your web browser?"), AAddress);
    if (FPane.Window().Engine().UI().AskYesNo(Question))
        QDesktopServices::openUrl(QUrl(AAddress));
}

void TFragmentView::MMTextBeforeCopyText()
{
    // A picture (a match view's × before each unit, with the blank after it) stands in the
    // plain text as U+FFFC, which no reader of the clipboard can use.
    static const QRegularExpression Picture(QStringLiteral("\\x{FFFC}[ \\x{00A0}]?"));
    // The detour over the document fragment gives line breaks as newlines;
    // QTextCursor::selectedText would give U+2029 between paragraphs.
    QString Selected = FPane.Window().TextView().textCursor().selection().toPlainText();
    // Pictures go before the cut, so they do not use up the limit: 2010 characters with 20
    // pictures and their blanks shrink to 1970 and are copied whole.
    Selected.remove(Picture);
    QApplication::clipboard()->setText(Selected.left(MaxCopyLength));
}

// The view's own copy (keys and context menu) is replaced by MMTextBeforeCopyText; Esc
// leaves the focused node of the materia medica tree.
bool TFragmentView::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    TMMTextView& View = FPane.Window().TextView();
    if (AWatched == &View && (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::ShortcutOverride)) {
        auto* Key = static_cast<QKeyEvent*>(AEvent);
        if (Key->matches(QKeySequence::Copy)) {
            // Accepting ShortcutOverride keeps a window shortcut on the same keys from taking
            // them; Qt then delivers the KeyPress. Copying on the KeyPress alone avoids doing it
            // twice.
            if (AEvent->type() == QEvent::KeyPress)
                MMTextBeforeCopyText();
            AEvent->accept();
            return true;
        }
        if (AEvent->type() == QEvent::KeyPress && Key->key() == Qt::Key_Escape && FPane.PageActive()) {
            LeaveNode(&FPane.TreeView());
            return true;
        }
    }
    if (AWatched == &View && AEvent->type() == QEvent::ContextMenu) {
        const auto* Event = static_cast<QContextMenuEvent*>(AEvent);
        // createStandardContextMenu hands the menu to the caller, hence the unique_ptr.
        std::unique_ptr<QMenu> Menu(View.createStandardContextMenu(Event->pos()));
        if (QAction* Copy = Menu->findChild<QAction*>(QStringLiteral("edit-copy"))) {
            // Qt names its own copy action "edit-copy". Its built-in connection has to go first,
            // or both copies would run and compete for the clipboard.
            QObject::disconnect(Copy, &QAction::triggered, nullptr, nullptr);
            connect(Copy, &QAction::triggered, this, &TFragmentView::MMTextBeforeCopyText);
        }
        Menu->exec(Event->globalPos());
        return true;
    }
    return QObject::eventFilter(AWatched, AEvent);
}
