// Every menu, menu item, shortcut, tool bar caption and tool button hint of the main window.
#include "WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>

namespace {

struct TMenuEntry {
    const char* Name;  // "-" for a separator
    const char* Caption;
    const char* Shortcut;  // portable text; empty for none
};

struct TMenuCase {
    const char* MenuName;
    const char* Title;
    std::vector<TMenuEntry> Entries;
};

const std::vector<TMenuCase>& MenuCases()
{
    static const std::vector<TMenuCase> Cases = {
        {"FileMenuItem",
         "&File",
         {{"DisplayMMRemediesMenuItem", "MM display by remedy", ""},
          {"DisplayMMAuthorsMenuItem", "MM display by title", ""},
          {"-", "", ""},
          {"SearchTextMenuItem", "Search text...", "Ctrl+F"},
          {"-", "", ""},
          {"OpenMMSearchMenuItem", "Open MM search results...", "Ctrl+O"},
          {"SaveMMSearchMenuItem", "Save MM search results...", "Ctrl+S"},
          {"SaveSingleMMSearchMenuItem", "Save current MM search result...", ""},
          {"-", "", ""},
          {"NewPackageMenuItem", "New package from files...", ""},
          {"MMOptionsMenuItem", "Materia Medica options...", ""},
          {"ProgramOptionsMenuItem", "Program settings...", ""},
          {"-", "", ""},
          {"ExitMenuItem", "E&xit", ""}}},
        {"SearchSettingsMenuItem",
         "Se&arch",
         {{"UseDiacriticsMenuItem", "Use diacritics during search", ""},
          {"-", "", ""},
          {"FirstUpperCaseMenuItem", "First letter uppercase during search", ""},
          {"AllUpperCaseMenuItem", "All letters uppercase during search", ""},
          {"-", "", ""},
          {"SearchSentencesMenuItem", "Search in sentences", ""},
          {"SearchParaMenuItem", "Search in paragraphs", ""},
          {"SearchRemedyMenuItem", "Search in whole remedy/fragment text", ""},
          {"-", "", ""},
          {"ShowHeaderMenuItem", "Show paragraph headers in search results", ""},
          {"-", "", ""},
          {"SortByRemedyMenuItem", "Sort search results by remedy names", ""},
          {"SorByAuthorMenuItem", "Sort search results by title names", ""},
          {"-", "", ""},
          {"SortAlphaMenuItem", "Sort search results alphabetically", ""},
          {"SortCountMenuItem", "Sort search results by count", ""},
          {"-", "", ""},
          {"CloseAllResultsMenuItem", "Close all search results pages", "Ctrl+Shift+M"},
          {"ClearSearchHistory", "Clear search history", "Ctrl+Shift+H"},
          {"ShowWordListMenuItem", "Show searchable words list...", "Ctrl+W"}}},
        {"SynonymsMenuItem",
         "Synonyms",
         {{"Level1SynonymMenuItem", "Level 1 - \"true\" synonyms", ""},
          {"Level2SynonymMenuItem", "Level 2 - part of/kind of relationships", ""},
          {"Level3SynonymMenuItem", "Level 3 - pathology", ""},
          {"Level4SynonymMenuItem", "Level 4 - related terms", ""},
          {"Level5SynonymMenuItem", "Level 5 - broadly related terms", ""},
          {"Level6SynonymMenuItem", "Level 6 - bottom-up relationships (specific to general)", ""},
          {"-", "", ""},
          {"ReloadSynonymsMenuItem", "Refresh synonyms", "Ctrl+R"},
          {"-", "", ""},
          {"GetSynonymnsFromWebMenuItem", "Download the latest synonyms file...", ""}}},
        {"HelpMenuItem",
         "&Help",
         {{"MainHelpMenuItem", "Help...", "F1"},
          {"TutorialMainMenuItem", "Tutorials", ""},
          {"-", "", ""},
          {"AboutMenuItem", "About application...", ""}}},
        {"TutorialMainMenuItem", "Tutorials", {{"TutorialBaseMenuItem", "Lexora Intro", ""}}},
    };
    return Cases;
}

struct TButtonCase {
    const char* Name;
    const char* Caption;  // empty for picture buttons
    const char* Hint;
};

const TButtonCase ButtonCases[] = {
    {"SortRemButton", "", "MM display by remedy"},
    {"SortLibButton", "", "MM display by title"},
    {"MMSearchButton", "", "Search text"},
    {"SearchMMButton", "", "Perform search"},
    {"AllUpperCaseButton", "TT", "All letters uppercase during search"},
    {"FirstUpperCaseButton", "Tt", "First letter uppercase during search"},
    {"MatchSentencesButton", "S", "Search in sentences"},
    {"SearchParaButton", "P", "Search in paragraphs"},
    {"SearchRemedyButton", "R", "Search in whole remedy/fragment text"},
    {"UseSynonyms1Button", "S1", "Level 1 - \"true\" synonyms"},
    {"UseSynonyms2Button", "S2", "Level 2 - part of/kind of relationships"},
    {"UseSynonyms3Button", "S3", "Level 3 - pathology"},
    {"UseSynonyms4Button", "S4", "Level 4 - related terms"},
    {"UseSynonyms5Button", "S5", "Level 5 - broadly related terms"},
    {"UseSynonyms6Button", "S6", "Level 6 - bottom-up relationships (specific to general)"},
    {"DispHeadingButton", "H", "Show paragraph headers in search results"},
    {"DCButton", "\u00f4", "Use diacritics during search"},
    {"SortSRByRemediesButton", "", "Sort search results by remedy names"},
    {"SortSRByAuthorssButton", "", "Sort search results by title names"},
    {"SortSRAlphaButton", "", "Sort search results alphabetically"},
    {"SortSRByCountButton", "", "Sort search results by count"},
    {"WListButton", "", "Show searchable words list"},
};

class MainWindowTexts : public TWindowFixture {
protected:
    void SetUp() override { Open(); }
};

}  // namespace

