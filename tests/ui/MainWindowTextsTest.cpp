// Every menu, menu item, shortcut, tool bar caption and tool button hint of the main window.
#include "WindowFixture.h"

#include <QAction>
#include <QComboBox>
#include <QHash>
#include <QMenu>
#include <QMenuBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>
#include <QTranslator>
#include <functional>
#include <vector>

namespace {

// A menu as a user reads it: one line per item in order, "-" for a separator, the shortcut
// after a tab, a submenu's title with its items indented under it.
void AddMenuLines(const QMenu& AMenu, const QString& AIndent, QStringList& ALines)
{
    // Lines are appended to ALines, so what the caller put there stays in front. A submenu follows
    // its own title because the function calls itself with two more spaces of indent: "Tutorials"
    // stands at two spaces in the File-level lists, its item "Lexora Intro" at four.
    for (QAction* Action : AMenu.actions()) {
        // A separator is an action too. It is dealt with first, or it would be listed by its text
        // and shortcut like an ordinary item.
        if (Action->isSeparator()) {
            ALines << AIndent + QStringLiteral("-");
            continue;
        }
        QString Line = AIndent + Action->text();
        // PortableText spells the keys the same way in every interface language, so an expected
        // "Ctrl+F" holds wherever the test runs. An item without a shortcut gives an empty string
        // and gets no tab.
        const QString Shortcut = Action->shortcut().toString(QKeySequence::PortableText);
        if (!Shortcut.isEmpty())
            Line += QLatin1Char('\t') + Shortcut;
        ALines << Line;
        if (Action->menu())
            AddMenuLines(*Action->menu(), AIndent + QStringLiteral("  "), ALines);
    }
}

// A tool bar as a user reads it: per control its caption ("[picture]" for a picture button,
// "[box]" for the search box, other controls by name), then its hint; the status bar hint must
// be the same text.
QStringList ToolBarLines(const QToolBar& ABar)
{
    // The checks in the loop are EXPECT and not ASSERT: a function that returns a value cannot use
    // ASSERT, and this way the full list still reaches the caller's comparison after a failed
    // hint.
    QStringList Lines;
    for (QAction* Action : ABar.actions()) {
        if (Action->isSeparator())
            continue;
        QString Caption;
        QString Hint;
        // For a plain action this is the tool button the bar made for it; for a control put into
        // the bar it is that control. A null result is tolerated: both widget tests below let it
        // through to the action's own texts.
        QWidget* Widget = ABar.widgetForAction(Action);
        // The search box may sit in a panel of its own (with the live count under it).
        QComboBox* Box = qobject_cast<QComboBox*>(Widget);
        // The search goes through all children, so a panel that holds a combo box anywhere counts
        // as the search box. This must come before the test for other controls, or such a panel
        // would be listed under its object name.
        if (!Box && Widget)
            Box = Widget->findChild<QComboBox*>();
        if (Box) {
            Caption = QStringLiteral("[box]");
            Hint = Box->toolTip();
            EXPECT_EQ(Box->statusTip(), Hint);
        } else if (Widget && !qobject_cast<QToolButton*>(Widget)) {
            Caption = QLatin1Char('[') + Widget->objectName() + QLatin1Char(']');  // other controls by name
            Hint = Widget->toolTip();
        } else {
            // The icon alone decides: a button with a picture is listed as "[picture]" even if it
            // has a text as well, so "TT" or "S1" in an expected list also says that the button
            // has no icon.
            Caption = Action->icon().isNull() ? Action->text() : QStringLiteral("[picture]");
            Hint = Action->toolTip();
            // QAction makes up a tool tip from its text when none was set, but leaves the status
            // tip empty. Comparing the two therefore also finds an action whose hints were never
            // filled in.
            EXPECT_EQ(Action->statusTip(), Hint) << Hint.toStdString();
            if (!Action->icon().isNull()) {
                EXPECT_FALSE(Action->iconText().isEmpty()) << Hint.toStdString();  // picture buttons still show something
            }
        }
        // The bar between caption and hint is written even when the hint is empty, so a control
        // without a hint reads "[ZoomEdit] | " with a blank at the end.
        Lines << Caption + QStringLiteral(" | ") + Hint;
    }
    return Lines;
}

// A catalogue as a translation file holds it: translations by context and English source;
// a text it lacks stays English.
class TCatalogue : public QTranslator {
public:
    // FTexts is filled before the constructor body runs, so the translator can already answer when
    // installTranslator tells the application about the language change.
    explicit TCatalogue(QHash<QPair<QString, QString>, QString> ATexts) : FTexts(std::move(ATexts))
    {
        QCoreApplication::installTranslator(this);
    }
    // Removal happens in the destructor body, while FTexts still exists; a lookup set off by the
    // language change never meets a destroyed table.
    ~TCatalogue() override { QCoreApplication::removeTranslator(this); }
    // No translation file is loaded into the base class, so it would report itself empty, and
    // installTranslator does not treat an empty translator as a success.
    bool isEmpty() const override { return false; }
    // The disambiguation and the plural count are ignored, so two texts with the same context and
    // source cannot be told apart here.
    QString translate(const char* AContext, const char* ASource, const char*, int) const override
    {
        // A missing key gives a null QString, which Qt takes as "not found": it then asks the next
        // translator and at last falls back to the source text. This is how "Perform search" stays
        // English below.
        return FTexts.value({QString::fromUtf8(AContext), QString::fromUtf8(ASource)});
    }

private:
    // The key is the pair of context and English source. "&File" is translated only when it is
    // asked for under the context "TInterfaceTexts".
    QHash<QPair<QString, QString>, QString> FTexts;
};

// GoogleTest makes a new fixture object for each test and runs SetUp before the body, so Form is
// ready in the first line of a test, and each test opens its own window.
class MainWindowTexts : public TWindowFixture {
protected:
    void SetUp() override { Open(); }
};

}  // namespace

