// Find in the displayed text: Ctrl+F and the Find button open the find bar filled with the
// first 30 characters of the selection; Enter / Shift+Enter and the buttons find the next
// and previous match, going round; match case; Esc closes the bar.
#include "SearchWindowFixture.h"

#include "windows/textviews/FindBar.h"

#include <QCheckBox>
#include <QToolButton>

namespace {

class FindBar : public TSearchWindowFixture {
protected:
    // The view's selection and the position where it starts.
    QPair<QString, int> Selection()
    {
        const QTextCursor Cursor = Control<TMMTextView>(*Form, "MMText")->textCursor();
        return {Cursor.selectedText(), Cursor.selectionStart()};
    }
};

}  // namespace

TEST_F(FindBar, FindsForwardBackwardAndWithCase)
{
    Start();
    Search(QStringLiteral("fear"));
    ClickRow(Page(), QStringLiteral("Aconitum napellus / Hering: Guiding Symptoms"));
    TFindBar* Bar = &Form->FindBar();
    ASSERT_FALSE(Bar->isVisible());

    // The selection fills the box, cut to 30 characters.
    const QString Text = ShownText();
    const int Title = Text.indexOf(QStringLiteral("Search results for"));
    ASSERT_GE(Title, 0);
    QTextCursor Cursor(Control<TMMTextView>(*Form, "MMText")->document());
    Cursor.setPosition(Title);
    Cursor.setPosition(Title + 40, QTextCursor::KeepAnchor);
    Control<TMMTextView>(*Form, "MMText")->setTextCursor(Cursor);
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+F")));
    EXPECT_TRUE(Bar->isVisible());
    EXPECT_TRUE(Bar->FindEdit->hasFocus());
    EXPECT_EQ(Bar->FindEdit->text(), Text.mid(Title, 30));

    // Enter: the matches one after the other, then round to the first again.
    Bar->FindEdit->setText(QStringLiteral("FEAR"));
    Control<TMMTextView>(*Form, "MMText")->moveCursor(QTextCursor::Start);
    QList<int> Found;
    for (int I = 0; I < 5; ++I) {
        PressKey(Bar->FindEdit, Qt::Key_Return);
        EXPECT_EQ(Selection().first.toLower(), "fear");
        Found << Selection().second;
    }
    // "Fear" in the title, then "Fear of death.", "Anxiety with fear.", "Headache from fear.".
    EXPECT_EQ(Found.size(), 5);
    EXPECT_LT(Found[0], Found[1]);
    EXPECT_LT(Found[1], Found[2]);
    EXPECT_LT(Found[2], Found[3]);
    EXPECT_EQ(Found[4], Found[0]);
    // Shift+Enter and the Previous button go back.
    PressKey(Bar->FindEdit, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(Selection().second, Found[3]);
    Bar->PreviousButton->click();
    EXPECT_EQ(Selection().second, Found[2]);
    Bar->NextButton->click();
    EXPECT_EQ(Selection().second, Found[3]);

    // Match case: only "Fear" as written.
    Bar->MatchCaseBox->setChecked(true);
    Bar->FindEdit->setText(QStringLiteral("FEAR"));
    Bar->NextButton->click();
    EXPECT_EQ(Bar->FindStatus->text(), "Not found");
    EXPECT_EQ(Selection().second, Found[3]);  // the selection stays
    Bar->FindEdit->setText(QStringLiteral("Fear"));
    Bar->NextButton->click();
    EXPECT_EQ(Selection().first, "Fear");
    EXPECT_TRUE(Bar->FindStatus->text().isEmpty());

    PressKey(Bar->FindEdit, Qt::Key_Escape);
    EXPECT_FALSE(Bar->isVisible());
    // The Find button of the display tool bar opens it again.
    Control<QAction>(*Form, "MMSearchButton")->trigger();
    EXPECT_TRUE(Bar->isVisible());
}
