#pragma once
// Commands of lexora-cli. Each command group lives in its own file under src/cli/ and
// registers its commands at static-initialisation time; main.cpp never changes.
//
// Adding a command (e.g. in src/cli/PackageCommands.cpp):
//
//     #include "cli/CommandRegistry.h"
//
//     LEXORA_CLI_COMMAND(Packages, "packages", "packages",
//                        "one line per MMPacks row")
//     {
//         TLexoraEngine& Engine = Context.Engine();   // built on first use
//         if (!Context.Args.isEmpty())
//             throw ECliUsage(QStringLiteral("packages takes no arguments"));
//         Context.Out << "..." << '\n';
//         return 0;
//     }
//
// The macro's arguments: a C++ identifier unique within the program, the command name typed
// on the command line, the usage after "lexora-cli [OPTIONS] " shown by --help and on wrong
// usage, and a one-line summary. The body is a function `int (TCliContext& Context)`:
// - Context.Args holds the arguments after the command name;
// - Context.Out is stdout (UTF-8); Context.UI the console user interface (stderr), also
//   handed to the engine;
// - return 0 when done. An EMMError thrown out of the body prints "error: <message>" and
//   ends with exit status 1; so does any error shown through Context.UI. ECliUsage prints
//   its message and the command's usage line and ends with exit status 2.
#include "app/ConfigStore.h"
#include "app/LexoraEngine.h"
#include "cli/ConsoleUI.h"
#include "core/Errors.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <memory>

// Wrong usage of a command: exit status 2 with the usage line.
class ECliUsage : public EMMError {
public:
    using EMMError::EMMError;
};

class TCliContext {
public:
    TCliContext(QString AAppPath, TConsoleUI& AUI, QStringList AArgs, QTextStream& AOut);
    ~TCliContext();
    TCliContext(const TCliContext&) = delete;
    TCliContext& operator=(const TCliContext&) = delete;

    const QString AppPath;   // the application folder
    TConsoleUI& UI;         // set UI.OpenFileAnswer/SaveFileAnswer for file choices
    const QStringList Args;  // arguments after the command name
    QTextStream& Out;

    // The engine root for AppPath, created on first use (reads mmkeys.cfg).
    TLexoraEngine& Engine();
    // Opens config.db3 when it is not open yet (errors as TConfigStore::OpenConfigDatabase).
    TConfigStore& Config();
    // All of standard input as bytes.
    static QByteArray ReadStdin();

private:
    std::unique_ptr<TLexoraEngine> FEngine;
};

using TCliHandler = std::function<int(TCliContext&)>;

struct TCliCommand {
    QString Name;
    QString Usage;
    QString Summary;
    TCliHandler Handler;
};

class TCommandRegistry {
public:
    static TCommandRegistry& Instance();
    // A second command with the same name is a programming error: the first one stays and
    // the duplicate is reported on stderr at start.
    void Add(TCliCommand ACommand);
    const TCliCommand* Find(const QString& AName) const;
    // Sorted by name.
    QList<const TCliCommand*> Commands() const;

private:
    QList<TCliCommand> FCommands;
};

// Registers a command from a namespace-scope object's constructor.
struct TCliRegistration {
    TCliRegistration(const char* AName, const char* AUsage, const char* ASummary, int (*AHandler)(TCliContext&));
};

#define LEXORA_CLI_COMMAND(ID, NAME, USAGE, SUMMARY)                                                     \
    static int LexoraCliCommand_##ID(TCliContext& Context);                                             \
    static const TCliRegistration LexoraCliRegistration_##ID(NAME, USAGE, SUMMARY, &LexoraCliCommand_##ID); \
    static int LexoraCliCommand_##ID([[maybe_unused]] TCliContext& Context)
