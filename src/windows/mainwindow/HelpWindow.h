#pragma once
// Help pages: the desktop's browser when one is registered, else the program's own help
// window (a QTextBrowser that follows the pages' local links).
#include <QString>

class QWidget;

// Opens the local HTML file AFileName; a missing file is shown as an error box naming it.
void OpenHelpPage(QWidget* AParent, const QString& AFileName);

// The program's own help window on AFileName (one window, reused).
void ShowHelpWindow(QWidget* AParent, const QString& AFileName);
