/*
 * Searches the text of the view handed to the constructor and keeps no search position of its own:
 * the view's text cursor is the only state between two searches. A match becomes the view's
 * selection, and the next search goes on from there. Buttons and keys both end in FindNext, which
 * reads the text and the case option afresh at each call and reports through FindStatus. The bar
 * stays hidden until OpenFindBar is called.
 */
#include "windows/textviews/FindBar.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace {

QToolButton* BarButton(QWidget* AParent, const char* AName, const QString& AText, const QString& AHint)
{
    auto* Button = new QToolButton(AParent);
    Button->setObjectName(QLatin1String(AName));
    Button->setText(AText);
    Button->setToolTip(AHint);
    Button->setAutoRaise(true);
    return Button;
}

}  // namespace

TFindBar::TFindBar(QTextBrowser* AView, QWidget* AParent) : QWidget(AParent), FView(AView)
{
    setObjectName(QStringLiteral("FindBar"));
    auto* FindLabel = new QLabel(tr("Find:"), this);
    FindEdit = new QLineEdit(this);
    FindEdit->setObjectName(QStringLiteral("FindEdit"));
    FindEdit->setClearButtonEnabled(true);
    FindLabel->setBuddy(FindEdit);
    NextButton = BarButton(this, "FindNextButton", tr("Next"), tr("Find the next match (Enter)"));
    PreviousButton = BarButton(this, "FindPreviousButton", tr("Previous"), tr("Find the previous match (Shift+Enter)"));
    MatchCaseBox = new QCheckBox(tr("Match case"), this);
    MatchCaseBox->setObjectName(QStringLiteral("MatchCaseBox"));
    FindStatus = new QLabel(this);
    FindStatus->setObjectName(QStringLiteral("FindStatus"));
    CloseButton = BarButton(this, "FindCloseButton", QStringLiteral("\u00d7"), tr("Close the find bar (Esc)"));

    auto* Layout = new QHBoxLayout(this);
    Layout->setContentsMargins(4, 2, 4, 2);
    Layout->addWidget(FindLabel);
    Layout->addWidget(FindEdit, 1);
    Layout->addWidget(NextButton);
    Layout->addWidget(PreviousButton);
    Layout->addWidget(MatchCaseBox);
    Layout->addWidget(FindStatus);
    Layout->addWidget(CloseButton);

    // The lambdas drop the checked flag that clicked sends; connected directly, it would arrive as
    // ABackward.
    connect(NextButton, &QToolButton::clicked, this, [this] { FindNext(false); });
    connect(PreviousButton, &QToolButton::clicked, this, [this] { FindNext(true); });
    connect(CloseButton, &QToolButton::clicked, this, &QWidget::hide);
    // textEdited fires for the user's typing but not for setText, so OpenFindBar clears the status
    // itself.
    connect(FindEdit, &QLineEdit::textEdited, FindStatus, &QLabel::clear);
    FindEdit->installEventFilter(this);
    hide();
}

void TFindBar::OpenFindBar()
{
    // Without a selection the text of the last search stays in the box; selectAll below lets
    // typing replace it either way.
    const QString Selected = FView->textCursor().selectedText();
    if (!Selected.isEmpty())
        FindEdit->setText(Selected.left(SelectionPrefixLength));
    FindStatus->clear();
    show();
    FindEdit->setFocus(Qt::ShortcutFocusReason);
    FindEdit->selectAll();
}

bool TFindBar::FindNext(bool ABackward)
{
    const QString Text = FindEdit->text();
    if (Text.isEmpty())
        return false;
    QTextDocument::FindFlags Flags;
    if (ABackward)
        Flags |= QTextDocument::FindBackward;
    if (MatchCaseBox->isChecked())
        Flags |= QTextDocument::FindCaseSensitively;
    bool Found = FView->find(Text, Flags);
    if (!Found) {
        // Round from the other end.
        const QTextCursor Saved = FView->textCursor();
        // With the only match above the cursor, a forward search fails first, then finds it from
        // the start.
        FView->moveCursor(ABackward ? QTextCursor::End : QTextCursor::Start);
        Found = FView->find(Text, Flags);
        // Both searches failed and the cursor was moved to one end, so the reader's place and
        // selection are put back.
        if (!Found)
            FView->setTextCursor(Saved);
    }
    FindStatus->setText(Found ? QString() : tr("Not found"));
    return Found;
}

bool TFindBar::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FindEdit && AEvent->type() == QEvent::KeyPress) {
        const auto* Key = static_cast<QKeyEvent*>(AEvent);
        if (Key->key() == Qt::Key_Return || Key->key() == Qt::Key_Enter) {
            FindNext(Key->modifiers() & Qt::ShiftModifier);
            // The key is used up here and reaches neither the line edit nor the bar's parents.
            return true;
        }
        if (Key->key() == Qt::Key_Escape) {
            hide();
            FView->setFocus();
            return true;
        }
    }
    return QWidget::eventFilter(AWatched, AEvent);
}
