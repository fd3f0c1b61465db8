/*
 * Holds the command table of lexora-cli and the helpers its handlers share. A TCliRegistration
 * adds a name, options and a handler to the single registry, and ParseCliArguments checks typed
 * arguments against an option list. Its result is moved into a TCliContext, through which a
 * handler reaches its arguments, its output and the engine. Wrong usage found here is thrown as
 * ECliUsage with text for the person at the terminal, whereas mistakes in registering commands are
 * printed to stderr.
 */
#include "cli/CommandRegistry.h"

#include "core/WholeFile.h"

#include <QCommandLineParser>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <cstdio>

TCliOptions CliFlag(const char* AName, const char* AHelp)
{
    return {{QString::fromUtf8(AName), QString(), QString::fromUtf8(AHelp)}};
}

TCliOptions CliValueOption(const char* AName, const char* AValueName, const char* AHelp)
{
    return {{QString::fromUtf8(AName), QString::fromUtf8(AValueName), QString::fromUtf8(AHelp)}};
}

TCliOptions CliJsonOption()
{
    return CliFlag("json", "one JSON document on stdout instead of text");
}

TCliArguments ParseCliArguments(const QStringList& AArgs, const TCliOptions& AOptions)
{
    QCommandLineParser Parser;
    // "-name" is the long option "name"; options may follow the arguments, "--" ends them.
    Parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    Parser.setOptionsAfterPositionalArgumentsMode(QCommandLineParser::ParseAsOptions);
    Parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));
    for (const TCliOption& Option : AOptions)
        Parser.addOption(QCommandLineOption(Option.Name, Option.Help, Option.ValueName));
    // parse() reports errors to the caller instead of ending the program as process() would. It
    // skips the first element as the program name, so one is put in front.
    if (!Parser.parse(QStringList{QStringLiteral("lexora-cli")} + AArgs)) {
        // A query or argument of its own may start with "-": "--" ends the options.
        if (!Parser.unknownOptionNames().isEmpty())
            throw ECliUsage(UnknownOptionMessage(AArgs, Parser.unknownOptionNames().first()),
                            QStringLiteral("put \"--\" before an argument that starts with \"-\""));
        throw ECliUsage(Parser.errorText());
    }
    TCliArguments Result;
    Result.Positional = Parser.positionalArguments();
    for (const QString& Name : Parser.optionNames()) {
        // optionNames() gives the names as typed, so "h" is folded into "help" and callers test
        // one key. Repeating an equal value is accepted: "5" twice passes, "5" and "6" do not.
        const QString Key = Name == QLatin1String("h") ? QStringLiteral("help") : Name;
        // Each option holds one value: a second, different one would silently replace the first.
        if (QStringList Values = Parser.values(Name); Values.removeDuplicates(), Values.size() > 1)
            throw ECliUsage(QStringLiteral("--%1 is given more than once with different values; give it once").arg(Key));
        // A flag has no value and is stored with an empty string, so its presence is tested with
        // contains().
        Result.Options.insert(Key, Parser.value(Name));
    }
    return Result;
}

QString UnknownOptionMessage(const QStringList& AArgs, const QString& AName)
{
    // The parser reports the bare name, so the arguments are searched for the spelling typed: for
    // "-foo=3" and the name "foo" the message says "-foo". What follows "--" is not an option and
    // is not searched.
    for (const QString& Arg : AArgs) {
        if (Arg == QLatin1String("--"))
            break;
        const QString Typed = Arg.section(QLatin1Char('='), 0, 0);
        if (Typed.startsWith(QLatin1Char('-')) && QStringView(Typed).mid(Typed.startsWith(QLatin1String("--")) ? 2 : 1) == AName)
            return QStringLiteral("unknown option ") + Typed;
    }
    return QStringLiteral("unknown option --") + AName;
}

QString WrapText(const QString& AText, qsizetype AFirstColumn, qsizetype AIndent, qsizetype AWidth)
{
    QString Result;
    qsizetype Column = AFirstColumn;
    bool LineEmpty = true;
    for (const QString& Word : AText.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the space before the word. With width 10 and first column 0, "aaaa bbbb cccc"
        // reaches column 9 after two words; the third would end at 14 and starts a new line. A
        // word is not split, so one longer than the width overruns its line.
        if (!LineEmpty && Column + 1 + Word.size() > AWidth) {
            Result += QLatin1Char('\n') + QString(AIndent, QLatin1Char(' '));
            Column = AIndent;
            LineEmpty = true;
        }
        if (!LineEmpty) {
            Result += QLatin1Char(' ');
            ++Column;
        }
        Result += Word;
        Column += Word.size();
        LineEmpty = false;
    }
    return Result;
}

