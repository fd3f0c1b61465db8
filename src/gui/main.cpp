// Program entry of the window front: the command line, the application folder, the
// user-interface port, the one engine root and the main window, then the message loop until
// the main window closes. The first-run page may ask for a fresh start (after it created a
// collection): the engine and the window are then built again on the new installation.
#include "app/AppFolder.h"
#include "app/LexoraEngine.h"
#include "app/ui/GuiUserInterface.h"
#include "app/ui/InterfaceTexts.h"
#include "app/ui/MMBrowserForm.h"
#include "core/Errors.h"
#include "gui/FirstRunPage.h"

#include <QApplication>
#include <QCommandLineParser>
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

}  // namespace

int main(int argc, char* argv[])
{
    // A file-size limit then makes a write fail with "File too large", reported like a full
    // disk, instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication App(argc, argv);
    App.setApplicationName(QLatin1String(ApplicationTitle));
    App.setApplicationVersion(QStringLiteral(LEXORA_VERSION));
    App.setDesktopFileName(QStringLiteral("io.lexora.Lexora"));
    App.setWindowIcon(ApplicationIcon());

    QCommandLineParser Parser;
    Parser.setApplicationDescription(QStringLiteral("Materia medica reader and full-text search."));
    Parser.addHelpOption();
    Parser.addVersionOption();
    const QCommandLineOption HomeOption(
        QStringLiteral("home"),
        QStringLiteral("The application folder (else LEXORA_HOME, else the program's folder when it holds "
                       "config.db3, else $XDG_DATA_HOME/lexora)."),
        QStringLiteral("DIR"));
    Parser.addOption(HomeOption);
    Parser.addPositionalArgument(QStringLiteral("REMID"), QStringLiteral("The remedy to show at start."), QStringLiteral("[REMID]"));
    Parser.process(App);  // --help and --version print and exit; a wrong option prints and exits 1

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
        TLexoraEngine Engine(Folder.Path, UI);
        TMMBrowserForm Form(Engine, Parser.positionalArguments());
        UI.SetOwner(&Form);
        if (Form.NoPackages())
            new TFirstRunPage(Form);
        Form.show();
        Status = App.exec();
    } while (TFirstRunPage::RestartRequested());
    return Status;
}
