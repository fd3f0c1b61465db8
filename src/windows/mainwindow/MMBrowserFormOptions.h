#pragma once
// The main window's handlers of File > "Program settings...", File > "Materia Medica
// options..." and Synonyms > "Download the latest synonyms file...", with their three menu
// items, which the main window places in its menus.
#include <QObject>

class QAction;
class TMMBrowserForm;

class TMMBrowserFormOptions : public QObject {
    Q_OBJECT
public:
    explicit TMMBrowserFormOptions(TMMBrowserForm& AForm);

    QAction* ProgramOptionsMenuItem() const { return FProgramOptionsMenuItem; }
    QAction* MMOptionsMenuItem() const { return FMMOptionsMenuItem; }
    QAction* GetSynonymnsFromWebMenuItem() const { return FGetSynonymnsFromWebMenuItem; }

    void ProgramOptionsMenuItemClick();
    void MMOptionsMenuItemClick();
    void GetSynonymnsFromWebMenuItemClick();

private:
    TMMBrowserForm& FForm;
    QAction* FProgramOptionsMenuItem;
    QAction* FMMOptionsMenuItem;
    QAction* FGetSynonymnsFromWebMenuItem;
};
