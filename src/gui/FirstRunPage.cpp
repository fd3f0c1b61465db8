/*
 * Fills the main window's text view with a page of three links and carries out the one clicked.
 * Two links go to the form's package actions; the third builds a demo collection on a worker
 * thread while the event loop keeps turning. A finished demo and the FirstPackageInstalled signal
 * both end in Restart(), which sets a process-wide flag and closes the form, so that the loop in
 * main can build engine and window anew. CreateDemoCollection() works on folders and touches no
 * widget, which lets it run off the GUI thread.
 */
#include "gui/FirstRunPage.h"

#include "DemoInstallation.h"
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/mainwindow/MMBrowserFormPackages.h"
#include "windows/textviews/MMTextView.h"
#include "core/ConfigStore.h"
#include "core/Errors.h"

#include <QDir>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMutex>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QToolBar>
#include <QUrl>
#include <atomic>
#include <cstdio>
#include <exception>
#include <thread>

namespace {

const char* const AddLink = "lexora:add-package";
const char* const NewLink = "lexora:new-package";
const char* const DemoLink = "lexora:create-demo";
// Kept outside the page, which is gone with its form by the time main reads the flag.
bool RestartFlag = false;

// Moves AFrom over ATo (a file is replaced in one step, a folder is removed first).
void MoveOver(const QString& AFrom, const QString& ATo)
{
    // rename() cannot replace a folder that has entries. A link to a folder is left to rename(),
    // which replaces the link itself; removing recursively through it would empty the folder it
    // points to.
    if (QFileInfo(ATo).isDir() && !QFileInfo(ATo).isSymLink())
        QDir(ATo).removeRecursively();
    if (std::rename(QFile::encodeName(AFrom).constData(), QFile::encodeName(ATo).constData()) != 0)
        throw EFileError(QCoreApplication::translate("TFirstRunPage", "Cannot move \"%1\" to \"%2\".").arg(AFrom, ATo));
}

}  // namespace

bool TFirstRunPage::RestartRequested()
{
    return RestartFlag;
}

void TFirstRunPage::ClearRestart()
{
    RestartFlag = false;
}

QString TFirstRunPage::PageHtml(const QString& AFolder)
{
    // The translated sentences carry their inline markup (bold folder, link) with them.
    QString Html = QStringLiteral("<html><body><h2>") + tr("No materia medica is installed") + QStringLiteral("</h2><p>");
    // The folder name is escaped because it lands in HTML: "A&B" has to be written as "A&amp;B".
    Html += tr("The application folder <b>%1</b> holds no materia medica package yet, so there is nothing to show or "
               "search.")
                .arg(AFolder.toHtmlEscaped());
    Html += QStringLiteral("</p><ul><li>");
    Html += tr("<a href=\"%1\">New package from your own files...</a> &mdash; a book made from your HTML, Markdown or "
               "text files (one file per text), installed and indexed.")
                .arg(QLatin1String(NewLink));
    Html += QStringLiteral("</li><li>");
    Html += tr("<a href=\"%1\">Add a package...</a> &mdash; install a package file you have (you are asked for its "
               "passphrase).")
                .arg(QLatin1String(AddLink));
    Html += QStringLiteral("</li><li>");
    Html += tr("<a href=\"%1\">Create the demo collection</a> &mdash; a small synthetic collection of books to try "
               "reading and searching.")
                .arg(QLatin1String(DemoLink));
    Html += QStringLiteral("</li></ul></body></html>");
    return Html;
}

// As a child of the form the page is deleted with it, so main creates it with new and keeps no
// pointer.
TFirstRunPage::TFirstRunPage(TMMBrowserForm& AForm) : QObject(&AForm), FForm(AForm)
{
    // The tree and the search need packages; the page's links replace the fragment links.
    FForm.SetToolBarsEnabled(false);
    TMMTextView& View = FForm.TextView();
    // Drops the handlers connected so far, which would otherwise receive the page's links as well.
    disconnect(&View, &QTextBrowser::anchorClicked, nullptr, nullptr);
    connect(&View, &QTextBrowser::anchorClicked, this, &TFirstRunPage::LinkClicked);
    View.setHtml(PageHtml(FForm.Engine().AppPath()));
    connect(&FForm.PackageActions(), &TMMBrowserFormPackages::FirstPackageInstalled, this, &TFirstRunPage::Restart);
}

