// The synonym lookup from the shell: what the search would get for one term.
#include "cli/CommandRegistry.h"
#include "cli/OptionsCommands.h"
#include "text/TextNormalisation.h"

namespace {

// "--levels" value: digits 1 to 6 (each enables its level), or "0" for none.
uint8_t ParseLevels(const QString& AValue)
{
    if (AValue == QStringLiteral("0"))
        return 0;
    uint8_t Levels = 0;
    for (const QChar C : AValue) {
        if (C < QLatin1Char('1') || C > QLatin1Char('6'))
            throw ECliUsage(QStringLiteral("--levels takes digits 1 to 6, or 0 for none: ") + AValue);
        Levels |= static_cast<uint8_t>(1u << (C.unicode() - '1'));
    }
    if (Levels == 0)
        throw ECliUsage(QStringLiteral("--levels needs a value"));
    return Levels;
}

QString OptionValue(const QStringList& AArgs, qsizetype& AIndex)
{
    if (AIndex + 1 >= AArgs.size())
        throw ECliUsage(AArgs.at(AIndex) + QStringLiteral(" needs a value"));
    return AArgs.at(++AIndex);
}

}  // namespace

LEXORA_CLI_COMMAND(Synonyms, "synonyms", "synonyms [--levels D] [--nodc] [--words N] TERM | synonyms update [--url URL]",
                   "the synonym lookup's output for TERM, one text a line, in output order; "
                   "update: the synonym file update from the web (LEXORA_SYNONYMS_URL or --url)")
{
    if (!Context.Args.isEmpty() && Context.Args.first() == QLatin1String("update"))
        return RunSynonymsUpdate(Context);
    uint8_t Levels = 3;  // S1 and S2, the search tool bar's design state
    bool NoDiacritics = false;
    int WordCount = -1;
    QStringList Terms;
    for (qsizetype I = 0; I < Context.Args.size(); ++I) {
        const QString& Arg = Context.Args.at(I);
        if (Arg == QStringLiteral("--levels")) {
            Levels = ParseLevels(OptionValue(Context.Args, I));
        } else if (Arg == QStringLiteral("--nodc")) {
            NoDiacritics = true;
        } else if (Arg == QStringLiteral("--words")) {
            const QString Value = OptionValue(Context.Args, I);
            bool Ok = false;
            WordCount = Value.toInt(&Ok);
            if (!Ok || WordCount < 1)
                throw ECliUsage(QStringLiteral("--words takes a positive number: ") + Value);
        } else if (Arg.startsWith(QStringLiteral("--"))) {
            throw ECliUsage(QStringLiteral("unknown option: ") + Arg);
        } else {
            Terms.append(Arg);
        }
    }
    if (Terms.size() != 1 || Terms.first().trimmed().isEmpty())
        throw ECliUsage(QStringLiteral("synonyms takes one TERM"));

    // The search hands the lookup its terms in the form of the word list it searches.
    QString Term = Terms.first().simplified();
    if (NoDiacritics)
        Term = NODCForm(Term);
    if (WordCount < 0)
        WordCount = static_cast<int>(Term.split(QLatin1Char(' ')).size());

    TSynonymStore& Store = Context.Engine().Synonyms();
    Store.LoadSynonyms();
    TSimpleSortStringList Output;
    Output.SetSorted(true);
    Store.LookupSynonyms(Output, Levels, nullptr, WordCount, NoDiacritics, Term);
    for (int I = 0; I < Output.Count(); ++I)
        Context.Out << Output.Strings(I) << '\n';
    return 0;
}
