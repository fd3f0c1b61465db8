// Program entry of the window front: the command line, the application folder, the
// user-interface port, the one engine root and the main window, then the message loop until
// the main window closes. The first-run page may ask for a fresh start (after it created a
// collection): the engine and the window are then built again on the new installation.
#include "app/AppFolder.h"
#include "app/LexoraEngine.h"
#include "windows/mainwindow/GuiUserInterface.h"
#include "windows/mainwindow/InterfaceTexts.h"
#include "windows/mainwindow/MMBrowserForm.h"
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

// The command line of the window program.
struct TCommandLine {
    QCommandLineParser Parser;
    QCommandLineOption HomeOption{
        QStringLiteral("home"),
        QStringLiteral("The application folder (else LEXORA_HOME, else the program's folder when it holds "
                       "config.db3, else $XDG_DATA_HOME/lexora)."),
        QStringLiteral("DIR")};
    TCommandLine()
    {
        Parser.setApplicationDescription(QStringLiteral("Materia medica reader and full-text search."));
        Parser.addHelpOption();
        Parser.addVersionOption();
        Parser.addOption(HomeOption);
        Parser.addPositionalArgument(QStringLiteral("REMID"), QStringLiteral("The remedy to show at start."),
                                     QStringLiteral("[REMID]"));
    }
};

void SetApplicationNames()
{
    QCoreApplication::setApplicationName(QLatin1String(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION));
}

// --help and --version are answered before the window system is needed (so they work
// without a display): the parser prints on a plain application object and exits. Options
// of the window system itself (-platform, -style, ...) are left to QApplication.
void AnswerInformationOptions(int argc, char* argv[])
{
    QStringList Arguments;
    for (int I = 0; I < argc; ++I)
        Arguments << QString::fromLocal8Bit(argv[I]);
    TCommandLine Line;
    Line.Parser.parse(Arguments);
    const bool Version = Line.Parser.isSet(QStringLiteral("version"));
    const bool Help = Line.Parser.isSet(QStringLiteral("help"));
    const bool HelpAll = Line.Parser.isSet(QStringLiteral("help-all"));
    if (!Version && !Help && !HelpAll)
        return;
    QCoreApplication Core(argc, argv);
    SetApplicationNames();
    if (Version)
        Line.Parser.showVersion();
    if (Help)
        Line.Parser.showHelp(0);
    Line.Parser.process(Core);  // --help-all: the help with the Qt options
}

}  // namespace

int main(int argc, char* argv[])
{
    // A file-size limit then makes a write fail with "File too large", reported like a full
    // disk, instead of killing the process.
    std::signal(SIGXFSZ, SIG_IGN);
    AnswerInformationOptions(argc, argv);
    QApplication App(argc, argv);
    SetApplicationNames();
    App.setDesktopFileName(QStringLiteral("io.lexora.Lexora"));
    App.setWindowIcon(ApplicationIcon());

    TCommandLine Line;
    QCommandLineParser& Parser = Line.Parser;
    const QCommandLineOption& HomeOption = Line.HomeOption;
    Parser.process(App);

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
