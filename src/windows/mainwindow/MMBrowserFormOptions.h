#pragma once
// The main window's handlers of File > "Program settings...", File > "Materia Medica
// options..." and Synonyms > "Download the latest synonyms file...". Created by the main window once its menus exist; connects and enables them.
#include <QObject>

class QAction;
class TMMBrowserForm;

class TMMBrowserFormOptions : public QObject {
    Q_OBJECT
public:
    // The three menu items of the handlers.
    TMMBrowserFormOptions(TMMBrowserForm& AForm, QAction* AProgramOptionsMenuItem, QAction* AMMOptionsMenuItem,
                          QAction* AGetSynonymnsFromWebMenuItem);

    void ProgramOptionsMenuItemClick();
    void MMOptionsMenuItemClick();
    void GetSynonymnsFromWebMenuItemClick();

private:
    TMMBrowserForm& FForm;
    QAction* FGetSynonymnsFromWebMenuItem;
};
