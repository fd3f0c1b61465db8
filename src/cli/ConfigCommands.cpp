// Commands on the configuration database: the options record and the search history.
#include "cli/CommandRegistry.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// The JSON value of one option: Booleans and integers typed, font names as text.
QJsonValue OptionJsonValue(const QString& AKey, const QString& AText)
{
    // Font names are tested first, so a font called "TRUE" or one written only in digits still
    // comes out as JSON text.
    if (AKey.endsWith(QLatin1String("FontName")))
        return AText;
    if (AText == QLatin1String("TRUE") || AText == QLatin1String("FALSE"))
        return AText == QLatin1String("TRUE");
    // toInt sets Ok only when the whole text is a number within the range of int: "12" becomes the
    // number 12, while "12px", an empty text or a number too large stays a string.
    bool Ok = false;
    const int Value = AText.toInt(&Ok);
    return Ok ? QJsonValue(Value) : QJsonValue(AText);
}

}  // namespace

LEXORA_CLI_COMMAND(Options, "options", "options [--json]",
                   "the options record after loading, one Key=Value a line, in save order", CliJsonOption())
{
    Context.ExpectArguments(0, 0);
    TConfigStore& Config = Context.Config();
    Config.LoadOptions();
    QJsonObject Json;
    // The order of ProgramOptionKeys shows only in the text output, because a QJsonObject keeps
    // its keys sorted by name.
    for (const QString& Key : ProgramOptionKeys()) {
        const QString Text = ProgramOptionText(Config.GlobalProgramOptionsItem, Key);
        if (Context.Json())
            Json.insert(Key, OptionJsonValue(Key, Text));
        else
            Context.Out << Key << '=' << Text << '\n';
    }
    // The object is printed once after the loop, so that the output is one JSON document.
    if (Context.Json())
        Context.PrintJson(Json);
    return 0;
}

LEXORA_CLI_COMMAND(History, "history", "history [--json]", "the search history, one entry a line, newest first",
                   CliJsonOption())
{
    Context.ExpectArguments(0, 0);
    QStringList History;
    Context.Config().LoadSearchHistory(History);
    if (Context.Json()) {
        Context.PrintJson(QJsonArray::fromStringList(History));
        return 0;
    }
    for (const QString& Entry : History)
        Context.Out << Entry << '\n';
    return 0;
}
