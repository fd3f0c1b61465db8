#pragma once
// The help pages of one language: the main page (mmbrowser.html) and the intro
// (mmexp1b/mmexp1b.html), UTF-8 HTML. CreateHelp writes the English pages into Help/ and each
// other language's into Help/<Folder>/, where the window looks first for its language.

struct TDemoHelpPages {
    const char* Folder;     // subfolder of Help/ ("de"); empty for the English pages in Help/
    const char* MainPage;
    const char* IntroPage;
};

extern const TDemoHelpPages GermanHelpPages;  // DemoHelpGerman.cpp
extern const TDemoHelpPages FrenchHelpPages;  // DemoHelpFrench.cpp
