#include "windows/mainwindow/InterfaceTexts.h"

namespace {

// The synonym level captions, shared by the menu items and the level buttons' hints.
constexpr const char* Level1Text = "Level 1 - \"true\" synonyms";
constexpr const char* Level2Text = "Level 2 - part of/kind of relationships";
constexpr const char* Level3Text = "Level 3 - pathology";
constexpr const char* Level4Text = "Level 4 - related terms";
constexpr const char* Level5Text = "Level 5 - broadly related terms";
constexpr const char* Level6Text = "Level 6 - bottom-up relationships (specific to general)";

constexpr TInterfaceText Texts[] = {
    // Tool bars and the first page.
    {"MMAdvToolBar", "Materia medica display options", ""},
    {"SearchAdvToolBar", "MM search options", ""},
    {"MMPage", "Materia medica", ""},

    // File menu.
    {"FileMenuItem", "&File", ""},
    {"DisplayMMRemediesMenuItem", "MM display by remedy", ""},
    {"DisplayMMAuthorsMenuItem", "MM display by title", ""},
    {"SearchTextMenuItem", "Search text...", ""},
    {"OpenMMSearchMenuItem", "Open MM search results...", ""},
    {"SaveMMSearchMenuItem", "Save MM search results...", ""},
    {"SaveSingleMMSearchMenuItem", "Save current MM search result...", ""},
    {"NewPackageMenuItem", "New package from files...", ""},
    {"MMOptionsMenuItem", "Materia Medica options...", ""},
    {"ProgramOptionsMenuItem", "Program settings...", ""},
    {"ExitMenuItem", "E&xit", ""},

    // Search menu.
    {"SearchSettingsMenuItem", "Se&arch", ""},
    {"UseDiacriticsMenuItem", "Use diacritics during search", ""},
    {"FirstUpperCaseMenuItem", "First letter uppercase during search", ""},
    {"AllUpperCaseMenuItem", "All letters uppercase during search", ""},
    {"SearchSentencesMenuItem", "Search in sentences", ""},
    {"SearchParaMenuItem", "Search in paragraphs", ""},
    {"SearchRemedyMenuItem", "Search in whole remedy/fragment text", ""},
    {"ShowHeaderMenuItem", "Show paragraph headers in search results", ""},
    {"SortByRemedyMenuItem", "Sort search results by remedy names", ""},
    {"SorByAuthorMenuItem", "Sort search results by title names", ""},
    {"SortAlphaMenuItem", "Sort search results alphabetically", ""},
    {"SortCountMenuItem", "Sort search results by count", ""},
    {"CloseAllResultsMenuItem", "Close all search results pages", ""},
    {"ClearSearchHistory", "Clear search history", ""},
    {"ShowWordListMenuItem", "Show searchable words list...", ""},

    // Synonyms menu.
    {"SynonymsMenuItem", "&Synonyms", ""},
    {"Level1SynonymMenuItem", Level1Text, ""},
    {"Level2SynonymMenuItem", Level2Text, ""},
    {"Level3SynonymMenuItem", Level3Text, ""},
    {"Level4SynonymMenuItem", Level4Text, ""},
    {"Level5SynonymMenuItem", Level5Text, ""},
    {"Level6SynonymMenuItem", Level6Text, ""},
    {"ReloadSynonymsMenuItem", "Refresh synonyms", ""},
    {"GetSynonymnsFromWebMenuItem", "Download the latest synonyms file...", ""},

    // Help menu.
    {"HelpMenuItem", "&Help", ""},
    {"MainHelpMenuItem", "Help...", ""},
    {"TutorialMainMenuItem", "Tutorials", ""},
    {"TutorialBaseMenuItem", "Lexora Intro", ""},
    {"AboutMenuItem", "About application...", ""},

    // Display tool bar.
    {"SortRemButton", "", "MM display by remedy"},
    {"SortLibButton", "", "MM display by title"},
    {"MMSearchButton", "", "Search text"},

    // Search tool bar.
    {"MMSearchEdit", "", "Enter search words here (Ctrl+K)"},
    {"SearchMMButton", "", "Perform search"},
    {"AllUpperCaseButton", "TT", "All letters uppercase during search"},
    {"FirstUpperCaseButton", "Tt", "First letter uppercase during search"},
    {"MatchSentencesButton", "S", "Search in sentences"},
    {"SearchParaButton", "P", "Search in paragraphs"},
    {"SearchRemedyButton", "R", "Search in whole remedy/fragment text"},
    {"UseSynonyms1Button", "S1", Level1Text},
    {"UseSynonyms2Button", "S2", Level2Text},
    {"UseSynonyms3Button", "S3", Level3Text},
    {"UseSynonyms4Button", "S4", Level4Text},
    {"UseSynonyms5Button", "S5", Level5Text},
    {"UseSynonyms6Button", "S6", Level6Text},
    {"DispHeadingButton", "H", "Show paragraph headers in search results"},
    {"DCButton", "\u00f4", "Use diacritics during search"},
    {"SortSRByRemediesButton", "", "Sort search results by remedy names"},
    {"SortSRByAuthorssButton", "", "Sort search results by title names"},
    {"SortSRAlphaButton", "", "Sort search results alphabetically"},
    {"SortSRByCountButton", "", "Sort search results by count"},
    {"WListButton", "", "Show searchable words list"},
};

}  // namespace

std::span<const TInterfaceText> MainWindowTexts()
{
    return Texts;
}
