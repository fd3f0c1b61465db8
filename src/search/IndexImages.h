#pragma once
// The index images a search reads, loaded on first need: the sentence image (sentence
// scope) or paragraph image (paragraph and whole-text scope) of every indexed package, kept
// in the catalog's lists (GlobalSMemoryList, GlobalPMemoryList) until the package is indexed
// again or an image is found damaged. The search command, the match view of a hit and the
// live count all ask this one service.
#include "text/IndexFiles.h"

#include <QString>
#include <cstdint>
#include <vector>

class TPackageCatalog;
class TUserInterface;
class TWordIndex;

class TIndexImages {
public:
    TIndexImages(const QString& AAppPath, TUserInterface& AUI, TPackageCatalog& ACatalog, const TWordIndex& AWords);

    // Drops the damaged images (DropCutImages), then loads the image of the scope of every
    // indexed package that has none, one wait window "Please wait while loading indexes..."
    // each. A missing or damaged file is reported by name; that package is not searched. The
    // first side table that cannot be saved beside its index file (a folder we may not
    // write to) is reported once: every load then builds the tables, which takes longer.
    void EnsureLoaded(int32_t ASearchMatchType);
    // Reports every loaded image whose file was cut while it was mapped (its hits were left
    // out), or whose background checksum check found other bytes than were indexed (with
    // AWaitForChecks, checks still running are waited for), and unloads it, so that the next
    // search loads and checks it again.
    void DropCutImages(bool AWaitForChecks = false);
    // The images of the scope as they are, by MMId - 1 (empty: not loaded); loads nothing.
    const std::vector<TIndexImageRef>& Loaded(int32_t ASearchMatchType) const;

private:
    QString FAppPath;
    TUserInterface& FUI;
    TPackageCatalog& FCatalog;
    const TWordIndex& FWords;
    bool FUnsavedReported = false;
};