// The whole menu bar is compared as one list, so an item that is added, dropped, moved or given
// another shortcut fails the test. The ampersands are part of the expected texts, since text()
// returns the mnemonic marks unchanged.
TEST_F(MainWindowTexts, MenusHoldTheirItemsInOrderWithCaptionsAndShortcuts)
{
    QStringList Lines;
    for (QAction* Action : Form->menuBar()->actions()) {
        Lines << Action->text();
        // The next line dereferences the menu, so an entry of the menu bar without one has to end
        // the test here.
        ASSERT_NE(Action->menu(), nullptr);
        AddMenuLines(*Action->menu(), QStringLiteral("  "), Lines);
    }
    EXPECT_EQ(Lines, QStringList({
                         "&File",
                         "  MM display by remedy",
                         "  MM display by title",
                         "  -",
                         "  Search text...\tCtrl+F",
                         "  -",
                         "  Open MM search results...\tCtrl+O",
                         "  Save MM search results...\tCtrl+S",
                         "  Save current MM search result...",
                         "  -",
                         "  New package from files...",
                         "  Materia Medica options...",
                         "  Program settings...",
                         "  -",
                         "  E&xit\tCtrl+Q",
                         "&View",
                         "  Compare this remedy across books",
                         "  Compare remedies section by section...",
                         "  -",
                         "  Symptom-by-remedy table of the open pages",
                         "Se&arch",
                         "  Use diacritics during search",
                         "  -",
                         "  First letter uppercase during search",
                         "  All letters uppercase during search",
                         "  -",
                         "  Search in sentences",
                         "  Search in paragraphs",
                         "  Search in whole remedy/fragment text",
                         "  -",
                         "  Show paragraph headers in search results",
                         "  -",
                         "  Sort search results by remedy names",
                         "  Sort search results by title names",
                         "  -",
                         "  Sort search results alphabetically",
                         "  Sort search results by count",
                         "  -",
                         "  Close all search results pages\tCtrl+Shift+M",
                         "  Clear search history\tCtrl+Shift+H",
                         "  Show searchable words list...\tCtrl+W",
                         "&Synonyms",
                         "  Level 1 - \"true\" synonyms",
                         "  Level 2 - part of/kind of relationships",
                         "  Level 3 - pathology",
                         "  Level 4 - related terms",
                         "  Level 5 - broadly related terms",
                         "  Level 6 - bottom-up relationships (specific to general)",
                         "  -",
                         "  Refresh synonyms\tCtrl+R",
                         "  -",
                         "  Download the latest synonyms file...",
                         "&Help",
                         "  Help...\tF1",
                         "  Tutorials",
                         "    Lexora Intro",
                         "  -",
                         "  About application...",
                     }));
}