void TFirstRunPage::LinkClicked(const QUrl& ATarget)
{
    const QString Target = ATarget.toString();
    FForm.RunUserAction([&] {
        if (Target == QLatin1String(DemoLink))
            CreateDemo();
        else if (Target == QLatin1String(AddLink))
            FForm.PackageActions().AddPackageFromFile();
        else if (Target == QLatin1String(NewLink))
            FForm.PackageActions().NewPackageFromFiles();
    });
}

void TFirstRunPage::CreateDemoCollection(const QString& AFolder, const std::function<void(const QString&)>& AOnStep)
{
    // The work folder lies inside AFolder so that the later renames stay on one file system, as
    // rename() requires. Leftovers of an earlier run are cleared first.
    const QString Work = AFolder + QStringLiteral("/demo-collection.tmp");
    QDir(Work).removeRecursively();
    try {
        CreateDemoInstallation(Work, TDemoSize::Small, 1, AOnStep);
    } catch (...) {
        QDir(Work).removeRecursively();
        throw;
    }
    const QString Config = QLatin1String(TConfigStore::FileName);
    // Hidden entries are listed too, so that files starting with a dot are moved along with the
    // rest.
    for (const QString& Name : QDir(Work).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        if (Name != Config)
            MoveOver(Work + QLatin1Char('/') + Name, AFolder + QLatin1Char('/') + Name);
    // config.db3 last: until it is replaced the folder still reads as the empty installation.
    MoveOver(Work + QLatin1Char('/') + Config, AFolder + QLatin1Char('/') + Config);
    QDir(Work).removeRecursively();
}

void TFirstRunPage::CreateDemo()
{
    // The range 0 to 0 shows a busy bar without a percentage. Window modality keeps user input
    // away from the form while processEvents() runs below.
    QProgressDialog Progress(tr("Creating the demo collection..."), QString(), 0, 0, &FForm);
    Progress.setWindowTitle(tr("Create the demo collection"));
    Progress.setWindowModality(Qt::WindowModal);
    Progress.setMinimumDuration(0);
    Progress.setCancelButton(nullptr);
    Progress.show();

    // The generator runs beside the event loop so the window stays painted; steps are passed
    // over as text.
    const QString Folder = FForm.Engine().AppPath();
    // The worker will replace config.db3, so the engine's database is closed before the thread
    // starts.
    FForm.Engine().Config().CloseConfigDatabase();
    std::atomic<bool> Done = false;
    std::exception_ptr Failure;
    QString Step;
    QMutex StepLock;
    std::thread Worker([&] {
        try {
            CreateDemoCollection(Folder, [&](const QString& AStep) {
                QMutexLocker Lock(&StepLock);
                Step = AStep;
            });
        } catch (...) {
            // An exception leaving a thread function would end the program. It is stored before
            // Done is set and raised again on the GUI thread after the join.
            Failure = std::current_exception();
        }
        Done = true;
    });
    while (!Done) {
        {
            // The worker assigns Step under the same lock; without it the label could be read from
            // a half-changed string.
            QMutexLocker Lock(&StepLock);
            if (!Step.isEmpty())
                Progress.setLabelText(Step + QStringLiteral("..."));
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        // processEvents() returns at once when nothing is pending, so this pause keeps the loop
        // from occupying a core.
        QThread::msleep(20);
    }
    Worker.join();
    Progress.close();
    if (Failure)
        std::rethrow_exception(Failure);
    Restart();
}

void TFirstRunPage::Restart()
{
    // Set before the close, so that the flag already stands when the event loop ends and main
    // checks it.
    RestartFlag = true;
    FForm.close();
}
