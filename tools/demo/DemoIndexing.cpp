/*
 * Prepares the text of each fragment while the packages are written, and later runs the program's
 * own indexer over the finished folder. PrepareTextPasses only installs a function in the context;
 * WritePackage calls it for every fragment, and its first call loads the lists. IndexDemoPackages
 * needs the packages, keys and config.db3 in place, and turns messages the engine shows into
 * exceptions.
 */
#include "DemoIndexing.h"
#include "DemoParts.h"

#include "app/LexoraEngine.h"
#include "core/Errors.h"
#include "core/SQLiteDatabase.h"
#include "text/FragmentScan.h"
#include "text/SentenceEnds.h"
#include "text/TextLists.h"

#include <QLocale>
#include <memory>

namespace {

// The engine's port while the generator indexes: nothing to show, no one to ask. Errors are
// kept and raised by the caller; the question at connection time is declined because every
// package is indexed explicitly afterwards.
class TDemoUI : public TUnattendedUserInterface {
public:
    // Information messages land here too, so either kind makes the next Check throw.
    QStringList Errors;
    void ShowError(const QString& AMessage) override { Errors << DisplayLineBreaks(AMessage); }
    void ShowInfo(const QString& AMessage) override { Errors << DisplayLineBreaks(AMessage); }
};

// Query is declared after Base and therefore destroyed before it.
QStringList RemedyAbbreviations(const QString& ABaseFile)
{
    TSQLiteDatabase Base;
    Base.Open(ABaseFile);
    TSQLiteQuery Query(Base, QStringLiteral("SELECT RemAbb FROM Remedies"));
    QStringList Result;
    while (Query.Next())
        Result << Query.AsText(0);
    return Result;
}

}  // namespace

void PrepareTextPasses(TDemoContext& AContext)
{
    auto Lists = std::make_shared<TTextLists>();
    // Copies of the function share the lists and this flag through the pointers. The flag is set
    // after loading, so a load that throws is tried again.
    auto Loaded = std::make_shared<bool>(false);
    const QString Folder = AContext.Folder;
    AContext.FragmentTextPass = [Lists, Loaded, Folder](const QString& AHtml) {
        if (!*Loaded) {
            Lists->LoadAbbreviationLists(Folder, RemedyAbbreviations(Folder + QStringLiteral("/base.db3")));
            *Loaded = true;
        }
        QString Text = MarkSentenceEnds(*Lists, AHtml);
        ProcessFragmentText(*Lists, 0, 0, nullptr, Text);
        return Text;
    };
}

void IndexDemoPackages(TDemoContext& AContext)
{
    // Declared before Engine, which uses it, so that it outlives the engine.
    TDemoUI UI;
    TLexoraEngine Engine(AContext.Folder, UI);
    auto Check = [&UI](const QString& AWhat) {
        if (!UI.Errors.isEmpty())
            throw EMMError(AWhat + QStringLiteral(": ") + UI.Errors.join(QLatin1Char(' ')));
    };
    Engine.Packages().ReconnectDatabases();
    Check(QStringLiteral("Cannot connect the packages for indexing"));
    qint64 Words = 0;
    qint64 Milliseconds = 0;
    for (const TMMPackRow& Package : AContext.Packages) {
        // A run can return true and still have shown a message, which the Check below catches.
        if (!Engine.Indexer().IndexMMPackage(Package.MMId))
            throw EMMError(QStringLiteral("Indexing of package %1 did not complete.").arg(Package.MMId));
        Check(QStringLiteral("Indexing of package %1 failed").arg(Package.MMId));
        // LastRun() is read before the next package starts another run.
        Words += Engine.Indexer().LastRun().GlobalTempWordCount;
        Milliseconds += Engine.Indexer().LastRun().ElapsedMs;
    }
    AContext.Report << QStringLiteral("index: %1 packages, %2 indexed words, %3 unique words, %4 s")
                           .arg(AContext.Packages.size())
                           .arg(Words)
                           .arg(Engine.WordIndex().GlobalWordListDC.Count())
                           .arg(QLocale::c().toString(Milliseconds / 1000.0, 'f', 1));
}
