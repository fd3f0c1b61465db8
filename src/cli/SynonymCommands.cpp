// The synonym lookup from the shell: what the search would get for one term.
#include "cli/CommandRegistry.h"
#include "cli/OptionsCommands.h"
#include "text/TextNormalisation.h"

#include <QJsonArray>

// One command name serves two jobs: a first argument "update" hands over to RunSynonymsUpdate,
// anything else is a TERM to look up.
LEXORA_CLI_COMMAND(Synonyms, "synonyms",
                   "synonyms [--levels D] [--nodc] [--words N] [--json] TERM | synonyms update [--url URL]",
                   "the synonym lookup's output for TERM, one text a line, in output order; "
                   "update: the synonym file update from the web (LEXORA_SYNONYMS_URL or --url)",
                   CliValueOption("url", "URL", "update: the address of the synonym archive"),
                   CliValueOption("levels", "D", "synonym levels: digits 1 to 6, or 0 for none (default 12)"),
                   CliFlag("nodc", "look up without diacritics"),
                   CliValueOption("words", "N", "the number of words of TERM the lookup is told (default: counted)"),
                   CliJsonOption())
{
    // Compared with regard to case, so "Update" is still looked up as a term.
    if (!Context.Args.isEmpty() && Context.Args.first() == QLatin1String("update")) {
        Context.RefuseOptions({QStringLiteral("levels"), QStringLiteral("nodc"), QStringLiteral("words"), QStringLiteral("json")},
                              QStringLiteral("synonyms update"));
        return RunSynonymsUpdate(Context);
    }
    if (Context.Flag(QStringLiteral("url")))
        throw ECliUsage(QStringLiteral("--url belongs to synonyms update"));
    // S1 and S2, the search tool bar's design state.
    const uint8_t Levels = Context.Flag(QStringLiteral("levels")) ? LevelsArgument(Context.Value(QStringLiteral("levels"))) : 3;
    const bool NoDiacritics = Context.Flag(QStringLiteral("nodc"));
    // -1 means "not given"; a given value below 1 is refused, so the two cannot be confused.
    int WordCount = -1;
    if (Context.Flag(QStringLiteral("words"))) {
        const QString Value = Context.Value(QStringLiteral("words"));
        bool Ok = false;
        WordCount = Value.toInt(&Ok);
        // "two" fails the conversion, while "0" and "-3" convert and are caught by the range test.
        if (!Ok || WordCount < 1)
            throw ECliUsage(QStringLiteral("--words takes a positive number, not \"%1\"").arg(Value));
    }
    // A term of several words must reach the command as one argument, so the shell needs quotes
    // around it.
    const QStringList& Terms = Context.Args;
    if (Terms.size() != 1 || Terms.first().trimmed().isEmpty())
        throw ECliUsage(QStringLiteral("synonyms takes one TERM"));

    // The search hands the lookup its terms in the form of the word list it searches.
    QString Term = Terms.first().simplified();
    if (NoDiacritics)
        Term = NODCForm(Term);
    // Counted on the simplified term: "  nux   vomica " has become "nux vomica" and gives 2. A
    // count from --words is passed on even when it differs.
    if (WordCount < 0)
        WordCount = static_cast<int>(Term.split(QLatin1Char(' ')).size());

    TSynonymStore& Store = Context.Engine().Synonyms();
    Store.LoadSynonyms();
    TSynonymOutputList Output;
    // Set before the lookup fills the list.
    Output.SetSorted(true);
    Store.LookupSynonyms(Output, Levels, nullptr, WordCount, NoDiacritics, Term);
    // Both output forms print this one list, so their texts and order agree.
    QStringList Texts;
    for (int I = 0; I < Output.Count(); ++I)
        Texts << Output.Strings(I);
    if (Context.Json())
        Context.PrintJson(QJsonArray::fromStringList(Texts));
    else
        for (const QString& Text : Texts)
            Context.Out << Text << '\n';
    return 0;
}
