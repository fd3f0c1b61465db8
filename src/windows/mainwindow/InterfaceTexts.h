#pragma once
// The main window's string table: every caption and hint it shows, by object name. The
// table holds the English source texts; they are shown translated in the context
// InterfaceTextsContext (the symbol captions of the search buttons have no translation).
#include <span>

// The application title, also the main window's caption.
inline constexpr const char* ApplicationTitle = "Lexora";

// The translation context of the table's texts.
inline constexpr const char* InterfaceTextsContext = "TInterfaceTexts";

struct TInterfaceText {
    const char* Name;     // object name of the action, menu, tool bar, page or widget
    const char* Caption;  // shown text; empty for picture buttons and plain widgets
    const char* Hint;     // tooltip and status-bar text; empty when there is none
};

std::span<const TInterfaceText> MainWindowTexts();
