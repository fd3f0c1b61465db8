/*
 * Decides before a window system is needed whether the program should start or only print an
 * answer. The raw arguments are stripped of Qt's own options, the rest is parsed by the same
 * TWindowCommandLine that main uses later, and the outcome is an exit status or -1. The stripping
 * is needed because QApplication, which takes those options out, does not exist yet and the parser
 * would report them as unknown.
 */
#include "gui/WindowCommandLine.h"

#include "windows/mainwindow/InterfaceTexts.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

const char* const UsageLine = "usage: lexora [--home DIR] [REMID]";

// The options QGuiApplication, QApplication and the X11 platform take out of the arguments,
// each with one dash or two: those followed by a value, and flags. "-style=NAME",
// "-stylesheet=FILE" and "-qmljsdebugger=..." carry their value.
const char* const QtValueOptions[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowtitle",
    "title",    "qwindowicon",        "icon",          "session", "display",         "name",     "visual",
    "style",    "stylesheet"};
const char* const QtFlags[] = {"reverse", "testability", "nograb", "dograb", "sync", "widgetcount"};
const char* const QtJoinedOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

// AArg's option name without its one or two dashes; empty when it is no option.
QString OptionName(const QString& AArg)
{
    if (AArg.startsWith(QLatin1String("--")))
        return AArg.mid(2);
    if (AArg.startsWith(QLatin1Char('-')) && AArg.size() > 1)
        return AArg.mid(1);
    return QString();
}

// The arguments without the window system's options (which QApplication reads itself).
QStringList WithoutQtOptions(const QStringList& AArgs)
{
    // The parser takes the first element for the program name, so it is kept unexamined; value(0)
    // gives an empty string when the list is empty.
    QStringList Result{AArgs.value(0)};
    for (qsizetype I = 1; I < AArgs.size(); ++I) {
        const QString& Arg = AArgs[I];
        if (Arg == QLatin1String("--")) {
            // After "--" everything is positional, so the rest is kept as it stands, marker
            // included.
            Result += AArgs.mid(I);
            break;
        }
        const QString Name = OptionName(Arg);
        bool Qt = false;
        // From "lexora -platform offscreen --home /x" this leaves "lexora --home /x": the option
        // and the argument after it are both dropped.
        for (const char* Option : QtValueOptions)
            if (Name == QLatin1String(Option)) {
                Qt = true;
                ++I;  // its value
            }
        for (const char* Option : QtFlags)
            Qt = Qt || Name == QLatin1String(Option);
        // "-style=fusion" is a single argument, so unlike "-style fusion" it skips nothing after
        // it.
        for (const char* Option : QtJoinedOptions)
            Qt = Qt || Name.startsWith(QLatin1String(Option));
        if (!Qt)
            Result << Arg;
    }
    return Result;
}

int UsageError(const QString& AMessage)
{
    std::fprintf(stderr, "error: %s\n%s\n", AMessage.toLocal8Bit().constData(), UsageLine);
    return 2;
}

}  // namespace

TWindowCommandLine::TWindowCommandLine()
{
    Parser.setApplicationDescription(QStringLiteral("Materia medica reader and full-text search."));
    // Makes "-home DIR" mean the same as "--home DIR" instead of a row of one-letter options.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.addHelpOption();
    Parser.addVersionOption();
    Parser.addOption(HomeOption);
    Parser.addPositionalArgument(QStringLiteral("REMID"), QStringLiteral("The remedy to show at start."),
                                 QStringLiteral("[REMID]"));
}

int AnswerWindowCommandLine(int argc, char* argv[])
{
    QStringList Arguments;
    for (int I = 0; I < argc; ++I)
        Arguments << QString::fromLocal8Bit(argv[I]);
    const QStringList Own = WithoutQtOptions(Arguments);
    TWindowCommandLine Line;
    QCommandLineParser& Parser = Line.Parser;
    if (!Parser.parse(Own)) {
        // Without an unknown name the mistake is of another kind, such as "--home" with no value
        // after it, and the parser's own text is shown.
        if (Parser.unknownOptionNames().isEmpty())
            return UsageError(Parser.errorText());
        const QString Name = Parser.unknownOptionNames().first();
        for (const QString& Arg : Own.mid(1)) {
            // Finds the option as it was typed, dashes included: for "-bogus=3" the parser names
            // "bogus", and the message says "-bogus".
            const QString Typed = Arg.section(QLatin1Char('='), 0, 0);
            if (OptionName(Typed) == Name)
                return UsageError(QStringLiteral("unknown option ") + Typed);
        }
        return UsageError(QStringLiteral("unknown option --") + Name);
    }
    const bool Version = Parser.isSet(QStringLiteral("version"));
    const bool Help = Parser.isSet(QStringLiteral("help"));
    const bool HelpAll = Parser.isSet(QStringLiteral("help-all"));
    if (!Version && !Help && !HelpAll) {
        if (Parser.positionalArguments().size() > 1)
            return UsageError(QStringLiteral("one REMID at most, not \"%1\"")
                                  .arg(Parser.positionalArguments().join(QLatin1Char(' '))));
        // An empty value, as in --home "", passes the parser and has to be caught here.
        if (Parser.isSet(Line.HomeOption) && Parser.value(Line.HomeOption).isEmpty())
            return UsageError(QStringLiteral("--home needs a folder"));
        return -1;
    }
    // Needs no display, unlike QApplication. Only one application object may exist at a time, so
    // it is created just on this path, after the return of -1 that lets main build its own.
    QCoreApplication Core(argc, argv);
    QCoreApplication::setApplicationName(QLatin1String(ApplicationTitle));
    QCoreApplication::setApplicationVersion(QStringLiteral(LEXORA_VERSION));
    // showVersion() and showHelp() end the process themselves, so --version wins when both are
    // given.
    if (Version)
        Parser.showVersion();
    if (Help)
        Parser.showHelp(0);
    Parser.process(Core);  // --help-all: the help with the Qt options
    return 0;
}
