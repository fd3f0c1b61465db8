// Group rules of the tool buttons, their design states, and the File menu's enabling.
#include "WindowFixture.h"

#include <QAction>
#include <QTabWidget>

namespace {

// Drives the main window's tool buttons through their actions and reads back which are down. The
// fixture opens a window for each test, looks actions up by object name, and turns a group into a
// list of checked states, so one comparison covers the whole group. Buttons are pressed with
// trigger, which acts like a user's click, and the File menu is refreshed by calling its click
// handler before its items are read.
class ButtonGroups : public TWindowFixture {
protected:
    void SetUp() override { Open(); }

    QList<QAction*> Buttons(std::initializer_list<const char*> ANames)
    {
        // The names must be object names of existing actions: findChild returns null for an
        // unknown one, and Down reads each pointer without a check.
        QList<QAction*> Result;
        for (const char* Name : ANames)
            Result << Form->findChild<QAction*>(QLatin1String(Name));
        return Result;
    }
    static QList<bool> Down(const QList<QAction*>& AButtons)
    {
        QList<bool> Result;
        for (QAction* Button : AButtons)
            Result << Button->isChecked();
        return Result;
    }
};

}  // namespace

TEST_F(ButtonGroups, DesignStatesBeforeTheOptionsAreRead)
{
    // Nothing is pressed first; these are the states straight after the window opens.
    EXPECT_TRUE(Control<QAction>(*Form, "SortRemButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "SortLibButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "AllUpperCaseButton")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "FirstUpperCaseButton")->isChecked());
    EXPECT_EQ(Down(Buttons({"MatchSentencesButton", "SearchParaButton", "SearchRemedyButton"})),
              QList<bool>({true, false, false}));
    EXPECT_EQ(Down(Buttons({"UseSynonyms1Button", "UseSynonyms2Button", "UseSynonyms3Button", "UseSynonyms4Button",
                            "UseSynonyms5Button", "UseSynonyms6Button"})),
              QList<bool>({true, true, false, false, false, false}));
    EXPECT_TRUE(Control<QAction>(*Form, "DispHeadingButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "DCButton")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "SortSRByRemediesButton")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "SortSRByCountButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "SortSRAlphaButton")->isChecked());
}

TEST_F(ButtonGroups, ExactlyOneDownInEachChoiceGroup)
{
    const std::initializer_list<const char*> Groups[] = {
        {"SortRemButton", "SortLibButton"},
        {"MatchSentencesButton", "SearchParaButton", "SearchRemedyButton"},
        {"SortSRByRemediesButton", "SortSRByAuthorssButton"},
        {"SortSRAlphaButton", "SortSRByCountButton"},
    };
    for (const auto& Names : Groups) {
        const QList<QAction*> Group = Buttons(Names);
        for (qsizetype i = 0; i < Group.size(); ++i) {
            SCOPED_TRACE(Group[i]->objectName().toStdString());
            // The expected list has one true value at the pressed button, so a neighbour that
            // stays down fails the comparison just like a button that does not go down.
            QList<bool> Expected(Group.size(), false);
            Expected[i] = true;
            // The first button of a group may be down already, as SortRemButton is at the start;
            // the result has to be the same either way.
            Group[i]->trigger();
            EXPECT_EQ(Down(Group), Expected);
            Group[i]->trigger();  // pressing the down button again keeps it down
            EXPECT_EQ(Down(Group), Expected);
        }
    }
}

TEST_F(ButtonGroups, AtMostOneLetterCaseButtonDown)
{
    const QList<QAction*> Group = Buttons({"AllUpperCaseButton", "FirstUpperCaseButton"});
    // FirstUpperCaseButton is down when the window opens, so this press releases it and leaves
    // neither down, which the choice groups above do not allow. Pressing one while the other is
    // down moves the state across.
    Control<QAction>(*Form, "FirstUpperCaseButton")->trigger();
    EXPECT_EQ(Down(Group), QList<bool>({false, false}));
    Control<QAction>(*Form, "AllUpperCaseButton")->trigger();
    EXPECT_EQ(Down(Group), QList<bool>({true, false}));
    Control<QAction>(*Form, "FirstUpperCaseButton")->trigger();
    EXPECT_EQ(Down(Group), QList<bool>({false, true}));
}

TEST_F(ButtonGroups, IndependentToggles)
{
    const QList<QAction*> Toggles = Buttons({"UseSynonyms1Button", "UseSynonyms2Button", "UseSynonyms3Button",
                                             "UseSynonyms4Button", "UseSynonyms5Button", "UseSynonyms6Button",
                                             "DispHeadingButton", "DCButton"});
    // Some toggles start down, so all are released first to give the loop a known start.
    for (QAction* Toggle : Toggles)
        Toggle->setChecked(false);
    // Toggles are pressed one after another and stay down: after the second press the first two
    // are true and the rest false. A toggle that released another would break this pattern.
    for (qsizetype i = 0; i < Toggles.size(); ++i) {
        Toggles[i]->trigger();
        QList<bool> Expected(Toggles.size(), false);
        for (qsizetype j = 0; j <= i; ++j)
            Expected[j] = true;
        EXPECT_EQ(Down(Toggles), Expected) << "after " << Toggles[i]->objectName().toStdString();
    }
    // Releasing one toggle must leave its neighbour down.
    Toggles[0]->trigger();
    EXPECT_FALSE(Toggles[0]->isChecked());
    EXPECT_TRUE(Toggles[1]->isChecked());
}

TEST_F(ButtonGroups, FileMenuFollowsViewButtonsAndPages)
{
    // The items are brought up to date by this call, so it is repeated after each change below.
    Form->FileMenuItemClick();
    EXPECT_TRUE(Control<QAction>(*Form, "DisplayMMRemediesMenuItem")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "DisplayMMAuthorsMenuItem")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "SaveSingleMMSearchMenuItem")->isEnabled());
    EXPECT_FALSE(Control<QAction>(*Form, "SaveMMSearchMenuItem")->isEnabled());

    auto* ResultPage = new QWidget;
    // The new page is added behind the existing one and does not become current, and the pager
    // takes ownership of it. Saving all results therefore becomes possible while saving the single
    // one does not.
    Control<QTabWidget>(*Form, "MMOfficePager")->addTab(ResultPage, QStringLiteral("fever"));
    Control<QAction>(*Form, "SortLibButton")->trigger();
    Form->FileMenuItemClick();
    EXPECT_FALSE(Control<QAction>(*Form, "DisplayMMRemediesMenuItem")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "DisplayMMAuthorsMenuItem")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "SaveSingleMMSearchMenuItem")->isEnabled());  // MMPage is still active
    EXPECT_TRUE(Control<QAction>(*Form, "SaveMMSearchMenuItem")->isEnabled());

    // Once the result page is the active one, both save items are enabled.
    Control<QTabWidget>(*Form, "MMOfficePager")->setCurrentWidget(ResultPage);
    Form->FileMenuItemClick();
    EXPECT_TRUE(Control<QAction>(*Form, "SaveSingleMMSearchMenuItem")->isEnabled());
    EXPECT_TRUE(Control<QAction>(*Form, "SaveMMSearchMenuItem")->isEnabled());
}
