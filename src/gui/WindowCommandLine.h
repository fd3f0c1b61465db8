#pragma once
// The command line of the window program: its own options (--home DIR, --help, --version) and
// at most one REMID, beside the options of the window system that QApplication takes itself
// (-platform, -style, -display, ...). Read before the window system starts, so that --help,
// --version and wrong usage are answered without a display.
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

struct TWindowCommandLine {
    QCommandLineParser Parser;
    QCommandLineOption HomeOption{
        QStringLiteral("home"),
        QStringLiteral("The application folder (else LEXORA_HOME, else the program's folder when it holds "
                       "config.db3, else $XDG_DATA_HOME/lexora)."),
        QStringLiteral("DIR")};
    TWindowCommandLine();
};

// Answers --help, --version and wrong usage of the program's arguments: the exit status to end
// with (0 after --help or --version; 2 after "error: unknown option --bogus", or another
// error, and the usage line on stderr), or -1 when the window is to start.
int AnswerWindowCommandLine(int argc, char* argv[]);
