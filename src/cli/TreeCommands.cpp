// Commands of the materia medica tree and the fragment display: the tree in either view and
// the document the text view loads for one fragment.
#include "cli/CommandRegistry.h"

#include "packages/FragmentDisplay.h"
#include "packages/MMTree.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Opens the installation as start-up does; the tree and the display read its lists.
TPackageCatalog& OpenCatalog(TCliContext& AContext)
{
    // An installation without packages is not handled here: ENoPackagesInstalled passes up to
    // main, which shows how to add one.
    AContext.Engine().OpenInstallation();
    return AContext.Engine().Packages();
}

}  // namespace

LEXORA_CLI_COMMAND(Tree, "tree", "tree [--json] remedy|title", "the materia medica tree in that view, in tree order",
                   CliJsonOption())
{
    Context.ExpectArguments(1, 1, "one argument: remedy or title");
    const QString View = Context.Args.first();
    // Checked before the installation is opened, so a mistyped view fails without loading
    // anything.
    if (View != QLatin1String("remedy") && View != QLatin1String("title"))
        throw ECliUsage(QStringLiteral("unknown view \"%1\": remedy or title").arg(View));
    OpenCatalog(Context);
    TMMTree& Tree = Context.Engine().MMTree();
    // The tree is set up before the mode is chosen and the nodes are filled in; the loops below
    // read what FillMMTree leaves in the model.
    Tree.SetupMMTree();
    Tree.GlobalMMViewMode = View == QLatin1String("remedy") ? MMViewByRemedy : MMViewByTitle;
    Tree.FillMMTree(Tree.GlobalMMViewMode);
    if (Context.Json()) {
        QJsonArray Json;
        // The root itself is not printed. Exactly two levels are: the top nodes and their direct
        // children.
        for (const auto& Top : Tree.Model().Root()->Children) {
            QJsonArray Children;
            for (const auto& Child : Top->Children) {
                const TMMTreeNodeData& Data = Child->Data;
                Children.append(QJsonObject{{QStringLiteral("caption"), Data.Caption},
                                            {QStringLiteral("mmid"), Data.MMId},
                                            {QStringLiteral("libid"), Data.LibId},
                                            {QStringLiteral("remid"), Data.RemId}});
            }
            // A top node gives its caption and children alone; the three ids are written for the
            // children.
            Json.append(QJsonObject{{QStringLiteral("caption"), Top->Data.Caption}, {QStringLiteral("children"), Children}});
        }
        Context.PrintJson(Json);
        return 0;
    }
    for (const auto& Top : Tree.Model().Root()->Children) {
        // The text form adds the node's StaticText after the caption, which the JSON form leaves
        // out.
        Context.Out << Top->Data.Caption << ' ' << TMMTreeModel::StaticText(*Top) << '\n';
        for (const auto& Child : Top->Children) {
            const TMMTreeNodeData& Data = Child->Data;
            // Tabs separate the fields, so a caption containing blanks remains one field.
            Context.Out << "  " << Data.Caption << '\t' << Data.MMId << '\t' << Data.LibId << '\t' << Data.RemId << '\n';
        }
    }
    return 0;
}

LEXORA_CLI_COMMAND(View, "view", "view [--json] MMID LIBID FRAGID",
                   "the HTML document the text view loads for that fragment (plain display)", CliJsonOption())
{
    Context.ExpectArguments(3, 3, "MMID LIBID FRAGID");
    // The three numbers are read before the installation is opened.
    const int MMId = IntArgument(Context.Args[0], "MMID");
    const int LibId = IntArgument(Context.Args[1], "LIBID");
    const int FragId = IntArgument(Context.Args[2], "FRAGID");
    TPackageCatalog& Catalog = OpenCatalog(Context);
    TConfigStore& Config = Context.Config();
    // Package 1 is accepted without a look at the list; another id must be among the additional
    // packages. With 5 and 8 listed, MMID 7 ends here with "not installed".
    if (MMId != 1 && Catalog.GlobalAdditionalMMIds.IndexOf(MMId) < 0)
        throw EMMError(QStringLiteral("MM package %1 is not installed.").arg(MMId));
    // An empty text counts as a missing fragment. Testing it first gives an error message instead
    // of a document built around nothing.
    if (Catalog.ReadFragmentText(MMId, LibId, FragId).isEmpty())
        throw EMMError(QStringLiteral("Fragment %1 %2 %3 does not exist.").arg(MMId).arg(LibId).arg(FragId));
    // The document depends on the stored program options, so the same fragment can look different
    // in another application folder.
    const QString Html = BuildFragmentDocument(Catalog, Config.GlobalProgramOptionsItem, MMId, LibId, FragId);
    if (Context.Json())
        Context.PrintJson(QJsonObject{{QStringLiteral("mmid"), MMId},
                                      {QStringLiteral("libid"), LibId},
                                      {QStringLiteral("fragid"), FragId},
                                      {QStringLiteral("html"), Html}});
    else
        Context.Out << Html;
    // The plain form adds no line end, so stdout holds exactly the document's text.
    return 0;
}
