/*
 * Keeps the catalog's two image lists, sentence and paragraph, filled with usable index images. A
 * search first calls EnsureLoaded, which empties the slots of damaged images and then fills the
 * empty slots of one scope, and afterwards reads the list through Loaded. Both lists belong to the
 * catalog, so a slot emptied here is empty for every other reader of the catalog too.
 */
#include "search/IndexImages.h"

#include "core/UserInterface.h"
#include "packages/PackageCatalog.h"
#include "search/IndexPositions.h"
#include "search/IndexPostings.h"
#include "search/SearchSettings.h"
#include "text/WordIndex.h"

#include <QCoreApplication>
#include <QFile>

TIndexImages::TIndexImages(const QString& AAppPath, TUserInterface& AUI, TPackageCatalog& ACatalog,
                           const TWordIndex& AWords)
    : FAppPath(AAppPath), FUI(AUI), FCatalog(ACatalog), FWords(AWords)
{
}

const std::vector<TIndexImageRef>& TIndexImages::Loaded(int32_t ASearchMatchType) const
{
    // Every scope other than sentences falls to the paragraph list; EnsureLoaded makes the same
    // choice, and the two must stay in step.
    return ASearchMatchType == SearchInSentences ? FCatalog.GlobalSMemoryList : FCatalog.GlobalPMemoryList;
}

void TIndexImages::EnsureLoaded(int32_t ASearchMatchType)
{
    // Must come before the loop: a slot emptied here is then loaded again in this same call.
    DropCutImages();
    TPackageCatalog& Catalog = FCatalog;
    const bool Sentences = ASearchMatchType == SearchInSentences;
    std::vector<TIndexImageRef>& Images = Sentences ? Catalog.GlobalSMemoryList : Catalog.GlobalPMemoryList;
    const TSimpleSortStringList* Words = FWords.GlobalWordList;
    const int32_t MaxWordId = Words ? Words->Count() : 0;
    for (int I = 0; I < Catalog.GlobalCompiledMMPackIDList.Count(); ++I) {
        const int MMId = Catalog.GlobalCompiledMMPackIDList.Items(I);
        // Package numbers start at 1 and slots at 0: package 3 uses Images[2], and a list of only
        // two entries counts as not loaded. The range tests must precede the indexing.
        if (MMId >= 1 && static_cast<size_t>(MMId) <= Images.size() && Images[static_cast<size_t>(MMId) - 1])
            continue;
        TWaitWindowGuard Wait(FUI, QCoreApplication::translate("TIndexImages", "Please wait while loading indexes..."));
        const QString FileName = Sentences ? SentenceIndexFileName(FAppPath, MMId)
                                           : ParagraphIndexFileName(FAppPath, MMId);
        const TIndexLimits Limits = Catalog.IndexLimits(MMId, MaxWordId);
        QString Unsaved;
        LoadSearchIndexImage(Images, MMId, FileName, Limits, FUI, true, &Unsaved);
        // The flag lasts as long as this object and covers both scopes, so later failures to save
        // stay silent.
        if (!Unsaved.isEmpty() && !FUnsavedReported) {
            FUnsavedReported = true;
            if (!Unsaved.endsWith(QLatin1Char('.')))
                Unsaved += QLatin1Char('.');
            FUI.ShowInfo(
                QCoreApplication::translate("TIndexImages",
                                            "%1 Until the tables beside the index files can be saved, every "
                                            "program start builds them again, and its first search takes longer.")
                    .arg(Unsaved));
        }
    }
}

void TIndexImages::DropCutImages(bool AWaitForChecks)
{
    TPackageCatalog& Catalog = FCatalog;
    for (std::vector<TIndexImageRef>* Images : {&Catalog.GlobalSMemoryList, &Catalog.GlobalPMemoryList}) {
        for (TIndexImageRef& Image : *Images) {
            if (!Image)
                continue;
            const std::shared_ptr<const TIndexPostings> Postings = PostingsOf(Image);
            // Faults in the posting table condemn the image as well, even when the image itself
            // has none.
            if (Image->Faults() > 0 || (Postings && Postings->Faults() > 0)) {
                FUI.ShowError(QCoreApplication::translate(
                                  "TIndexImages", "Index file \"%1\" is damaged: it was cut while it was in use.")
                                  .arg(Image->FileName()));
                Image.reset();  // loaded and checked again at the next search
                continue;
            }
            // Reached only by images without faults, so one image gives at most one error per
            // pass.
            const QString Damage = Image->TakeChecksumFailure(AWaitForChecks);
            if (!Damage.isEmpty()) {
                // The saved tables go too, so the next load checks the file in full (and
                // refuses it until the package is indexed again).
                QFile::remove(TIndexPostings::TableFileName(Image->FileName()));
                QFile::remove(TIndexPositions::TableFileName(Image->FileName()));
                FUI.ShowError(Damage);
                // Empties the slot but does not erase it, as erasing would shift later images away
                // from their MMId - 1 positions.
                Image.reset();
            }
        }
    }
}