int IntArgument(const QString& AText, const char* AName)
{
    bool Ok = false;
    // toInt also fails on numbers outside the range of int, so 3000000000 is refused and not
    // wrapped.
    const int Value = AText.toInt(&Ok);
    if (!Ok)
        throw ECliUsage(QStringLiteral("%1 must be a whole number, not \"%2\"").arg(QLatin1String(AName), AText));
    return Value;
}

int PackageArgument(const QString& AText)
{
    bool Ok = false;
    const int Value = AText.toInt(&Ok);
    if (!Ok || Value < 1)
        throw ECliUsage(QStringLiteral("MMID must be a package number from 1 on, not \"%1\"").arg(AText));
    return Value;
}

int ChoiceArgument(const QString& AOption, const QString& AValue, const QStringList& AChoices)
{
    // The result is the position in AChoices, so reordering a caller's list changes what the
    // number means. The comparison is exact, including case.
    const qsizetype Index = AChoices.indexOf(AValue);
    if (Index < 0)
        throw ECliUsage(QStringLiteral("%1 takes %2, not \"%3\"").arg(AOption, AChoices.join(QStringLiteral(", ")), AValue));
    return static_cast<int>(Index);
}

uint8_t LevelsArgument(const QString& AValue)
{
    if (AValue == QStringLiteral("0"))
        return 0;
    uint8_t Levels = 0;
    for (const QChar C : AValue) {
        if (C < QLatin1Char('1') || C > QLatin1Char('6'))
            throw ECliUsage(QStringLiteral("--levels takes digits 1 to 6, or 0 for none, not \"%1\"").arg(AValue));
        // Digit n sets bit n - 1: "13" gives 1 + 4 = 5, and a repeated digit changes nothing. A
        // zero is accepted only alone, so "10" is refused above.
        Levels |= static_cast<uint8_t>(1u << (C.unicode() - '1'));
    }
    // Only an empty value gets here without a bit set.
    if (Levels == 0)
        throw ECliUsage(QStringLiteral("--levels needs a value"));
    return Levels;
}

TCliContext::TCliContext(QString AAppPath, TConsoleUI& AUI, TCliArguments AArgs, QTextStream& AOut)
    : AppPath(std::move(AAppPath)), UI(AUI), Args(std::move(AArgs.Positional)), Out(AOut),
      FOptions(std::move(AArgs.Options))
{
}

TCliContext::~TCliContext() = default;

void TCliContext::RefuseOptions(const QStringList& ANames, const QString& AWhat) const
{
    // An option can be valid for the command as a whole and still not fit one form of it; this
    // check runs after parsing for that case.
    for (const QString& Name : ANames)
        if (FOptions.contains(Name))
            throw ECliUsage(QStringLiteral("%1 does not take --%2").arg(AWhat, Name));
}

void TCliContext::ExpectArguments(int AMin, int AMax, const char* AWhat) const
{
    // A negative AMax means no upper limit.
    if (Args.size() >= AMin && (AMax < 0 || Args.size() <= AMax))
        return;
    if (AMax == 0)
        throw ECliUsage(QStringLiteral("no arguments expected, got \"%1\"").arg(Args.join(QLatin1Char(' '))));
    throw ECliUsage(QStringLiteral("expected %1, got %2 argument(s)").arg(QString::fromUtf8(AWhat)).arg(Args.size()));
}

void TCliContext::PrintJson(const QJsonValue& AValue)
{
    QJsonDocument Document;
    // The root of a document is an array or an object. Pass one of these: toObject() turns a plain
    // value into an empty object.
    if (AValue.isArray())
        Document.setArray(AValue.toArray());
    else
        Document.setObject(AValue.toObject());
    Out << QString::fromUtf8(Document.toJson(QJsonDocument::Indented));
}

TLexoraEngine& TCliContext::Engine()
{
    // The engine is built on first use, so a command that does not need it loads no keys. The
    // engine's constructor installs the indexing callback, so it can be cleared only afterwards.
    if (!FEngine) {
        FEngine = std::make_unique<TLexoraEngine>(AppPath, UI);
        // The window asks at start whether to index each package that is not; a command
        // indexes only when it is its job (index, packages add, packages build --install).
        FEngine->Packages().OnIndexMMPackage = nullptr;
    }
    return *FEngine;
}

TConfigStore& TCliContext::Config()
{
    // Opens the configuration alone; the packages are not connected here.
    TConfigStore& Store = Engine().Config();
    if (!Store.IsConfigDatabaseOpen())
        Store.OpenConfigDatabase();
    return Store;
}

