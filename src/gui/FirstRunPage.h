#pragma once
// The main window's text view when the installation has no package yet: it says so and offers
// "Add a package..." (the options dialog's add, through a hook the options code installs) and
// "Create the demo collection" (the demo generator, with a progress window). After either has
// added packages the window asks main() for a fresh start on the new installation.
#include <QObject>
#include <QString>
#include <functional>

class TMMBrowserForm;
class QUrl;

class TFirstRunPage : public QObject {
    Q_OBJECT
public:
    // Shows the page in AForm's text view and takes over its links.
    explicit TFirstRunPage(TMMBrowserForm& AForm);

    // Adds a package as the materia medica options dialog does; true when one was added.
    // Unset, the page does not offer "Add a package...".
    using TAddPackage = std::function<bool(TMMBrowserForm& AForm)>;
    static TAddPackage& AddPackageHook();

    // Set when the page has changed the installation and the window should start again.
    static bool RestartRequested();
    static void ClearRestart();

    // The page's HTML; AWithAdd shows the "Add a package..." link.
    static QString PageHtml(const QString& AFolder, bool AWithAdd);

    // Creates the demo collection in AFolder, which holds an installation without packages:
    // built beside it under a temporary name, then moved in, config.db3 last. AOnStep gets
    // each step's name. Raises EMMError; AFolder is unchanged when building fails.
    static void CreateDemoCollection(const QString& AFolder, const std::function<void(const QString&)>& AOnStep);

private:
    void LinkClicked(const QUrl& ATarget);
    void CreateDemo();
    void Restart();

    TMMBrowserForm& FForm;
};
