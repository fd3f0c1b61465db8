// Commands of the materia medica tree and the fragment display: the tree in either view and
// the document the text view loads for one fragment.
#include "cli/CommandRegistry.h"

#include "packages/FragmentDisplay.h"
#include "packages/MMTree.h"

namespace {

// Connects the packages and loads the lists the tree and the display read, as start-up does.
TPackageCatalog& OpenCatalog(TCliContext& AContext)
{
    TPackageCatalog& Catalog = AContext.Engine().Packages();
    Catalog.ReconnectDatabases();
    Catalog.LoadRemedyList();
    Catalog.LoadLibraryList();
    Catalog.LoadFragmentTitles();
    return Catalog;
}

int IntArgument(const QString& AText, const char* AName)
{
    bool Ok = false;
    const int Value = AText.toInt(&Ok);
    if (!Ok)
        throw ECliUsage(QStringLiteral("%1 must be a whole number, not \"%2\"").arg(QLatin1String(AName), AText));
    return Value;
}

}  // namespace

LEXORA_CLI_COMMAND(Tree, "tree", "tree remedy|title", "the materia medica tree in that view, in tree order")
{
    if (Context.Args.size() != 1)
        throw ECliUsage(QStringLiteral("tree takes one argument: remedy or title"));
    const QString View = Context.Args.first();
    if (View != QLatin1String("remedy") && View != QLatin1String("title"))
        throw ECliUsage(QStringLiteral("unknown view \"%1\": remedy or title").arg(View));
    OpenCatalog(Context);
    TMMTree& Tree = Context.Engine().MMTree();
    Tree.SetupMMTree();
    Tree.GlobalMMViewMode = View == QLatin1String("remedy") ? MMViewByRemedy : MMViewByTitle;
    Tree.FillMMTree(Tree.GlobalMMViewMode);
    for (const auto& Top : Tree.Model().Root()->Children) {
        Context.Out << Top->Data.Caption << ' ' << TMMTreeModel::StaticText(*Top) << '\n';
        for (const auto& Child : Top->Children) {
            const TMMTreeNodeData& Data = Child->Data;
            Context.Out << "  " << Data.Caption << '\t' << Data.MMId << '\t' << Data.LibId << '\t' << Data.RemId << '\n';
        }
    }
    return 0;
}

LEXORA_CLI_COMMAND(View, "view", "view MMID LIBID FRAGID",
                   "the HTML document the text view loads for that fragment (plain display)")
{
    if (Context.Args.size() != 3)
        throw ECliUsage(QStringLiteral("view takes three arguments: MMID LIBID FRAGID"));
    const int MMId = IntArgument(Context.Args[0], "MMID");
    const int LibId = IntArgument(Context.Args[1], "LIBID");
    const int FragId = IntArgument(Context.Args[2], "FRAGID");
    TConfigStore& Config = Context.Config();
    Config.LoadOptions();
    TPackageCatalog& Catalog = OpenCatalog(Context);
    if (MMId != 1 && Catalog.GlobalAdditionalMMIds.IndexOf(MMId) < 0)
        throw EMMError(QStringLiteral("MM package %1 is not installed.").arg(MMId));
    Context.Out << BuildFragmentDocument(Catalog, Config.GlobalProgramOptionsItem, MMId, LibId, FragId);
    return 0;
}
