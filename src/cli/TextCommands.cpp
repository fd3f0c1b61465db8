// Commands of the text passes: the sentence-end pass and the fragment scan's marker mode,
// from standard input to standard output.
#include "cli/CommandRegistry.h"

#include "text/FragmentScan.h"
#include "text/SentenceEnds.h"

#include <QFile>

namespace {

// Abbreviations as the program loads them at start: abbrlist.txt or the built-ins, plus the
// remedy abbreviations of the installation when it has packages.
void LoadAbbreviations(TCliContext& AContext)
{
    TLexoraEngine& Engine = AContext.Engine();
    if (QFile::exists(AContext.AppPath + QStringLiteral("/config.db3"))) {
        try {
            Engine.OpenInstallation();
            return;
        } catch (const ENoPackagesInstalled&) {
            // A new installation: abbrlist.txt alone.
        }
    }
    Engine.TextLists().LoadAbbreviationLists(AContext.AppPath, {});
}

}  // namespace

LEXORA_CLI_COMMAND(MarkSentences, "mark-sentences", "mark-sentences",
                   "stdin (UTF-8 HTML) with sentence-end marks, to stdout")
{
    Context.ExpectArguments(0, 0);
    LoadAbbreviations(Context);
    const QString Text = QString::fromUtf8(TCliContext::ReadStdin());
    Context.Out << MarkSentenceEnds(Context.Engine().TextLists(), Text);
    return 0;
}

LEXORA_CLI_COMMAND(MarkFragment, "mark-fragment", "mark-fragment",
                   "stdin (UTF-8 HTML) with heading/paragraph/sentence markers, to stdout")
{
    Context.ExpectArguments(0, 0);
    QString Text = QString::fromUtf8(TCliContext::ReadStdin());
    ProcessFragmentText(Context.Engine().TextLists(), 0, 0, nullptr, Text);
    Context.Out << Text;
    return 0;
}
