#pragma once
// The main window's handlers that bring packages in: File > "New package from files..."
// (build a package from the user's own texts, install and index it) and "Add a package..."
// of the first-run page (install a package file, asking for its passphrase when no key is
// known). Afterwards the window shows the new texts: its lists and tree are rebuilt, or, when
// the installation had no package before, FirstPackageInstalled() asks for a fresh start.
#include "packages/PackageBuilder.h"

#include <QObject>

class QAction;
class TMMBrowserForm;

class TMMBrowserFormPackages : public QObject {
    Q_OBJECT
public:
    explicit TMMBrowserFormPackages(TMMBrowserForm& AForm);

    // File > "New package from files...", which the main window places in its menu.
    QAction* NewPackageMenuItem() const { return FNewPackageMenuItem; }

    // The dialog, then BuildAndInstall; true when a package was installed.
    bool NewPackageFromFiles();
    // Builds ARequest into a new file of the application folder named after its title,
    // installs and indexes it, and shows the new texts. Errors are shown; false then.
    bool BuildAndInstall(TPackageBuildRequest ARequest);
    // The open dialog, then the file is installed with its key; true when one was added.
    bool AddPackageFromFile();

    // A free file name in AFolder for a package titled ATitle ("My Notes" -> "my-notes.db3").
    static QString PackageFileFor(const QString& AFolder, const QString& ATitle);

Q_SIGNALS:
    // The installation had no package and now has one: the window must start again on it.
    void FirstPackageInstalled();

private:
    void ShowNewPackages();

    TMMBrowserForm& FForm;
    QAction* FNewPackageMenuItem;
};
