#pragma once
// The main window's word list window and text maintenance tools: ShowWordList (menu item
// ShowWordListMenuItem, tool button WListButton), the HTML import (ImportMMAction,
// Ctrl+Alt+I) and, for maintenance only, a Tools menu that is never shown whose actions
// keep their shortcuts: import, reprocessing of one library's texts (Ctrl+Alt+R) and the
// misspellings report (Ctrl+Alt+W). The tools build and own their actions; the main window
// places the button and the menu item.
#include <QObject>

class QAction;
class QComboBox;
class QMenu;
class TMainWindowPort;
class TWordListForm;

class TTextToolActions : public QObject {
    Q_OBJECT
public:
    // ASearchBox: where the word list window puts a chosen term.
    TTextToolActions(TMainWindowPort& AWindow, QComboBox& ASearchBox);

    QAction* WListButton() const { return FWListButton; }
    QAction* ShowWordListMenuItem() const { return FShowWordListMenuItem; }

    // Loads the word list and the synonyms when needed, creates the window on first use
    // (centred on the main window) and shows it.
    void ShowWordList();
    // Rebuilds the window's terms when the window exists (after the package options or the
    // synonyms changed).
    void FillWordTree();
    // Null until first shown; then it lives as long as the main window.
    TWordListForm* WordListForm() const { return FWordListForm; }

    // The import and the reprocessing ask first ("Start remedies import?", "Process MM
    // texts?"); the reprocessing then asks for the library (158 offered).
    void ImportMMActionExecute();
    void ReprocessMMtexts1Click();
    void WriteMisspellingsClick();

    QMenu* NastrojeMenuItem = nullptr;  // never shown
    QAction* ImportremediesfromHTML1 = nullptr;
    QAction* ReprocessMMtexts1 = nullptr;
    QAction* WriteMisspellingsAction = nullptr;

private:
    TMainWindowPort& FWindow;
    QComboBox& FSearchBox;
    QAction* FWListButton = nullptr;
    QAction* FShowWordListMenuItem = nullptr;
    QAction* FImportMMAction = nullptr;  // Ctrl+Alt+I, a window action without a menu item
    TWordListForm* FWordListForm = nullptr;
};
