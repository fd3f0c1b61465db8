#pragma once
// The main window's string table: every caption and hint it shows, by object name. There
// is one table; the user interface is English.
#include <span>

// The application title, also the main window's caption.
inline constexpr const char* ApplicationTitle = "Lexora";

struct TInterfaceText {
    const char* Name;     // object name of the action, menu, tool bar, page or widget
    const char* Caption;  // shown text; empty for picture buttons and plain widgets
    const char* Hint;     // tooltip and status-bar text; empty when there is none
};

std::span<const TInterfaceText> MainWindowTexts();
