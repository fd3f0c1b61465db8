// The library list of the materia medica options from the shell: order, enabled flags and
// the moves of the options dialog, written as its OK writes them.
#include "cli/CommandRegistry.h"

#include "packages/LibraryOrder.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// One change asked for on the command line. Kind has no default and is given when the object is
// created; Direction is read for Move alone and keeps its default otherwise.
struct TLibraryChange {
    enum { Move, Enable, Disable } Kind;
    int MMId = 0;
    int LibId = 0;
    TLibraryMove Direction = TLibraryMove::Up;
};

// "MMID:LIBID".
void ParseLibrary(const QString& AText, TLibraryChange& AChange)
{
    // Exactly two parts are wanted. "1:2:3" never reaches the conversions, so both flags stay
    // false, and "1:" fails on its empty second part; both end in the usage error. Whether the
    // library exists is checked later, against the filled order.
    const QStringList Parts = AText.split(QLatin1Char(':'));
    bool MMOk = false;
    bool LibOk = false;
    if (Parts.size() == 2) {
        AChange.MMId = Parts[0].toInt(&MMOk);
        AChange.LibId = Parts[1].toInt(&LibOk);
    }
    if (!MMOk || !LibOk)
        throw ECliUsage(QStringLiteral("a library is given as MMID:LIBID, not \"%1\"").arg(AText));
}

// Compares exactly, so "Top" is refused like any unknown word.
TLibraryMove ParseDirection(const QString& AText)
{
    if (AText == QLatin1String("top"))
        return TLibraryMove::Top;
    if (AText == QLatin1String("up"))
        return TLibraryMove::Up;
    if (AText == QLatin1String("down"))
        return TLibraryMove::Down;
    if (AText == QLatin1String("bottom"))
        return TLibraryMove::Bottom;
    throw ECliUsage(QStringLiteral("a move is top, up, down or bottom, not \"%1\"").arg(AText));
}

}  // namespace

LEXORA_CLI_COMMAND(Libraries, "libraries",
                   "libraries [--json] [--move MMID:LIBID top|up|down|bottom] [--enable MMID:LIBID] [--disable MMID:LIBID]",
                   "every library in list order: order, enabled 1/0, MMId, LibId, author, title, year, package name; "
                   "changes order or enabled flags as the materia medica options do",
                   CliValueOption("move", "MMID:LIBID", "moves the library top, up, down or bottom (the direction follows)"),
                   CliValueOption("enable", "MMID:LIBID", "enables the library"),
                   CliValueOption("disable", "MMID:LIBID", "disables the library"), CliJsonOption())
{
    const bool Json = Context.Json();
    // All changes are collected and their syntax checked before the packages are opened, so a
    // usage error leaves the installation untouched.
    QList<TLibraryChange> Changes;
    // The option holds just the library; the direction is the command's one positional argument.
    if (Context.Flag(QStringLiteral("move"))) {
        TLibraryChange Change{TLibraryChange::Move};
        ParseLibrary(Context.Value(QStringLiteral("move")), Change);
        if (Context.Args.isEmpty())
            throw ECliUsage(QStringLiteral("--move needs a direction: top, up, down or bottom"));
        Change.Direction = ParseDirection(Context.Args.first());
        Changes.append(Change);
    }
    // Has to stand before the next loop: at this point Changes can hold only the move, so "not
    // empty" means that the direction is expected. Without --move no argument is allowed.
    Context.ExpectArguments(Changes.isEmpty() ? 0 : 1, Changes.isEmpty() ? 0 : 1);
    // Changes are applied in the order they are added: move, enable, disable. If one library is
    // both enabled and disabled, disabling wins.
    for (const auto& [Option, Kind] : {std::pair{"enable", TLibraryChange::Enable}, std::pair{"disable", TLibraryChange::Disable}}) {
        if (!Context.Flag(QLatin1String(Option)))
            continue;
        TLibraryChange Change{Kind};
        ParseLibrary(Context.Value(QLatin1String(Option)), Change);
        Changes.append(Change);
    }

    TPackageCatalog& Catalog = Context.Engine().Packages();
    Catalog.ReconnectDatabases();
    TLibraryOrder Order;
    Order.Fill(Catalog);
    for (const TLibraryChange& Change : Changes) {
        // Looked up anew for each change, because an earlier move may have shifted the rows.
        const int Row = Order.IndexOf(Change.MMId, Change.LibId);
        // Changes so far exist only in Order, so throwing here saves none of them, not even those
        // that were found.
        if (Row < 0)
            throw EMMError(QStringLiteral("MM package %1 has no library %2.").arg(Change.MMId).arg(Change.LibId));
        if (Change.Kind == TLibraryChange::Move)
            Order.MoveSelected({Row}, Change.Direction);
        else
            Order.Rows[Row].Checked = Change.Kind == TLibraryChange::Enable;
    }
    // A plain listing writes nothing to the database.
    if (!Changes.isEmpty())
        Order.SaveLibraryOrder(Catalog.Database());

    QJsonArray List;
    // The rows come from the same Order object, so they are listed as the moves above left them.
    for (const TLibraryRow& Row : Order.Rows) {
        if (Json) {
            List.append(QJsonObject{{"order", Row.LibOrder}, {"enabled", Row.Enabled}, {"mmid", Row.MMId},
                                    {"libid", Row.LibId}, {"author", Row.LibAuthor}, {"title", Row.LibTitle},
                                    {"year", Row.LibYear}, {"package", Row.MMName}});
            continue;
        }
        Context.Out << Row.LibOrder << '\t' << (Row.Enabled ? 1 : 0) << '\t' << Row.MMId << '\t' << Row.LibId << '\t'
                    << Row.LibAuthor << '\t' << Row.LibTitle << '\t' << Row.LibYear << '\t' << Row.MMName << '\n';
    }
    if (Json)
        Context.PrintJson(List);
    return 0;
}
