/*
 * Works out what could stand in place of the last word of a partly typed command line and prints
 * the matches. The words before it are read from left to right: global options, then the command,
 * then its options and arguments. Arguments are matched against forms parsed from the command's
 * usage text, so the way a usage is written decides what is offered. The name of the slot or
 * option value reached then gives fixed words, a marker for the shell, or numbers read from an
 * existing installation.
 */
#include "cli/Completion.h"

#include "app/AppFolder.h"
#include "app/LexoraEngine.h"
#include "cli/CommandRegistry.h"
#include "cli/ConsoleUI.h"
#include "core/ConfigStore.h"
#include "packages/LibraryOrder.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

// Offered only while no command name has been typed; after it, the command's own options take
// their place.
const QStringList GlobalOptions{QStringLiteral("--home"),     QStringLiteral("--yes"),  QStringLiteral("--no"),
                                QStringLiteral("--progress"), QStringLiteral("--help"), QStringLiteral("--version")};

// The argument names of one form of a command's usage ("packages add [--passphrase-stdin]
// FILE" gives add, FILE), and the choices that follow an option's value inside its brackets
// ("[--move MMID:LIBID top|up|down|bottom]" gives --move: top|up|down|bottom).
struct TUsageForm {
    // Names of the required arguments by position; bracketed parts of the usage leave no entry.
    QStringList Slots;
    // Keyed by the option with its dashes, as typed, so that the word from the command line can be
    // looked up directly.
    QHash<QString, QString> ChoicesAfterValue;
};

QList<TUsageForm> UsageForms(const TCliCommand& ACommand)
{
    // Needed to tell "--opt VALUE" from "--flag ARG" when an option stands outside brackets: only
    // in the first case is the next token skipped and not taken as a slot.
    QSet<QString> ValueOptions;
    for (const TCliOption& Option : ACommand.Options)
        if (!Option.ValueName.isEmpty())
            ValueOptions.insert(QStringLiteral("--") + Option.Name);
    QList<TUsageForm> Forms;
    // Forms are separated by a bar with blanks around it; "top|up" has none and stays one token.
    for (const QString& Text : ACommand.Usage.split(QStringLiteral(" | "))) {
        QStringList Tokens = Text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (!Tokens.isEmpty() && Tokens.first() == ACommand.Name)
            Tokens.removeFirst();
        TUsageForm Form;
        for (qsizetype I = 0; I < Tokens.size(); ++I) {
            const QString& Token = Tokens[I];
            if (Token.startsWith(QLatin1Char('['))) {
                // A bracketed group, maybe of several tokens: optional, so no slot.
                QStringList Group;
                int Depth = 0;
                for (; I < Tokens.size(); ++I) {
                    Group << Tokens[I];
                    Depth += static_cast<int>(Tokens[I].count(QLatin1Char('['))) -
                             static_cast<int>(Tokens[I].count(QLatin1Char(']')));
                    if (Depth <= 0)
                        break;
                }
                // Only the shape option, value, choices is kept. The first token loses its "[" and
                // the last its "]", giving "--move" and "top|up|down|bottom".
                if (Group.size() == 3 && Group[0].startsWith(QLatin1String("[--")) &&
                    Group[2].contains(QLatin1Char('|')))
                    Form.ChoicesAfterValue.insert(Group[0].mid(1), Group[2].chopped(1));
            } else if (Token.startsWith(QLatin1String("--"))) {
                if (ValueOptions.contains(Token))
                    ++I;  // its value
            } else {
                Form.Slots << Token;
            }
        }
        Forms << Form;
    }
    return Forms;
}

// A fixed argument ("save", "remedy|title"): lower-case words.
bool IsLiteral(const QString& ASlot)
{
    // "remedy|title" passes, while "MMID" and "QUERY..." fail on their capitals. An empty slot is
    // no literal either.
    for (const QChar C : ASlot)
        if (!(C.isLower() || C == QLatin1Char('|') || C == QLatin1Char('-')))
            return false;
    return !ASlot.isEmpty();
}

// The installation the command line names, when it exists; nothing is created.
QString ExistingInstallation(const QString& AHome)
{
    // The sources exclude each other: with a home given, neither LEXORA_HOME nor the default
    // folders are tried, even if that home holds no installation.
    QStringList Candidates;
    if (!AHome.isEmpty())
        Candidates << AHome;
    else if (!qEnvironmentVariableIsEmpty("LEXORA_HOME"))
        Candidates << qEnvironmentVariable("LEXORA_HOME");
    else
        Candidates << QCoreApplication::applicationDirPath() << PerUserApplicationFolder();
    for (const QString& Folder : Candidates)
        if (QFileInfo(Folder + QLatin1Char('/') + QLatin1String(TConfigStore::FileName)).isFile())
            return Folder;
    return QString();
}

