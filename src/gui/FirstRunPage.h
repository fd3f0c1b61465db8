#pragma once
// The main window's text view when the installation has no package yet: it says so and offers
// "New package from your own files..." (build one from HTML, Markdown or text files),
// "Add a package..." (a package file, with its passphrase) and "Create the demo collection"
// (the demo generator, with a progress window). Once the installation has a package (also
// through the materia medica options) the window asks main() for a fresh start on it.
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

    // Set when the page has changed the installation and the window should start again.
    static bool RestartRequested();
    static void ClearRestart();

    // The page's HTML.
    static QString PageHtml(const QString& AFolder);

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
