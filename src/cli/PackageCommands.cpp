// Commands on the installed materia medica packages.
#include "cli/CommandRegistry.h"
#include "cli/OptionsCommands.h"

#include "core/AppPaths.h"
#include "text/readers/SourceReaders.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

LEXORA_CLI_COMMAND(Packages, "packages",
                   "packages [--json] | packages add [--passphrase-stdin] FILE | packages delete MMID | "
                   "packages build [--json] OUT.db3 --title TITLE [--author A] [--year Y] [--install] [--passphrase-stdin] "
                   "[--force] [--skip-bad] [--add-remedies] [--dry-run] [--max-file-size MB] SOURCE...",
                   "one line per MMPacks row: MMID, name, full path, indexed yes/no, present/missing; "
                   "adds or deletes a package as the materia medica options do; builds a package from your own "
                   "files (the formats are listed below; a book in one file is split at its remedy or chapter headings), "
                   "folders read recursively in name order; a text whose heading, title, first line or file name names a remedy of "
                   "base.db3 (name, alias or abbreviation, ignoring case, diacritics, blanks, \"-\", \"_\", \".\", a "
                   "parenthesised part and a site's name after \" - \" or \" | \") becomes that remedy's text, the others "
                   "chapters; the package carries its remedies' names, so any installation files its texts under them",
                   CliJsonOption(),
                   CliFlag("passphrase-stdin", "add, build: the package's passphrase is the first line of standard input "
                                               "(build: else a random one is made and kept in mmkeys.cfg)"),
                   CliValueOption("title", "TITLE", "build: the book's title (also the package's name)"),
                   CliValueOption("author", "A", "build: the book's author"),
                   CliValueOption("year", "Y", "build: the book's year"),
                   CliFlag("install", "build: add the package to this installation and index it"),
                   CliFlag("force", "build: replace OUT.db3 when it exists"),
                   CliFlag("skip-bad", "build: list and skip the bad files of a folder instead of stopping"),
                   CliFlag("add-remedies", "build: texts that name no remedy become new remedies of base.db3"),
                   CliFlag("dry-run", "build: list where every text would go (remedy and rule, or chapter); write nothing"),
                   CliValueOption("max-file-size", "MB", "build: larger files are refused (default 64)"))
{
    // Without arguments this is an empty string, which matches no action and leads on to the
    // listing.
    const QString Action = Context.Args.value(0);
    // Goes first because the checks below refuse the options that belong to build;
    // RunPackagesBuild does its own checking.
    if (Action == QLatin1String("build"))
        return RunPackagesBuild(Context);
    // From here on the action is not build, so each of these options is a usage error instead of
    // being silently ignored: "packages --force" stops here. A new option meant for build alone
    // has to be added to this list as well.
    for (const char* Option : {"title", "author", "year", "install", "force", "skip-bad", "add-remedies", "dry-run", "max-file-size"})
        if (Context.Flag(QLatin1String(Option)))
            throw ECliUsage(QStringLiteral("--%1 belongs to packages build").arg(QLatin1String(Option)));
    // Build has already returned, so add is the only action left that may read a passphrase.
    if (Context.Flag(QStringLiteral("passphrase-stdin")) && Action != QLatin1String("add"))
        throw ECliUsage(QStringLiteral("--passphrase-stdin belongs to packages add and packages build"));
    // The action word stays in Context.Args, as RunPackagesMaintenance expects to find it there
    // and tells add from delete by it.
    if (Action == QLatin1String("add") || Action == QLatin1String("delete")) {
        if (Context.Json())
            throw ECliUsage(QStringLiteral("--json belongs to packages and packages build"));
        return RunPackagesMaintenance(Context);
    }
    // An unknown action also arrives here, and as the listing takes no arguments, "packages list"
    // is refused by this check.
    Context.ExpectArguments(0, 0);
    const TAppPaths Paths(Context.AppPath);
    // The columns are read by position below: 0 is MMID, 1 the name, 2 the path and 3 the indexed
    // mark. Changing the SELECT means changing those numbers too.
    TSQLiteQuery Query(Context.Config().ConfigDatabase(),
                       QStringLiteral("SELECT MMID, MMName, MMPath, MMCompiled FROM MMPacks ORDER BY MMID"));
    QJsonArray Json;
    while (Query.Next()) {
        // The stored path is resolved through the application's folder, and the same full path is
        // both tested for existence and printed.
        const QString FullPath = Paths.GetFullPath(Query.AsText(2));
        const bool Indexed = Query.AsInt(3) == 1;
        // Tells only that something exists at that path now; the package is not opened, so
        // "present" says nothing about its contents or its key.
        const bool Present = QFileInfo::exists(FullPath);
        if (Context.Json()) {
            // The cast selects the 64-bit integer constructor of QJsonValue, whatever integer type
            // AsInt returns.
            Json.append(QJsonObject{{QStringLiteral("mmid"), static_cast<qint64>(Query.AsInt(0))},
                                    {QStringLiteral("name"), Query.AsText(1)},
                                    {QStringLiteral("path"), FullPath},
                                    {QStringLiteral("indexed"), Indexed},
                                    {QStringLiteral("present"), Present}});
            continue;
        }
        Context.Out << Query.AsInt(0) << '\t' << Query.AsText(1) << '\t' << FullPath << '\t' << (Indexed ? "yes" : "no")
                    << '\t' << (Present ? "present" : "missing") << '\n';
    }
    // Printed once after the loop, so the output is a single array, and an empty MMPacks table
    // gives an empty array rather than no output.
    if (Context.Json())
        Context.PrintJson(Json);
    return 0;
}

// This object is built during static initialisation, so SourceFormatList() must work before main
// has set anything up. Its text takes the place of %1, with ", EPUB" changed to start a new line
// to keep the help narrow; if the list does not contain that piece, it is inserted unchanged.
static const TCliHelpDetails PackagesDetails(
    "packages",
    QStringLiteral("packages build reads %1.\n"
                   "Encodings: a byte-order mark (UTF-8, UTF-16), an HTML <meta charset> or XML declaration,\n"
                   "else UTF-8, else the legacy encoding that is detected (the output names it). A file that\n"
                   "holds a book (two remedy headings or more, or several chapter headings) is split into\n"
                   "one text per remedy or chapter; the navigation of a web edition (nav, header, footer,\n"
                   "aside, link lists found on most pages of a folder) is left out. Every file and folder\n"
                   "left out is listed with its reason.")
        .arg(SourceFormatList().replace(QStringLiteral(", EPUB"), QStringLiteral(",\nEPUB"))));
