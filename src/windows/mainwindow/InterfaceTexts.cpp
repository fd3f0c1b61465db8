/*
 * Holds the fixed table of names, captions and hints for the main window's menus and tool bars and
 * hands it out through MainWindowTexts. Nothing is translated here: QT_TRANSLATE_NOOP marks a
 * literal for Qt's translation tools and leaves it as it is, so the table can be built at compile
 * time, before any translation is loaded. The English text is also the key under which a
 * translation is found, so a changed wording needs its translations updated as well.
 */
#include "windows/mainwindow/InterfaceTexts.h"

#include <QCoreApplication>

namespace {

// Captions and hints are marked for translation in the context InterfaceTextsContext and
// translated where they are shown (TMMBrowserForm::SetInterfaceTexts). The one- and two-letter
// captions of the search tool bar's buttons are symbols and stay as they are.

// The synonym level captions, shared by the menu items and the level buttons' hints.
constexpr const char* Level1Text = QT_TRANSLATE_NOOP("TInterfaceTexts", "Level 1 - \"true\" synonyms");
// These constants let one marked text serve two rows of the table, the menu item and the button of
// the same level. A new wording therefore changes both places at once. The table copies the
// pointers, which stay valid because string literals live for the whole run.
constexpr const char* Level2Text = QT_TRANSLATE_NOOP("TInterfaceTexts", "Level 2 - part of/kind of relationships");
constexpr const char* Level3Text = QT_TRANSLATE_NOOP("TInterfaceTexts", "Level 3 - pathology");
// The macro takes the context as a literal each time, because the translation tools read the
// source text and do not evaluate constants.
constexpr const char* Level4Text = QT_TRANSLATE_NOOP("TInterfaceTexts", "Level 4 - related terms");
constexpr const char* Level5Text = QT_TRANSLATE_NOOP("TInterfaceTexts", "Level 5 - broadly related terms");
// The digit in the text is the level's number in the rows below: Level6Text belongs to
// Level6SynonymMenuItem and UseSynonyms6Button. When levels are reordered, the text and both rows
// have to change together.
constexpr const char* Level6Text =
    QT_TRANSLATE_NOOP("TInterfaceTexts", "Level 6 - bottom-up relationships (specific to general)");

// The first string identifies the row and is not marked for translation, so its spelling is a key
// and not a text to correct. An ampersand marks the access letter of a menu: "Se&arch" uses A and
// leaves S to "&Synonyms", so the four menu titles have the distinct letters F, A, S and H. Equal
// texts in this context share one translation, as "Search in sentences" does for menu item and
// button, while a text that differs by "..." needs its own. Comments that begin with a colon are
// passed on to the translators with the string that follows.
constexpr TInterfaceText Texts[] = {
    // Tool bars and the first page.
    {"MMAdvToolBar", QT_TRANSLATE_NOOP("TInterfaceTexts", "Materia medica display options"), ""},
    {"SearchAdvToolBar", QT_TRANSLATE_NOOP("TInterfaceTexts", "MM search options"), ""},
    {"MMPage", QT_TRANSLATE_NOOP("TInterfaceTexts", "Materia medica"), ""},

    // File menu.
    {"FileMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "&File"), ""},
    {"DisplayMMRemediesMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "MM display by remedy"), ""},
    {"DisplayMMAuthorsMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "MM display by title"), ""},
    //: finds a word in the text shown on the right (not a search of the books)
    {"SearchTextMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Search text..."), ""},
    {"OpenMMSearchMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Open MM search results..."), ""},
    {"SaveMMSearchMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Save MM search results..."), ""},
    {"SaveSingleMMSearchMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Save current MM search result..."), ""},
    {"NewPackageMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "New package from files..."), ""},
    {"MMOptionsMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Materia Medica options..."), ""},
    {"ProgramOptionsMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Program settings..."), ""},
    {"ExitMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "E&xit"), ""},

    // Search menu.
    {"SearchSettingsMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Se&arch"), ""},
    {"UseDiacriticsMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Use diacritics during search"), ""},
    {"FirstUpperCaseMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "First letter uppercase during search"), ""},
    {"AllUpperCaseMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "All letters uppercase during search"), ""},
    {"SearchSentencesMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Search in sentences"), ""},
    {"SearchParaMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Search in paragraphs"), ""},
    {"SearchRemedyMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Search in whole remedy/fragment text"), ""},
    {"ShowHeaderMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Show paragraph headers in search results"), ""},
    {"SortByRemedyMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Sort search results by remedy names"), ""},
    {"SorByAuthorMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Sort search results by title names"), ""},
    {"SortAlphaMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Sort search results alphabetically"), ""},
    {"SortCountMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Sort search results by count"), ""},
    {"CloseAllResultsMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Close all search results pages"), ""},
    {"ClearSearchHistory", QT_TRANSLATE_NOOP("TInterfaceTexts", "Clear search history"), ""},
    {"ShowWordListMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Show searchable words list..."), ""},

    // Synonyms menu.
    {"SynonymsMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "&Synonyms"), ""},
    {"Level1SynonymMenuItem", Level1Text, ""},
    {"Level2SynonymMenuItem", Level2Text, ""},
    {"Level3SynonymMenuItem", Level3Text, ""},
    {"Level4SynonymMenuItem", Level4Text, ""},
    {"Level5SynonymMenuItem", Level5Text, ""},
    {"Level6SynonymMenuItem", Level6Text, ""},
    {"ReloadSynonymsMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Refresh synonyms"), ""},
    {"GetSynonymnsFromWebMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Download the latest synonyms file..."), ""},

    // Help menu.
    {"HelpMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "&Help"), ""},
    {"MainHelpMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Help..."), ""},
    {"TutorialMainMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Tutorials"), ""},
    //: the introductory tutorial page
    {"TutorialBaseMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "Lexora Intro"), ""},
    {"AboutMenuItem", QT_TRANSLATE_NOOP("TInterfaceTexts", "About application..."), ""},

    // Display tool bar.
    {"SortRemButton", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "MM display by remedy")},
    {"SortLibButton", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "MM display by title")},
    //: tool button: finds a word in the text shown on the right (not a search of the books)
    {"MMSearchButton", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "Search text")},

    // Search tool bar.
    //: keep the key name Ctrl+K as it is
    {"MMSearchEdit", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "Enter search words here (Ctrl+K)")},
    {"SearchMMButton", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "Perform search")},
    {"AllUpperCaseButton", "TT", QT_TRANSLATE_NOOP("TInterfaceTexts", "All letters uppercase during search")},
    {"FirstUpperCaseButton", "Tt", QT_TRANSLATE_NOOP("TInterfaceTexts", "First letter uppercase during search")},
    {"MatchSentencesButton", "S", QT_TRANSLATE_NOOP("TInterfaceTexts", "Search in sentences")},
    {"SearchParaButton", "P", QT_TRANSLATE_NOOP("TInterfaceTexts", "Search in paragraphs")},
    {"SearchRemedyButton", "R", QT_TRANSLATE_NOOP("TInterfaceTexts", "Search in whole remedy/fragment text")},
    {"UseSynonyms1Button", "S1", Level1Text},
    {"UseSynonyms2Button", "S2", Level2Text},
    {"UseSynonyms3Button", "S3", Level3Text},
    {"UseSynonyms4Button", "S4", Level4Text},
    {"UseSynonyms5Button", "S5", Level5Text},
    {"UseSynonyms6Button", "S6", Level6Text},
    {"DispHeadingButton", "H", QT_TRANSLATE_NOOP("TInterfaceTexts", "Show paragraph headers in search results")},
    {"DCButton", "\u00f4", QT_TRANSLATE_NOOP("TInterfaceTexts", "Use diacritics during search")},
    {"SortSRByRemediesButton", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "Sort search results by remedy names")},
    {"SortSRByAuthorssButton", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "Sort search results by title names")},
    {"SortSRAlphaButton", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "Sort search results alphabetically")},
    {"SortSRByCountButton", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "Sort search results by count")},
    {"WListButton", "", QT_TRANSLATE_NOOP("TInterfaceTexts", "Show searchable words list")},
};

}  // namespace

// Gives a read-only view of the whole table in the order written above. The array is private to
// this source file, so other code reaches it through this function. The texts are still the
// English ones, and the caller has to translate them in the same context before showing them.
std::span<const TInterfaceText> MainWindowTexts()
{
    // The array converts to a span that takes its length from the array type, so a new row is
    // included without a count to maintain. Nothing is copied, and the view stays valid for the
    // whole run because the array is static.
    return Texts;
}
