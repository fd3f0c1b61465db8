// The live count under the search box: typing without Enter shows, after a pause, the count
// the search of the box text would find with the current buttons; no page, no history, no
// balloon; a newer key hides it until the next pause; the history list does not cover it.
#include "SearchWindowFixture.h"

#include "windows/searchbar/LiveCountLabel.h"

#include <QAbstractItemView>
#include <QElapsedTimer>

namespace {

class LiveCountWindow : public TSearchWindowFixture {
protected:
    // Types AText at the end of the box text, key by key, without Enter.
    void Type(const QString& AText)
    {
        QComboBox* Box = Control<QComboBox>(*Form, "MMSearchEdit");
        Box->setFocus();
        for (const QChar C : AText)
            PressKey(Box, C.unicode() < 0x80 ? C.toUpper().unicode() : 0, {}, QString(C));
    }
    // Lets the window run until the count is shown (or a generous bound passes).
    TLiveCountLabel* WaitForCount()
    {
        TLiveCountLabel* Label = Form->SearchControls().LiveCount();
        QElapsedTimer Timer;
        Timer.start();
        while (!Label->isVisible() && Timer.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return Label;
    }
    // The count the search command finds for AText with the window's buttons.
    int SearchCount(const QString& AText)
    {
        QString Box = AText;
        QStringList History;
        TSearchCommand Command(Engine->SearchParts());
        return Command.RunSearch(Form->SearchControls().Settings(), Box, History).Count;
    }
};

TEST_F(LiveCountWindow, TypingShowsTheCountOfTheSearchItPreviews)
{
    Start();
    Search(QStringLiteral("heat"));  // the first search loads the word list and indexes
    const int Pages = Form->ResultPages().Pages().Count();
    QComboBox* Box = Control<QComboBox>(*Form, "MMSearchEdit");
    const int HistoryCount = Box->count();

    Box->lineEdit()->clear();
    Type(QStringLiteral("fear"));
    TLiveCountLabel* Label = WaitForCount();
    ASSERT_TRUE(Label->isVisible());
    const int Expected = SearchCount(QStringLiteral("fear"));
    EXPECT_GT(Expected, 0);
    EXPECT_EQ(Label->text(), TLiveCountLabel::CountText(Expected));
    // On its own line under the box, above the page control (covering no tab).
    const QRect LabelRect(Label->mapTo(Form.get(), QPoint(0, 0)), Label->size());
    EXPECT_GE(LabelRect.top(), Box->mapTo(Form.get(), QPoint(0, Box->height())).y());
    EXPECT_LT(LabelRect.bottom(), Control<QTabWidget>(*Form, "MMOfficePager")->mapTo(Form.get(), QPoint(0, 0)).y());
    EXPECT_EQ(Form->ResultPages().Pages().Count(), Pages);
    EXPECT_EQ(Box->count(), HistoryCount);
    EXPECT_FALSE(Form->SearchControls().Balloon()->isVisible());

    // The history list opens below the count, which stays in sight.
    ASSERT_GT(Box->count(), 0);
    Box->showPopup();
    QCoreApplication::processEvents();
    QWidget* List = Box->view()->window();
    ASSERT_TRUE(List->isVisible());
    EXPECT_TRUE(Label->isVisible());
    EXPECT_GE(List->geometry().top(), Label->mapToGlobal(QPoint(0, Label->height())).y());
    Box->hidePopup();

    // The next key hides it; the new text gets its own count.
    Type(QStringLiteral(" -night"));
    EXPECT_FALSE(Label->isVisible());
    ASSERT_TRUE(WaitForCount()->isVisible());
    const int WithoutNight = SearchCount(QStringLiteral("fear -night"));
    EXPECT_EQ(Label->text(), TLiveCountLabel::CountText(WithoutNight));
    EXPECT_LT(WithoutNight, Expected);

    // Enter: the search runs and the count goes.
    PressKey(Box, Qt::Key_Return);
    EXPECT_FALSE(Label->isVisible());
    EXPECT_EQ(Form->ResultPages().Pages().Count(), Pages + 1);

    // A button changes what a search finds. The paragraph indexes are not loaded yet: the
    // live count loads nothing, so whole text gets its count once a search loaded them.
    Control<QAction>(*Form, "SearchRemedyButton")->trigger();
    EXPECT_FALSE(Label->isVisible());
    PressKey(Box, Qt::Key_Return);
    Type(QStringLiteral(" -great"));
    ASSERT_TRUE(WaitForCount()->isVisible());
    EXPECT_EQ(Label->text(), TLiveCountLabel::CountText(SearchCount(QStringLiteral("fear -night -great"))));
    Control<QAction>(*Form, "MatchSentencesButton")->trigger();
    EXPECT_FALSE(Label->isVisible());
    ASSERT_TRUE(WaitForCount()->isVisible());
    EXPECT_EQ(Label->text(), TLiveCountLabel::CountText(SearchCount(QStringLiteral("fear -night -great"))));

    // A balloon of the search before goes with the first key.
    Search(QStringLiteral("feer"));
    ASSERT_TRUE(Form->SearchControls().Balloon()->isVisible());
    Type(QStringLiteral("x"));
    EXPECT_FALSE(Form->SearchControls().Balloon()->isVisible());
}

TEST(LiveCountLabelTest, CountText)
{
    EXPECT_EQ(TLiveCountLabel::CountText(51213), QString::fromUtf8("≈ 51,213 records"));
    EXPECT_EQ(TLiveCountLabel::CountText(1), QString::fromUtf8("≈ 1 record"));
    EXPECT_EQ(TLiveCountLabel::CountText(0), QString::fromUtf8("≈ 0 records"));
}

}  // namespace