TEST_F(MainWindowTexts, ToolButtonsShowTheirCaptionsAndHints)
{
    // The two zoom controls are neither combo boxes nor tool buttons, so they are listed by object
    // name, with an empty hint.
    EXPECT_EQ(ToolBarLines(*Control<QToolBar>(*Form, "MMAdvToolBar")), QStringList({
                                                                             "[picture] | MM display by remedy",
                                                                             "[picture] | MM display by title",
                                                                             "[ZoomEdit] | ",
                                                                             "[ZoomUpDown] | ",
                                                                             "[picture] | Search text",
                                                                         }));
    // The order counts as much as the texts. The synonym and "Use diacritics" hints repeat the
    // captions of the matching menu items, so a change of wording has to be made in both expected
    // lists.
    EXPECT_EQ(ToolBarLines(*Control<QToolBar>(*Form, "SearchAdvToolBar")),
              QStringList({
                  "[box] | Enter search words here (Ctrl+K)",
                  "[picture] | Perform search",
                  "TT | All letters uppercase during search",
                  "Tt | First letter uppercase during search",
                  "S | Search in sentences",
                  "P | Search in paragraphs",
                  "R | Search in whole remedy/fragment text",
                  "S1 | Level 1 - \"true\" synonyms",
                  "S2 | Level 2 - part of/kind of relationships",
                  "S3 | Level 3 - pathology",
                  "S4 | Level 4 - related terms",
                  "S5 | Level 5 - broadly related terms",
                  "S6 | Level 6 - bottom-up relationships (specific to general)",
                  "H | Show paragraph headers in search results",
                  "\u00f4 | Use diacritics during search",
                  "[picture] | Sort search results by remedy names",
                  "[picture] | Sort search results by title names",
                  "[picture] | Sort search results alphabetically",
                  "[picture] | Sort search results by count",
                  "[picture] | Show searchable words list",
              }));
}

// Covers what the two line lists leave out: window, tool bar and page titles, the object names
// behind the search buttons, and the actions that are reached by keyboard alone.
TEST_F(MainWindowTexts, ToolBarsPagesAndKeyboardActions)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Lexora"));
    EXPECT_EQ(Control<QToolBar>(*Form, "MMAdvToolBar")->windowTitle(), QStringLiteral("Materia medica display options"));
    EXPECT_EQ(Control<QToolBar>(*Form, "SearchAdvToolBar")->windowTitle(), QStringLiteral("MM search options"));
    EXPECT_EQ(Control<QTabWidget>(*Form, "MMOfficePager")->tabText(0), QStringLiteral("Materia medica"));

    QStringList SearchBarOrder;
    // The action that carries the search box has no object name, so a fixed name stands in for it.
    // Any other unnamed action would get the same name, but the expected list holds "MMSearchEdit"
    // once, so a second one makes the lists differ.
    for (QAction* Action : Control<QToolBar>(*Form, "SearchAdvToolBar")->actions())
        if (!Action->isSeparator())
            SearchBarOrder << (Action->objectName().isEmpty() ? QStringLiteral("MMSearchEdit") : Action->objectName());
    // Read side by side with the captions of the previous test, this ties each caption to its
    // action: the third entry is "TT" there and AllUpperCaseButton here. Both lists have 20
    // entries and must be changed together.
    EXPECT_EQ(SearchBarOrder,
              QStringList({"MMSearchEdit", "SearchMMButton", "AllUpperCaseButton", "FirstUpperCaseButton",
                           "MatchSentencesButton", "SearchParaButton", "SearchRemedyButton", "UseSynonyms1Button",
                           "UseSynonyms2Button", "UseSynonyms3Button", "UseSynonyms4Button", "UseSynonyms5Button",
                           "UseSynonyms6Button", "DispHeadingButton", "DCButton", "SortSRByRemediesButton",
                           "SortSRByAuthorssButton", "SortSRAlphaButton", "SortSRByCountButton", "WListButton"}));

    // These two actions appear in neither the menus nor the tool bars listed above. Qt heeds an
    // action's shortcut only if the action belongs to a widget, so without their place among the
    // form's own actions the keys would do nothing.
    EXPECT_TRUE(Form->actions().contains(Control<QAction>(*Form, "ExportSearchResultsAction")));
    EXPECT_TRUE(Form->actions().contains(Control<QAction>(*Form, "ImportMMAction")));
    EXPECT_EQ(Control<QAction>(*Form, "ExportSearchResultsAction")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_E));
    EXPECT_EQ(Control<QAction>(*Form, "ImportMMAction")->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I));
}

// Overwrites one text of each of three kinds, an item caption, a hint and a menu title, and
// expects a further call of SetInterfaceTexts to put the proper ones back. The call must therefore
// set texts that are already filled, not just empty ones.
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