// Needs only the configuration database, so no engine is built for it.
QStringList PackageNumbers(const QString& AHome)
{
    QStringList Numbers;
    const QString Folder = ExistingInstallation(AHome);
    if (Folder.isEmpty())
        return Numbers;
    TConfigStore Config(Folder);
    Config.OpenConfigDatabase();
    TSQLiteQuery Query(Config.ConfigDatabase(), QStringLiteral("SELECT MMID FROM MMPacks ORDER BY MMID"));
    while (Query.Next())
        Numbers << QString::number(Query.AsInt(0));
    return Numbers;
}

QStringList LibraryPairs(const QString& AHome)
{
    QStringList Pairs;
    const QString Folder = ExistingInstallation(AHome);
    if (Folder.isEmpty())
        return Pairs;
    // Declared before the engine, which is handed a reference to it, so that it is destroyed after
    // the engine.
    TConsoleUI UI;
    TLexoraEngine Engine(Folder, UI);
    // Cleared before the reconnect, so that no indexing callback is set while completion connects
    // the packages.
    Engine.Packages().OnIndexMMPackage = nullptr;
    Engine.Packages().ReconnectDatabases();
    TLibraryOrder Order;
    Order.Fill(Engine.Packages());
    for (const TLibraryRow& Row : Order.Rows)
        Pairs << QStringLiteral("%1:%2").arg(Row.MMId).arg(Row.LibId);
    return Pairs;
}

// What an argument named ASlot (an option's value name or a usage slot) takes.
QStringList SlotCandidates(const QString& ASlot, const QString& AHome)
{
    // Must come before the IsLiteral test, which also accepts bars and would offer "remedy|title"
    // as one word.
    if (ASlot.contains(QLatin1Char('|')))
        return ASlot.split(QLatin1Char('|'));
    if (ASlot == QLatin1String("DIR"))
        return {QStringLiteral(":dirs")};
    // Tested by their beginning, so that names such as "FILE..." or "OUT.csv" count as well.
    if (ASlot.startsWith(QLatin1String("FILE")) || ASlot.startsWith(QLatin1String("SOURCE")) ||
        ASlot.startsWith(QLatin1String("OUT.")))
        return {QStringLiteral(":files")};
    if (ASlot == QLatin1String("MMID"))
        return PackageNumbers(AHome);
    if (ASlot == QLatin1String("MMID:LIBID"))
        return LibraryPairs(AHome);
    if (IsLiteral(ASlot))
        return {ASlot};
    return {};  // a number, a query, a text: nothing to offer
}

