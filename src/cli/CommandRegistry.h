#pragma once
// Commands of lexora-cli. Each command group lives in its own file under src/cli/ and
// registers its commands at static-initialisation time; main.cpp never changes.
//
// Adding a command (e.g. in src/cli/PackageCommands.cpp):
//
//     #include "cli/CommandRegistry.h"
//
//     LEXORA_CLI_COMMAND(Packages, "packages", "packages [--json]",
//                        "one line per MMPacks row", CliJsonOption())
//     {
//         TLexoraEngine& Engine = Context.Engine();   // built on first use
//         Context.ExpectArguments(0, 0);
//         if (Context.Json()) ...
//         Context.Out << "..." << '\n';
//         return 0;
//     }
//
// The macro's arguments: a C++ identifier unique within the program, the command name typed
// on the command line, the usage after "lexora-cli [OPTIONS] " shown by --help and on wrong
// usage, a one-line summary, then the command's options (each argument a TCliOptions list:
// CliFlag, CliValueOption, CliJsonOption, CliSearchOptions). One parser reads every
// command's arguments: -h/--help prints the command's help, "--opt value" and "--opt=value"
// both work, "--" ends the options, an unknown option or a missing value is wrong usage.
// The body is a function `int (TCliContext& Context)`:
// - Context.Args holds the arguments left after the options, in order; Context.Flag(name)
//   and Context.Value(name) read the options (names without "--");
// - Context.Out is stdout (UTF-8); Context.UI the console user interface (stderr), also
//   handed to the engine;
// - return 0 when done. An EMMError thrown out of the body prints "error: <message>" and
//   ends with exit status 1; so does any error shown through Context.UI. ECliUsage prints
//   its message and the command's usage line and ends with exit status 2.
// - Ctrl-C ends the command with exit status 130 and "info: <name> cancelled; <state>": at
//   once, or, while a task shows progress, when the task has stopped (a command that runs such
//   a task sets Context.UI.CancelledState to what it leaves).
// TCliHelpDetails(NAME, TEXT) after the command adds paragraphs to its --help (and man page).
#include "app/LexoraEngine.h"
#include "cli/ConsoleUI.h"
#include "core/ConfigStore.h"
#include "core/Errors.h"

#include <QByteArray>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <functional>
#include <initializer_list>
#include <memory>

// Wrong usage of a command: exit status 2 with the usage line.
class ECliUsage : public EMMError {
public:
    using EMMError::EMMError;
    ECliUsage(const QString& AMessage, QString AHint) : EMMError(AMessage), Hint(std::move(AHint)) {}
    QString Hint;  // shown as an "info:" line between the error and the usage line
};

// "unknown option --NAME" for an option the parser does not know, naming it as typed.
QString UnknownOptionMessage(const QStringList& AArgs, const QString& AName);

// One option of a command: name without "--", the value's name (empty for a flag), help text.
struct TCliOption {
    QString Name;
    QString ValueName;
    QString Help;
};
using TCliOptions = QList<TCliOption>;

TCliOptions CliFlag(const char* AName, const char* AHelp);
TCliOptions CliValueOption(const char* AName, const char* AValueName, const char* AHelp);
TCliOptions CliJsonOption();  // --json: one JSON document on stdout

// The arguments of a command after the shared parser: options by name, the rest in order.
struct TCliArguments {
    QStringList Positional;
    QHash<QString, QString> Options;  // every option given, flags with an empty value
};

// Parses AArgs against AOptions (plus -h/--help, reported as the option "help"). Raises
// ECliUsage with the parser's message for an unknown option, a missing or unexpected value.
TCliArguments ParseCliArguments(const QStringList& AArgs, const TCliOptions& AOptions);

// AText broken at blanks into lines of at most AWidth columns, for help texts: the first line
// goes on after AFirstColumn columns already used, the others start with AIndent blanks. A
// word longer than a line stands alone on its line.
QString WrapText(const QString& AText, qsizetype AFirstColumn, qsizetype AIndent, qsizetype AWidth = 79);

