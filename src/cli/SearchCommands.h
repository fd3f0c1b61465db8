#pragma once
// The search from the shell: the search options shared by every command that runs a search
// (search, units, and the result commands), running one search as the window does, and the
// text and JSON forms of a result page.
#include "cli/CommandRegistry.h"
#include "results/SearchCommand.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QTextStream>
#include <optional>

struct TCliSearchOptions {
    TSearchSettings Settings;          // the window's design state unless given
    std::optional<bool> AutoSuggest;   // unset: the stored option
    bool Units = false;                // list each hit's matched units
    bool Json = false;
};

// The search options of every command that runs a search: --scope, --case, --levels, --nodc,
// --no-headings, --group, --order, --autosuggest, --json, and --units with AUnits (only the
// commands that print hit lists take it).
TCliOptions CliSearchOptions(bool AUnits = false);
// Their names, without "--" and without --json.
QStringList SearchOptionNames();
// Their values as given to the command; ECliUsage for a bad value.
TCliSearchOptions CliSearchOptionsOf(const TCliContext& AContext);
// The query: AWords joined by blanks; ECliUsage when it is empty.
QString CliQueryOf(const QStringList& AWords, const char* ACommand);

// Loads the options, connects the packages and loads their lists, as start-up does.
void PrepareCliSearch(TCliContext& AContext, const TCliSearchOptions& AOptions);

// One search of AQuery with AHistory as the search box's list (updated). Call
// PrepareCliSearch first.
TSearchRun RunCliSearch(TCliContext& AContext, const TCliSearchOptions& AOptions, const QString& AQuery,
                        QStringList& AHistory, QString& ABoxText);

// The hit's matched units (those computed so far) as a JSON array.
QJsonArray HitUnitsJson(const TMMTreeNode& AHit);

// The matched units of every hit of the page (computed where not yet known).
void ComputeAllHitUnits(TCliContext& AContext, TAdvMMSRData& APage);

// "<count> records", "suggest: <term> -> <word>" lines, then the tree: a group line
// "<caption> (<hits>)" and per hit "  <caption>\t<MMId>\t<LibId>\t<FragId>" followed by
// "\t<unit>,<unit>,..." with AUnits (from each hit's unit list).
void PrintSearchResultText(QTextStream& AOut, const TAdvMMSRData* APage, int ACount, const TSuggestionStep* ASuggestion,
                           bool AUnits);
// The same as one JSON object: query, caption, count, elapsed_ms, suggestions, excluded,
// groups with their hits (and units with AUnits).
QJsonObject SearchResultJson(const QString& AQuery, const TAdvMMSRData* APage, int ACount, qint64 AElapsedMs,
                             const TSuggestionStep* ASuggestion, const QStringList& AExcluded, bool AUnits);
