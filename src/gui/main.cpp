// Program entry of the window front: the command line, the application folder, the
// user-interface port, the one engine root and the main window, then the message loop until
// the main window closes. The first-run page may ask for a fresh start (after it created a
// collection): the engine and the window are then built again on the new installation.
#include "app/AppFolder.h"
#include "app/LexoraEngine.h"
#include "windows/mainwindow/GuiUserInterface.h"
#include "windows/mainwindow/InterfaceTexts.h"
#include "windows/mainwindow/MMBrowserForm.h"
#include "windows/shared/InterfaceLanguage.h"
#include "core/Errors.h"
#include "gui/FirstRunPage.h"
#include "gui/WindowCommandLine.h"

#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <csignal>
#include <cstdio>

namespace {

QIcon ApplicationIcon()
{
    QIcon Icon = QIcon::fromTheme(QStringLiteral("io.lexora.Lexora"));
    if (Icon.isNull())
        for (const int Size : {16, 32, 48, 64, 128, 256})
            Icon.addFile(QStringLiteral(":/icons/lexora-%1.png").arg(Size), QSize(Size, Size));
    return Icon;
}

void SetApplicationNames()
{
    QCoreApplication::setApplicationName(QLatin1String(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION));
}

}  // namespace

int main(int argc, char* argv[])
{
    // A file-size limit then makes a write fail with "File too large", reported like a full
    // disk, instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    if (const int Status = AnswerWindowCommandLine(argc, argv); Status >= 0)
        return Status;
    QApplication App(argc, argv);
    SetApplicationNames();
    App.setDesktopFileName(QStringLiteral("io.lexora.Lexora"));
    App.setWindowIcon(ApplicationIcon());

    TWindowCommandLine Line;
    QCommandLineParser& Parser = Line.Parser;
    const QCommandLineOption& HomeOption = Line.HomeOption;
    Parser.process(App);
    // The system's language for the application folder's messages, then the one the
    // installation's options choose (a choice takes effect at the next start).
    InstallInterfaceLanguage(ResolveInterfaceLanguage(QString()), CatalogueFolder());

    TAppFolder Folder;
    try {
        Folder = OpenApplicationFolder(Parser.value(HomeOption));
    } catch (const EMMError& E) {
        std::fprintf(stderr, "lexora: %s\n", E.what());
        QMessageBox::critical(nullptr, QLatin1String(ApplicationTitle), E.Message());
        return 1;
    }

    int Status = 0;
    do {
        TFirstRunPage::ClearRestart();
        TGuiUserInterface UI;
        const QString Language = ResolveInterfaceLanguage(StoredInterfaceLanguage(Folder.Path));
        if (Language != CurrentInterfaceLanguage())
            InstallInterfaceLanguage(Language, CatalogueFolder());
        TLexoraEngine Engine(Folder.Path, UI);
        TMMBrowserForm Form(Engine, Parser.positionalArguments());
        UI.SetOwner(&Form);
        if (Form.NoPackages())
            new TFirstRunPage(Form);
        // A signal during a box of the start-up (in FormCreate, or in FormShow while showing)
        // ends the program there.
        if (Form.EndRequested())
            break;
        Form.show();
        if (Form.EndRequested())
            break;
        Status = App.exec();
    } while (TFirstRunPage::RestartRequested());
    return Status;
}
