// Start-up, first show, options applied to the window, and what shutdown writes back.
#include "WindowFixture.h"
#include "windows/textviews/MMTextView.h"
#include "windows/options/UpDownControl.h"
#include "windows/shared/WindowMessages.h"
#include "core/SQLiteDatabase.h"
#include "windows/mainwindow/GuiUserInterface.h"

#include <QAction>
#include <QApplication>
#include <QTimer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QScreen>
#include <QTreeView>
#include <algorithm>
#include <csignal>
#include <unistd.h>

namespace {

class StartupShutdown : public TWindowFixture {
protected:
    // Logs every UPDATE of the Options table into OptionWrites.
    void LogOptionWrites()
    {
        // Needs the Options table to exist, so call it after Open, and once per database: the
        // plain CREATE statements fail if the table or trigger is already there.
        TSQLiteDatabase Db;
        Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
        // The trigger fires for each updated row even when the new value equals the old one. A row
        // that is inserted or replaced instead of updated leaves no entry.
        Db.Exec(QStringLiteral("CREATE TABLE OptionWrites (PropertyName TEXT);"
                               "CREATE TRIGGER LogOptionWrites AFTER UPDATE ON Options "
                               "BEGIN INSERT INTO OptionWrites VALUES (NEW.PropertyName); END;"));
    }
    QStringList OptionWrites()
    {
        TSQLiteDatabase Db;
        Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
        // One row per update, so a key written twice appears twice. No order is asked for; a
        // caller that compares several keys sorts them first.
        TSQLiteQuery Query(Db, QStringLiteral("SELECT PropertyName FROM OptionWrites"));
        QStringList Keys;
        while (Query.Next())
            Keys << Query.AsText(0);
        return Keys;
    }
};

}  // namespace

// The width is the smaller of two numbers: with 1920 pixels free it is 826, with 800 free it is
// 800 - 16 = 784.
TEST_F(StartupShutdown, WindowLayout)
{
    Open();
    Show();
    EXPECT_TRUE(UI.Errors.isEmpty());
    // The design width, unless the screen's free area (less room for the frame) is narrower.
    EXPECT_EQ(Form->width(), std::min(826, Form->screen()->availableGeometry().width() - 16));
    EXPECT_EQ(Control<QSplitter>(*Form, "MMSplitter")->sizes().first(), 302);
    EXPECT_TRUE(Control<QComboBox>(*Form, "MMSearchEdit")->isEditable());
    EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->maxVisibleItems(), 25);
    EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->font().pixelSize(), 13);
    EXPECT_EQ(Control<QLabel>(*Form, "SourceHeaderLabel")->font().pixelSize(), 13);
    EXPECT_TRUE(Control<QLabel>(*Form, "SourceHeaderLabel")->font().bold());
    EXPECT_EQ(Control<QTabWidget>(*Form, "MMOfficePager")->currentWidget(), Control<QWidget>(*Form, "MMPage"));
}

TEST_F(StartupShutdown, MissingConfigurationIsReportedOnce)
{
    Open(false);
    // Stops the test here if the list is empty, since first() below needs an element. The count is
    // taken again after Show and after Close, so neither may repeat the message.
    ASSERT_EQ(UI.Errors.size(), 1);
    EXPECT_TRUE(UI.Errors.first().contains(Inst.FilePath(QStringLiteral("config.db3")))) << UI.Errors.first().toStdString();
    Show();
    EXPECT_EQ(UI.Errors.size(), 1);
    Close();
    EXPECT_EQ(UI.Errors.size(), 1);
}