// Shared conversions of argument texts; a bad text raises ECliUsage naming AName and the text.
int IntArgument(const QString& AText, const char* AName);
int PackageArgument(const QString& AText);  // MMID: a package number from 1 on
// One of AChoices; returns its index.
int ChoiceArgument(const QString& AOption, const QString& AValue, const QStringList& AChoices);
// Synonym levels: digits 1 to 6 (each enables its level), or "0" for none.
uint8_t LevelsArgument(const QString& AValue);

class TCliContext {
public:
    TCliContext(QString AAppPath, TConsoleUI& AUI, TCliArguments AArgs, QTextStream& AOut);
    ~TCliContext();
    TCliContext(const TCliContext&) = delete;
    TCliContext& operator=(const TCliContext&) = delete;

    const QString AppPath;   // the application folder
    TConsoleUI& UI;         // set UI.OpenFileAnswer/SaveFileAnswer for file choices
    const QStringList Args;  // arguments after the command name, options taken out
    QTextStream& Out;

    bool Flag(const QString& AName) const { return FOptions.contains(AName); }
    // The option's value; empty when it was not given.
    QString Value(const QString& AName) const { return FOptions.value(AName); }
    bool Json() const { return Flag(QStringLiteral("json")); }
    // Wrong usage when any of the options ANames (without "--") was given: for options that
    // only some forms of a command take (AWhat names the form, e.g. "results show").
    void RefuseOptions(const QStringList& ANames, const QString& AWhat) const;
    // Wrong usage unless there are AMin to AMax arguments (AMax < 0: no limit); AWhat names
    // them in the message.
    void ExpectArguments(int AMin, int AMax, const char* AWhat = "") const;
    // Writes AValue as one JSON document to Out.
    void PrintJson(const QJsonValue& AValue);

    // The engine root for AppPath, created on first use (reads mmkeys.cfg). Connecting the
    // packages asks nothing: a command asks only its own questions.
    TLexoraEngine& Engine();
    // Opens config.db3 when it is not open yet (errors as TConfigStore::OpenConfigDatabase).
    TConfigStore& Config();
    // All of standard input as bytes.
    static QByteArray ReadStdin();
    // The bytes of the file AName names, or of standard input when AName is "-"; EFileError
    // naming it when it cannot be read.
    static QByteArray ReadInputFile(const QString& AName);
    // A name for messages: "standard input" for "-", else AName.
    static QString InputName(const QString& AName);

private:
    QHash<QString, QString> FOptions;
    std::unique_ptr<TLexoraEngine> FEngine;
};

using TCliHandler = std::function<int(TCliContext&)>;

struct TCliCommand {
    QString Name;
    QString Usage;
    QString Summary;
    TCliOptions Options;
    TCliHandler Handler;
    QString Details;  // more text for --help and the man page (TCliHelpDetails)

    // The command's --help text: usage, summary, details and its options.
    QString HelpText() const;
};

class TCommandRegistry {
public:
    static TCommandRegistry& Instance();
    // A second command with the same name is a programming error: the first one stays and
    // the duplicate is reported on stderr at start.
    void Add(TCliCommand ACommand);
    const TCliCommand* Find(const QString& AName) const;
    TCliCommand* Find(const QString& AName);
    // Sorted by name.
    QList<const TCliCommand*> Commands() const;

private:
    QList<TCliCommand> FCommands;
};

// Registers a command from a namespace-scope object's constructor.
struct TCliRegistration {
    TCliRegistration(const char* AName, const char* AUsage, const char* ASummary,
                     std::initializer_list<TCliOptions> AOptions, int (*AHandler)(TCliContext&));
};

// Adds paragraphs to the --help of a command registered before it in the same file.
struct TCliHelpDetails {
    TCliHelpDetails(const char* AName, const char* AText);
    TCliHelpDetails(const char* AName, const QString& AText);
};

#define LEXORA_CLI_COMMAND(ID, NAME, USAGE, SUMMARY, ...)                                                \
    static int LexoraCliCommand_##ID(TCliContext& Context);                                             \
    static const TCliRegistration LexoraCliRegistration_##ID(NAME, USAGE, SUMMARY, {__VA_ARGS__},       \
                                                             &LexoraCliCommand_##ID);                   \
    static int LexoraCliCommand_##ID([[maybe_unused]] TCliContext& Context)
