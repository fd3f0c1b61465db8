#include "windows/mmpage/FragmentView.h"
#include "app/LexoraEngine.h"
#include "windows/textviews/MMTextView.h"
#include "windows/shared/MainWindowPort.h"
#include "core/Errors.h"
#include "packages/FragmentDisplay.h"
#include "windows/shared/MMTreeBehaviour.h"
#include "windows/mmpage/MMTreePane.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QUrl>
#include <memory>

namespace {

// Links are shown without underline.
const QString LinkStyle = QStringLiteral(" a { text-decoration:none; }");

// Text with a font size of its own in points (a heading with a style) keeps that size: the
// view would otherwise size it by the heading's relative step instead.
void DropSizeStepsOfSizedText(QTextDocument& ADocument)
{
    struct TRange {
        int Start, End;
        QTextCharFormat Format;
    };
    QList<TRange> Ranges;  // changed after the walk: a change may merge fragments
    for (QTextBlock Block = ADocument.begin(); Block.isValid(); Block = Block.next()) {
        for (auto It = Block.begin(); !It.atEnd(); ++It) {
            const QTextFragment Fragment = It.fragment();
            QTextCharFormat Format = Fragment.charFormat();
            if (!Format.hasProperty(QTextFormat::FontPointSize) || !Format.hasProperty(QTextFormat::FontSizeAdjustment))
                continue;
            Format.clearProperty(QTextFormat::FontSizeAdjustment);
            Ranges.append({Fragment.position(), Fragment.position() + Fragment.length(), Format});
        }
    }
    QTextCursor Cursor(&ADocument);
    for (const TRange& Range : Ranges) {
        Cursor.setPosition(Range.Start);
        Cursor.setPosition(Range.End, QTextCursor::KeepAnchor);
        Cursor.setCharFormat(Range.Format);
    }
}

// The view draws no "bgcolor" on "font" (the match view's highlight): it becomes the
// equivalent style while displaying. The match view puts each unit's delete link ("$#<unit>")
// between the blocks, where the view would join it to the end of the unit before: it moves
// behind the opening tags (and marker comments) that start its own unit, so the link is
// drawn at the start of the unit it hides. The page text itself is not changed.
QString ViewMarkup(const QString& AHtml)
{
    static const QRegularExpression FontBackground(QStringLiteral("(<font\\b[^>]*?)\\sbgcolor=\"([^\"]*)\""),
                                                   QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression DeleteLink(
        QStringLiteral("(<a href=\"\\$#-?\\d+\">(?:(?!</a>).)*</a>)((?:\\s|<!--(?:(?!-->).)*-->|<(?![/!])[^>]*>)*)"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
    QString Html = AHtml;
    Html.replace(FontBackground, QStringLiteral("\\1 style=\"background-color:\\2\""));
    Html.replace(DeleteLink, QStringLiteral("\\2\\1"));
    return Html;
}

}  // namespace

TFragmentView::TFragmentView(TMMTreePane& APane) : QObject(&APane.Window().Window()), FPane(APane)
{
    connect(FPane.Controls().MMText, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& ATarget) { FPane.Window().RunUserAction([&] { MMTextClickHotText(ATarget); }); });
    FPane.Controls().MMText->installEventFilter(this);
}

void TFragmentView::DisplayFragment(int AMMId, int AFragId, int ALibId)
{
    TLexoraEngine& Engine = FPane.Window().Engine();
    ShowDocument(BuildFragmentDocument(Engine.Packages(), Engine.Config().GlobalProgramOptionsItem, AMMId, ALibId,
                                       AFragId));
}

void TFragmentView::ShowDocument(const QString& AHtml)
{
    const TMMProgramOptionsItem& Options = FPane.Window().Engine().Config().GlobalProgramOptionsItem;
    TMMTextView* View = FPane.Controls().MMText;
    View->clear();
    QFont Normal = View->font();
    if (!Options.MMNormalFontName.isEmpty())
        Normal.setFamily(Options.MMNormalFontName);
    if (Options.MMNormalFontSize > 0)
        Normal.setPointSize(Options.MMNormalFontSize);
    View->setFont(Normal);
    // The heading rule goes into the document as well: the view ranks the document's own
    // rules (the paragraph rule among them) above its default style sheet.
    const QString HeadingRule = HeadingClassStyleSheet(Options);
    View->document()->setDefaultStyleSheet(HeadingRule + LinkStyle);
    const QString Html = ViewMarkup(AHtml);
    View->setHtml(HeadingRule.isEmpty() ? Html : InjectParagraphStyle(Html, HeadingRule));
    DropSizeStepsOfSizedText(*View->document());
    View->moveCursor(QTextCursor::Start);
}

void TFragmentView::ClearView()
{
    FPane.Controls().MMText->clear();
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
        int Ids[3] = {0, 0, 0};
        bool Ok = Parts.size() == 3;
        for (int i = 0; Ok && i < 3; ++i)
            Ids[i] = Parts[i].toInt(&Ok);
        if (!Ok)
            throw EMMError(QStringLiteral("Hyperlink not found"));
        const int MMId = Ids[0], LibId = Ids[1], RemId = Ids[2];
        if (FPane.Controls().MMOfficePager->currentWidget() != FPane.Controls().MMPage) {
            if (ResultPageLink)
                ResultPageLink(MMId, LibId, RemId);
            return;
        }
        DisplayFragment(MMId, RemId, LibId);
        FPane.SelectMMTreeNode(MMId, LibId, true, RemId);
        return;
    }
    if (!Target.startsWith(QLatin1String("$#")))
        throw EMMError(QStringLiteral("Hyperlink not found"));
    bool Ok = false;
    const int Unit = Target.mid(2).toInt(&Ok);
    if (!Ok)
        throw EMMError(QStringLiteral("Hyperlink not found"));
    if (HideMatchedUnit)
        HideMatchedUnit(Unit);
}

void TFragmentView::MMTextBeforeCopyText()
{
    const QString Selected = FPane.Controls().MMText->textCursor().selection().toPlainText();
    QApplication::clipboard()->setText(Selected.left(MaxCopyLength));
}

// The view's own copy (keys and context menu) is replaced by MMTextBeforeCopyText; Esc
// leaves the focused node of the materia medica tree.
bool TFragmentView::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FPane.Controls().MMText && (AEvent->type() == QEvent::KeyPress || AEvent->type() == QEvent::ShortcutOverride)) {
        auto* Key = static_cast<QKeyEvent*>(AEvent);
        if (Key->matches(QKeySequence::Copy)) {
            if (AEvent->type() == QEvent::KeyPress)
                MMTextBeforeCopyText();
            AEvent->accept();
            return true;
        }
        if (AEvent->type() == QEvent::KeyPress && Key->key() == Qt::Key_Escape &&
            FPane.Controls().MMOfficePager->currentWidget() == FPane.Controls().MMPage) {
            LeaveNode(FPane.Controls().MMTree);
            return true;
        }
    }
    if (AWatched == FPane.Controls().MMText && AEvent->type() == QEvent::ContextMenu) {
        const auto* Event = static_cast<QContextMenuEvent*>(AEvent);
        std::unique_ptr<QMenu> Menu(FPane.Controls().MMText->createStandardContextMenu(Event->pos()));
        if (QAction* Copy = Menu->findChild<QAction*>(QStringLiteral("edit-copy"))) {
            QObject::disconnect(Copy, &QAction::triggered, nullptr, nullptr);
            connect(Copy, &QAction::triggered, this, &TFragmentView::MMTextBeforeCopyText);
        }
        Menu->exec(Event->globalPos());
        return true;
    }
    return QObject::eventFilter(AWatched, AEvent);
}