// SIGTERM while the error box of the start-up is open (a real box, with its own loop): the
// box closes and the program is to end, not to show the window.
TEST_F(StartupShutdown, SigtermDuringAStartupErrorBoxEndsTheProgram)
{
    // Replaces the fixture's UI, which only collects messages, because the test needs a box that
    // runs its own event loop.
    TGuiUserInterface Gui;
    QTimer Signal;
    QString Box;
    // Runs inside the box's loop. Box doubles as a flag: once it holds the class name, later ticks
    // send no second signal. SIGTERM's default action would end the test process, so the program's
    // own handling must be in place before the box opens.
    QObject::connect(&Signal, &QTimer::timeout, [&] {
        if (QWidget* Modal = QApplication::activeModalWidget(); Modal && Box.isEmpty()) {
            Box = Modal->metaObject()->className();
            ::kill(::getpid(), SIGTERM);
        }
    });
    // Must start before the objects are built, because the construction that opens the box does
    // not return until the box closes. If no box appears, Box stays empty and the class name check
    // fails.
    Signal.start(20);
    // Engine and window are built by hand here so that Gui can be passed in.
    Engine = std::make_unique<TLexoraEngine>(Inst.Path(), Gui);  // no config.db3: an error at start-up
    Form = std::make_unique<TMMBrowserForm>(*Engine);
    Signal.stop();
    EXPECT_EQ(Box, QStringLiteral("QMessageBox"));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(Form->EndRequested());
    EXPECT_FALSE(Form->isVisible());
    // Close has to run while Gui still exists: the engine was built with it, and this local is
    // gone before the fixture's members are destroyed.
    Close();
}

TEST_F(StartupShutdown, BadOptionStopsTheFirstShowAndKeepsTheStoredHistory)
{
    // A valid value next to the bad one: the button staying up shows that one unreadable option
    // holds back the others too.
    SetOption(QStringLiteral("MMSearchUseDiacritics"), QStringLiteral("TRUE"));
    SetOption(QStringLiteral("MMDisplayZoomValue"), QStringLiteral("12a"));
    Inst.History = {QStringLiteral("fever"), QStringLiteral("thirst")};
    Open();
    Show();
    ASSERT_EQ(UI.Errors.size(), 1);
    EXPECT_TRUE(UI.Errors.first().contains(QStringLiteral("12a"))) << UI.Errors.first().toStdString();
    EXPECT_FALSE(Control<QAction>(*Form, "DCButton")->isChecked());  // options were not applied
    EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->count(), 0);
    // The box is empty at this point, so a shutdown that saved it as it stands would wipe the two
    // stored entries.
    Close();
    EXPECT_EQ(StoredHistory(), QStringList({"fever", "thirst"}));
    EXPECT_EQ(StoredOption(QStringLiteral("MMDisplayZoomValue")), QStringLiteral("12a"));
}