// The candidates of the word being typed, before filtering by what it starts with.
QStringList Candidates(const QStringList& ABefore, const QString& ACurrent, QString& APrefix)
{
    APrefix = ACurrent;
    QString Home;
    qsizetype I = 0;
    for (; I < ABefore.size(); ++I) {
        const QString& Word = ABefore[I];
        if (Word == QLatin1String("--home") && I + 1 < ABefore.size())
            Home = ABefore[++I];
        else if (Word.startsWith(QLatin1String("--home=")))
            Home = Word.mid(7);
        else if (!Word.startsWith(QLatin1Char('-')))
            break;
    }
    if (I >= ABefore.size()) {
        if (ABefore.value(ABefore.size() - 1) == QLatin1String("--home"))
            return {QStringLiteral(":dirs")};
        if (ACurrent.startsWith(QLatin1String("--home="))) {
            // After "--home=" only the part behind the equals sign is being completed.
            APrefix = ACurrent.mid(7);
            return {QStringLiteral(":dirs")};
        }
        if (ACurrent.startsWith(QLatin1Char('-')))
            return GlobalOptions;
        QStringList Names;
        for (const TCliCommand* Command : TCommandRegistry::Instance().Commands())
            Names << Command->Name;
        return Names;
    }
    const TCliCommand* Command = TCommandRegistry::Instance().Find(ABefore[I]);
    if (!Command)
        return {};
    auto OptionOf = [Command](const QString& AWord) -> const TCliOption* {
        for (const TCliOption& Option : Command->Options)
            if (AWord == QStringLiteral("--") + Option.Name)
                return &Option;
        return nullptr;
    };

    // The words after the command: its arguments, and the option whose value is typed now.
    QStringList Arguments;
    bool OptionsEnded = false;
    // Cleared at every word, so it survives the loop only if the value was the last word before
    // the current one. After "libraries --move 1:3" it is "--move", which leads to the choices
    // top, up, down and bottom.
    QString LastValueOption;  // the option whose value the previous word was
    for (qsizetype J = I + 1; J < ABefore.size(); ++J) {
        const QString& Word = ABefore[J];
        LastValueOption.clear();
        // A lone "-" is an argument, as are all words after "--".
        if (OptionsEnded || !Word.startsWith(QLatin1Char('-')) || Word == QLatin1String("-")) {
            Arguments << Word;
        } else if (Word == QLatin1String("--")) {
            OptionsEnded = true;
        } else if (Word.contains(QLatin1Char('='))) {
            LastValueOption = Word.section(QLatin1Char('='), 0, 0);
        } else if (const TCliOption* Option = OptionOf(Word); Option && !Option->ValueName.isEmpty()) {
            // Nothing follows the option yet, so the current word is its value. Otherwise the
            // value is stepped over, to keep it from counting as an argument.
            if (J + 1 == ABefore.size())
                return SlotCandidates(Option->ValueName, Home);  // the value typed now
            ++J;
            LastValueOption = Word;
        }
    }
    // "--scope=par" is split into the option "--scope" and the prefix "par"; the candidates are
    // bare values.
    if (!OptionsEnded && ACurrent.startsWith(QLatin1String("--")) && ACurrent.contains(QLatin1Char('='))) {
        const TCliOption* Option = OptionOf(ACurrent.section(QLatin1Char('='), 0, 0));
        APrefix = ACurrent.section(QLatin1Char('='), 1);
        return Option && !Option->ValueName.isEmpty() ? SlotCandidates(Option->ValueName, Home) : QStringList();
    }
    if (!OptionsEnded && ACurrent.startsWith(QLatin1Char('-'))) {
        QStringList Names{QStringLiteral("--help")};
        for (const TCliOption& Option : Command->Options)
            Names << QStringLiteral("--") + Option.Name;
        return Names;
    }

    QStringList Result;
    for (const TUsageForm& Form : UsageForms(*Command)) {
        if (!LastValueOption.isEmpty() && Form.ChoicesAfterValue.contains(LastValueOption)) {
            Result += Form.ChoicesAfterValue.value(LastValueOption).split(QLatin1Char('|'));
            continue;
        }
        // The form fits when every fixed argument typed so far is one it names.
        bool Fits = true;
        for (qsizetype K = 0; K < Arguments.size() && Fits; ++K) {
            // An argument beyond the last slot fits only if that slot ends in "...", meaning it
            // may repeat. With the slots "add" and "FILE", a third argument rules the form out.
            const QString Slot = K < Form.Slots.size() ? Form.Slots[K] : QString();
            if (Slot.isEmpty() && !(Form.Slots.value(Form.Slots.size() - 1).endsWith(QLatin1String("..."))))
                Fits = false;
            else if (IsLiteral(Slot) && !Slot.split(QLatin1Char('|')).contains(Arguments[K]))
                Fits = false;
        }
        if (!Fits)
            continue;
        // The number of finished arguments is also the index of the slot being typed.
        const qsizetype N = Arguments.size();
        if (N < Form.Slots.size())
            Result += SlotCandidates(Form.Slots[N], Home);
        else if (!Form.Slots.isEmpty() && Form.Slots.last().endsWith(QLatin1String("...")))
            Result += SlotCandidates(Form.Slots.last(), Home);
    }
    return Result;
}

}  // namespace

// Markers pass the filter whatever was typed, because the shell matches file names itself. An
// EMMError leaves Found empty, so nothing is printed.
void CompleteCommandLine(const QStringList& AWords, QTextStream& AOut)
{
    const QString Current = AWords.value(AWords.size() - 1);
    QString Prefix;
    QStringList Found;
    try {
        Found = Candidates(AWords.mid(0, AWords.size() - 1), Current, Prefix);
    } catch (const EMMError&) {
        // An installation that cannot be read offers nothing.
    }
    // Several forms of one command can offer the same word.
    Found.removeDuplicates();
    for (const QString& Candidate : Found)
        if (Candidate.startsWith(QLatin1Char(':')) || Candidate.startsWith(Prefix))
            AOut << Candidate << '\n';
}