TEST_F(MainWindowTexts, MenusHoldTheirItemsInOrderWithCaptionsAndShortcuts)
{
    QStringList BarTitles;
    for (QAction* Action : Form->menuBar()->actions())
        BarTitles << Action->text();
    EXPECT_EQ(BarTitles, QStringList({"&File", "Se&arch", "Synonyms", "&Help"}));

    for (const TMenuCase& Case : MenuCases()) {
        SCOPED_TRACE(Case.MenuName);
        auto* Menu = Form->findChild<QMenu*>(QLatin1String(Case.MenuName));
        ASSERT_NE(Menu, nullptr);
        EXPECT_EQ(Menu->title(), QString::fromUtf8(Case.Title));
        const QList<QAction*> Actions = Menu->actions();
        ASSERT_EQ(Actions.size(), static_cast<qsizetype>(Case.Entries.size()));
        for (size_t i = 0; i < Case.Entries.size(); ++i) {
            const TMenuEntry& Entry = Case.Entries[i];
            QAction* Action = Actions[static_cast<qsizetype>(i)];
            SCOPED_TRACE(Entry.Name);
            if (QLatin1String(Entry.Name) == QLatin1String("-")) {
                EXPECT_TRUE(Action->isSeparator());
                continue;
            }
            const QString Name = Action->menu() ? Action->menu()->objectName() : Action->objectName();
            EXPECT_EQ(Name, QLatin1String(Entry.Name));
            EXPECT_EQ(Action->text(), QString::fromUtf8(Entry.Caption));
            EXPECT_EQ(Action->shortcut().toString(QKeySequence::PortableText), QLatin1String(Entry.Shortcut));
        }
    }
}

TEST_F(MainWindowTexts, ToolButtonsShowTheirCaptionsAndHints)
{
    for (const TButtonCase& Case : ButtonCases) {
        SCOPED_TRACE(Case.Name);
        auto* Button = Form->findChild<QAction*>(QLatin1String(Case.Name));
        ASSERT_NE(Button, nullptr);
        const QString Hint = QString::fromUtf8(Case.Hint);
        EXPECT_EQ(Button->toolTip(), Hint);
        EXPECT_EQ(Button->statusTip(), Hint);
        if (*Case.Caption)
            EXPECT_EQ(Button->text(), QString::fromUtf8(Case.Caption));
        else
            EXPECT_FALSE(Button->iconText().isEmpty());  // picture buttons still show something
    }
    EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->toolTip(), QStringLiteral("Enter search words here (Ctrl+K)"));
    EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->statusTip(), QStringLiteral("Enter search words here (Ctrl+K)"));
}

TEST_F(MainWindowTexts, ToolBarsPagesAndKeyboardActions)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lexora"));
    EXPECT_EQ(Control<QToolBar>(*Form, "MMAdvToolBar")->windowTitle(), QStringLiteral("Materia medica display options"));
    EXPECT_EQ(Control<QToolBar>(*Form, "SearchAdvToolBar")->windowTitle(), QStringLiteral("MM search options"));
    EXPECT_EQ(Control<QTabWidget>(*Form, "MMOfficePager")->tabText(0), QStringLiteral("Materia medica"));

    QStringList SearchBarOrder;
    for (QAction* Action : Control<QToolBar>(*Form, "SearchAdvToolBar")->actions())
        if (!Action->isSeparator())
            SearchBarOrder << (Action->objectName().isEmpty() ? QStringLiteral("MMSearchEdit") : Action->objectName());
    EXPECT_EQ(SearchBarOrder,
              QStringList({"MMSearchEdit", "SearchMMButton", "AllUpperCaseButton", "FirstUpperCaseButton",
                           "MatchSentencesButton", "SearchParaButton", "SearchRemedyButton", "UseSynonyms1Button",
                           "UseSynonyms2Button", "UseSynonyms3Button", "UseSynonyms4Button", "UseSynonyms5Button",
                           "UseSynonyms6Button", "DispHeadingButton", "DCButton", "SortSRByRemediesButton",
                           "SortSRByAuthorssButton", "SortSRAlphaButton", "SortSRByCountButton", "WListButton"}));

    EXPECT_TRUE(Form->actions().contains(Control<QAction>(*Form, "ExportSearchResultsAction")));
    EXPECT_TRUE(Form->actions().contains(Control<QAction>(*Form, "ImportMMAction")));
    EXPECT_EQ(Control<QAction>(*Form, "ExportSearchResultsAction")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
    EXPECT_EQ(Control<QAction>(*Form, "ImportMMAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
}

TEST_F(MainWindowTexts, SetInterfaceTextsReplacesDesignTexts)
{
    Control<QAction>(*Form, "SearchTextMenuItem")->setText(QStringLiteral("design text"));
    Control<QAction>(*Form, "DCButton")->setToolTip(QStringLiteral("design hint"));
    Control<QMenu>(*Form, "FileMenuItem")->setTitle(QStringLiteral("design"));
    Form->SetInterfaceTexts();
    EXPECT_EQ(Control<QAction>(*Form, "SearchTextMenuItem")->text(), QStringLiteral("Search text..."));
    EXPECT_EQ(Control<QAction>(*Form, "DCButton")->toolTip(), QStringLiteral("Use diacritics during search"));
    EXPECT_EQ(Control<QMenu>(*Form, "FileMenuItem")->title(), QStringLiteral("&File"));
}