TEST_F(StartupShutdown, StoredOptionsAreAppliedAtFirstShow)
{
    const QPair<const char*, const char*> Stored[] = {
        {"RunMaximized", "TRUE"},          {"MMDisplayType", "1"},
        {"MMDisplayZoomValue", "150"},     {"MMSearchAllUpper", "TRUE"},
        {"MMSearchFirstUpper", "FALSE"},   {"MMSearchSentences", "2"},
        {"MMSynonyms1", "FALSE"},          {"MMSynonyms2", "FALSE"},
        {"MMSynonyms3", "TRUE"},           {"MMSearchShowHeadings", "FALSE"},
        {"MMSearchUseDiacritics", "TRUE"}, {"MMSearchSortByRemedy", "FALSE"},
        {"MMSearchSortAlpha", "TRUE"},     {"MMListFontName", "Courier"},
        {"MMListFontSize", "14"},
    };
    for (const auto& Row : Stored)
        SetOption(QLatin1String(Row.first), QLatin1String(Row.second));
    // The apostrophe would end an SQL string literal early if the text were pasted into a
    // statement unescaped.
    Inst.History = {QStringLiteral("fever"), QStringLiteral("it's cold"), QStringLiteral("thirst")};
    Open();
    EXPECT_FALSE(Control<QAction>(*Form, "SortLibButton")->isChecked());  // the options are read at the first show
    Show();
    ASSERT_TRUE(UI.Errors.isEmpty()) << UI.Errors.first().toStdString();

    EXPECT_TRUE(Form->isMaximized());
    EXPECT_TRUE(Control<QAction>(*Form, "SortLibButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "SortRemButton")->isChecked());
    // One stored number has to reach three places: the up-down control, the text view and the edit
    // field, which adds a percent sign.
    EXPECT_EQ(Control<TUpDownControl>(*Form, "ZoomUpDown")->Position(), 150);
    EXPECT_EQ(Control<TMMTextView>(*Form, "MMText")->Zoom(), 150);
    EXPECT_EQ(Control<QLineEdit>(*Form, "ZoomEdit")->text(), QStringLiteral("150%"));
    EXPECT_TRUE(Control<QAction>(*Form, "AllUpperCaseButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "FirstUpperCaseButton")->isChecked());
    // The stored 2 selects the remedy button; the value 1 stands for paragraphs, as the last test
    // shows.
    EXPECT_TRUE(Control<QAction>(*Form, "SearchRemedyButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "MatchSentencesButton")->isChecked());
    QList<bool> Synonyms;
    for (int Level = 1; Level <= 6; ++Level)
        Synonyms << Control<QAction>(*Form, QStringLiteral("UseSynonyms%1Button").arg(Level))->isChecked();
    // Levels 4 to 6 have no value set above and are expected up.
    EXPECT_EQ(Synonyms, QList<bool>({false, false, true, false, false, false}));
    EXPECT_FALSE(Control<QAction>(*Form, "DispHeadingButton")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "DCButton")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "SortSRByAuthorssButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "SortSRByRemediesButton")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "SortSRAlphaButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "SortSRByCountButton")->isChecked());
    // QFont::family() returns the requested name, so the check does not depend on Courier being
    // installed.
    EXPECT_EQ(Control<QTreeView>(*Form, "MMTree")->font().family(), QStringLiteral("Courier"));
    EXPECT_EQ(Control<QTreeView>(*Form, "MMTree")->font().pointSize(), 14);

    QStringList Items;
    for (int i = 0; i < Control<QComboBox>(*Form, "MMSearchEdit")->count(); ++i)
        Items << Control<QComboBox>(*Form, "MMSearchEdit")->itemText(i);
    EXPECT_EQ(Items, QStringList({"fever", "it's cold", "thirst"}));
}

TEST_F(StartupShutdown, UnchangedOptionsAreNotWritten)
{
    SetOption(QStringLiteral("MMDisplayZoomValue"), QStringLiteral("175"));
    SetOption(QStringLiteral("MMSearchSentences"), QStringLiteral("1"));
    Open();
    // Logging starts before Show, so a write made while options are being applied is caught as
    // well as one made at shutdown.
    LogOptionWrites();
    Show();
    Close();
    EXPECT_TRUE(UI.Errors.isEmpty());
    EXPECT_EQ(OptionWrites(), QStringList());
}

TEST_F(StartupShutdown, ChangedOptionsAreWrittenOnceEach)
{
    SetOption(QStringLiteral("MMSearchSentences"), QStringLiteral("TRUE"));  // older form: sentences
    Inst.History = {QStringLiteral("fever")};
    Open();
    LogOptionWrites();
    Show();
    EXPECT_TRUE(Control<QAction>(*Form, "MatchSentencesButton")->isChecked());
    Control<QAction>(*Form, "SearchParaButton")->trigger();
    Control<QAction>(*Form, "DCButton")->trigger();
    // setText sends no editingFinished, so the typed zoom must be picked up at shutdown without
    // Enter, and without a percent sign.
    Control<QLineEdit>(*Form, "ZoomEdit")->setText(QStringLiteral("120"));
    // Placed on top of the list, so the stored history must follow the box's order, not the order
    // of arrival.
    Control<QComboBox>(*Form, "MMSearchEdit")->insertItem(0, QStringLiteral("it's cold"));
    Close();
    QStringList Writes = OptionWrites();
    // The order of the updates is not part of the rule. Sorting keeps duplicates, so a key written
    // twice still fails the comparison.
    Writes.sort();
    EXPECT_EQ(Writes, QStringList({"MMDisplayZoomValue", "MMSearchSentences", "MMSearchUseDiacritics"}));
    EXPECT_EQ(StoredOption(QStringLiteral("MMSearchSentences")), QStringLiteral("1"));
    EXPECT_EQ(StoredOption(QStringLiteral("MMSearchUseDiacritics")), QStringLiteral("TRUE"));
    EXPECT_EQ(StoredOption(QStringLiteral("MMDisplayZoomValue")), QStringLiteral("120"));
    EXPECT_EQ(StoredHistory(), QStringList({"it's cold", "fever"}));
}