// The table's texts are shown through the installed catalogue on every kind of control
// (menu, menu item, tool button, tool bar, page, search box); the symbol captions of the search
// buttons stay as they are while their hints are translated, and a text the catalogue lacks
// stays English. Without the catalogue the English texts come back.
TEST_F(MainWindowTexts, TableTextsAreShownInTheInstalledLanguage)
{
    // The helpers read the control at the moment they are called and keep no text. The same case
    // list can therefore be checked twice, once with the catalogue and once without.
    const auto Text = [this](const char* AName) { return Control<QAction>(*Form, AName)->text(); };
    const auto Hint = [this](const char* AName) {
        QAction* Action = Control<QAction>(*Form, AName);
        // Checked on each reading, so the status bar hint has to follow the tool tip into French
        // and back again.
        EXPECT_EQ(Action->statusTip(), Action->toolTip()) << AName;
        return Action->toolTip();
    };
    const auto Title = [this](const char* AName) { return Control<QMenu>(*Form, AName)->title(); };
    const auto BarTitle = [this](const char* AName) { return Control<QToolBar>(*Form, AName)->windowTitle(); };
    const auto WidgetHint = [this](const char* AName) { return Control<QWidget>(*Form, AName)->toolTip(); };
    const auto PageCaption = [this] { return Control<QTabWidget>(*Form, "MMOfficePager")->tabText(0); };
    // Shown fetches the present text; French is what it must be while the catalogue is installed,
    // which for untranslated texts equals English.
    struct TCase {
        std::function<QString()> Shown;
        QString English;
        QString French;
    };
    const std::vector<TCase> Cases = {
        {[&] { return Title("FileMenuItem"); }, "&File", "&Fichier"},
        {[&] { return Text("SearchTextMenuItem"); }, "Search text...", "Rechercher dans le texte..."},
        {[&] { return Text("Level1SynonymMenuItem"); }, "Level 1 - \"true\" synonyms", "Niveau 1 - synonymes vrais"},
        {[&] { return Text("UseSynonyms1Button"); }, "S1", "S1"},
        {[&] { return Hint("UseSynonyms1Button"); }, "Level 1 - \"true\" synonyms", "Niveau 1 - synonymes vrais"},
        {[&] { return Text("DCButton"); }, "\u00f4", "\u00f4"},
        {[&] { return Hint("DCButton"); }, "Use diacritics during search", "Tenir compte des diacritiques"},
        {[&] { return Text("SortRemButton"); }, "MM display by remedy", "Afficher la MM par rem\u00e8de"},
        {[&] { return Hint("SortRemButton"); }, "MM display by remedy", "Afficher la MM par rem\u00e8de"},
        {[&] { return Hint("SearchMMButton"); }, "Perform search", "Perform search"},
        {[&] { return BarTitle("SearchAdvToolBar"); }, "MM search options", "Options de recherche MM"},
        {PageCaption, "Materia medica", "Mati\u00e8re m\u00e9dicale"},
        {[&] { return WidgetHint("MMSearchEdit"); }, "Enter search words here (Ctrl+K)",
         "Mots \u00e0 rechercher (Ctrl+K)"},
    };
    {
        // The braces around this part set the catalogue's lifetime: it is installed here and
        // removed at the closing brace, before the English check starts.
        TCatalogue French({
            {{"TInterfaceTexts", "&File"}, "&Fichier"},
            {{"TInterfaceTexts", "Search text..."}, "Rechercher dans le texte..."},
            {{"TInterfaceTexts", "Level 1 - \"true\" synonyms"}, "Niveau 1 - synonymes vrais"},
            {{"TInterfaceTexts", "Use diacritics during search"}, "Tenir compte des diacritiques"},
            {{"TInterfaceTexts", "MM display by remedy"}, "Afficher la MM par rem\u00e8de"},
            {{"TInterfaceTexts", "MM search options"}, "Options de recherche MM"},
            {{"TInterfaceTexts", "Materia medica"}, "Mati\u00e8re m\u00e9dicale"},
            {{"TInterfaceTexts", "Enter search words here (Ctrl+K)"}, "Mots \u00e0 rechercher (Ctrl+K)"},
        });
        // Called explicitly, so the result does not hang on whether the window reacts to the
        // language change by itself.
        Form->SetInterfaceTexts();
        for (const TCase& Case : Cases)
            EXPECT_EQ(Case.Shown(), Case.French) << Case.English.toStdString();
    }
    // The catalogue is gone now. English can come back only if each text is looked up again from
    // its English source; translating what is on display would leave "&Fichier" standing, as no
    // entry leads back from it.
    Form->SetInterfaceTexts();
    for (const TCase& Case : Cases)
        EXPECT_EQ(Case.Shown(), Case.English) << Case.French.toStdString();
}
