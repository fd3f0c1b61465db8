/*
 * Reads the sources of a book in three passes over the collected files. The first reads each file
 * and gathers the notes, the second groups web page parts by folder and finds the link lists that
 * repeat there, and the third splits each part with the keys of its folder. Splitting has to wait
 * for the second pass, since a list shows itself as repeated only when the folder's other pages
 * are known.
 */
#include "text/readers/BookSources.h"

#include "text/readers/SourceFolders.h"
#include "text/readers/TextSplit.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QSet>

namespace {

constexpr int MinChromePages = 3;

}  // namespace

QSet<QString> SiteChromeKeys(const QList<const TSourcePart*>& APages)
{
    QSet<QString> Chrome;
    if (APages.size() < MinChromePages)
        return Chrome;
    QHash<QString, int> Pages;
    for (const TSourcePart* Page : APages) {
        // A set, so that a list standing twice on one page, say at top and bottom, still counts as
        // one page.
        QSet<QString> Keys;
        for (const TSourceBlock& Block : Page->Blocks)
            if (!Block.ChromeKey.isEmpty())
                Keys.insert(Block.ChromeKey);
        for (const QString& Key : Keys)
            Pages[Key] += 1;
    }
    for (auto It = Pages.cbegin(); It != Pages.cend(); ++It)
        if (It.value() * 2 > APages.size())
            Chrome.insert(It.key());
    return Chrome;
}

TBookTexts ReadBookTexts(const QStringList& ASources, const TBookReadOptions& AOptions, const TRemedyTest& AIsRemedy)
{
    const TSourceCollection Collected = CollectSources(ASources);
    TBookTexts Book;
    Book.Notes = Collected.Skipped;
    QList<TSourceFile> Files;
    for (qsizetype I = 0; I < Collected.Files.size(); ++I) {
        const TSourceEntry& Entry = Collected.Files[I];
        // Counts files already passed, so 4 files report 0, 25, 50 and 75.
        if (AOptions.Progress)
            AOptions.Progress(static_cast<int>(100 * I / Collected.Files.size()));
        if (AOptions.Read.Cancelled && AOptions.Read.Cancelled())
            throw ESourceReadCancelled(QStringLiteral("Reading was cancelled."));
        try {
            Files << ReadSourceFile(Entry.Path, AOptions.Read);
        } catch (const EFileError& E) {
            if (!(Entry.FromFolder && AOptions.SkipBad))
                throw;
            Book.Notes << QCoreApplication::translate("BookSources", "%1 Skipped.").arg(E.Message());
            continue;
        }
        if (!Files.last().Encoding.isEmpty())
            Book.Notes << QCoreApplication::translate("BookSources", "\"%1\": read as %2.").arg(Entry.Path, Files.last().Encoding);
    }

    // The pointers lead into Files, which must not change while they are in use.
    QHash<QString, QList<const TSourcePart*>> Folders;
    for (const TSourceFile& File : Files)
        for (const TSourcePart& Part : File.Parts)
            if (Part.WebPage)
                Folders[QFileInfo(File.Path).absolutePath()] << &Part;
    QHash<QString, QSet<QString>> Chrome;
    for (auto It = Folders.cbegin(); It != Folders.cend(); ++It)
        Chrome.insert(It.key(), SiteChromeKeys(It.value()));

    for (const TSourceFile& File : Files) {
        // A folder without web pages gets an empty set here.
        const QSet<QString>& FolderChrome = Chrome[QFileInfo(File.Path).absolutePath()];
        for (const TSourcePart& Part : File.Parts)
            Book.Texts << SplitSourcePart(Part, Part.WebPage ? FolderChrome : QSet<QString>(), AIsRemedy,
                                          QFileInfo(File.Path).completeBaseName());
    }
    return Book;
}
