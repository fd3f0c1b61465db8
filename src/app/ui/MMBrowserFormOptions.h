#pragma once
// The main window's handlers of File > "Program settings...", File > "Materia Medica
// options..." and Synonyms > "Download the latest synonyms file...". Created by the main window once its menus exist; connects and enables them.
#include <QObject>

class TMMBrowserForm;

class TMMBrowserFormOptions : public QObject {
    Q_OBJECT
public:
    explicit TMMBrowserFormOptions(TMMBrowserForm& AForm);

    void ProgramOptionsMenuItemClick();
    void MMOptionsMenuItemClick();
    void GetSynonymnsFromWebMenuItemClick();

private:
    TMMBrowserForm& FForm;
};