QByteArray TCliContext::ReadStdin()
{
    QFile In;
    if (!In.open(stdin, QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Standard input cannot be read."));
    return In.readAll();
}

QByteArray TCliContext::ReadInputFile(const QString& AName)
{
    // "-" stands for standard input; a file of that name can be given as "./-".
    return AName == QLatin1String("-") ? ReadStdin() : LoadUTF8StrFromFile(AName);
}

QString TCliContext::InputName(const QString& AName)
{
    return AName == QLatin1String("-") ? QStringLiteral("standard input") : AName;
}

QString TCliCommand::HelpText() const
{
    const QString UsageStart = QStringLiteral("usage: lexora-cli [OPTIONS] ");
    QString Text = UsageStart + WrapText(Usage, UsageStart.size(), 4) + QStringLiteral("\n\n") + WrapText(Summary, 0, 0) +
                   QStringLiteral("\n\n");
    // Details are added as written, without wrapping, so their text must bring its own line
    // breaks.
    if (!Details.isEmpty())
        Text += Details + QStringLiteral("\n\n");
    Text += QStringLiteral("Options:\n");
    QStringList Left;
    QStringList Right;
    for (const TCliOption& Option : Options) {
        Left << QStringLiteral("--") + Option.Name + (Option.ValueName.isEmpty() ? QString() : QLatin1Char(' ') + Option.ValueName);
        Right << Option.Help;
    }
    Left << QStringLiteral("-h, --help");
    Right << QStringLiteral("this text");
    qsizetype Width = 0;
    for (const QString& L : Left)
        Width = std::max(Width, L.size());
    // Two leading spaces and two after the longest left entry put the help at column Width + 4,
    // which is also the indent of wrapped lines. With "-h, --help" as the longest, 10 characters,
    // that is column 14.
    for (qsizetype I = 0; I < Left.size(); ++I)
        Text += QStringLiteral("  ") + Left[I].leftJustified(Width + 2) + WrapText(Right[I], Width + 4, Width + 4) +
                QLatin1Char('\n');
    return Text;
}

TCommandRegistry& TCommandRegistry::Instance()
{
    // Being local to the function, the registry is built at the first call, so registrations made
    // during static initialization find it ready in whatever order the files are initialized.
    static TCommandRegistry Registry;
    return Registry;
}

void TCommandRegistry::Add(TCliCommand ACommand)
{
    // The first registration of a name stays and a later one is dropped with a message.
    if (Find(ACommand.Name)) {
        std::fprintf(stderr, "lexora-cli: command \"%s\" is registered twice\n", ACommand.Name.toUtf8().constData());
        return;
    }
    FCommands.append(std::move(ACommand));
}

const TCliCommand* TCommandRegistry::Find(const QString& AName) const
{
    // The pointer returned leads into FCommands, and a later Add may move the elements. Use it
    // only while no more commands are being registered.
    for (const TCliCommand& Command : FCommands)
        if (Command.Name == AName)
            return &Command;
    return nullptr;
}

TCliCommand* TCommandRegistry::Find(const QString& AName)
{
    for (TCliCommand& Command : FCommands)
        if (Command.Name == AName)
            return &Command;
    return nullptr;
}

QList<const TCliCommand*> TCommandRegistry::Commands() const
{
    QList<const TCliCommand*> Result;
    for (const TCliCommand& Command : FCommands)
        Result << &Command;
    // Registration order can depend on how the program is linked, so the list is sorted by name.
    std::sort(Result.begin(), Result.end(), [](const TCliCommand* A, const TCliCommand* B) { return A->Name < B->Name; });
    return Result;
}

TCliRegistration::TCliRegistration(const char* AName, const char* AUsage, const char* ASummary,
                                   std::initializer_list<TCliOptions> AOptions, int (*AHandler)(TCliContext&))
{
    TCliOptions Options;
    // The groups are joined in the order given, which is also the order HelpText prints them in.
    for (const TCliOptions& Group : AOptions)
        Options += Group;
    TCommandRegistry::Instance().Add({QString::fromUtf8(AName), QString::fromUtf8(AUsage), QString::fromUtf8(ASummary),
                                      std::move(Options), AHandler, QString()});
}

TCliHelpDetails::TCliHelpDetails(const char* AName, const char* AText) : TCliHelpDetails(AName, QString::fromUtf8(AText)) {}

TCliHelpDetails::TCliHelpDetails(const char* AName, const QString& AText)
{
    // The command must be registered before its details, otherwise the text is dropped with a
    // message. A second text for the same command replaces the first.
    if (TCliCommand* Command = TCommandRegistry::Instance().Find(QString::fromUtf8(AName)))
        Command->Details = AText;
    else
        std::fprintf(stderr, "lexora-cli: help details for the unknown command \"%s\"\n", AName);
}
