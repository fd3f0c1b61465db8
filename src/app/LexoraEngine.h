#pragma once
// The engine root: one object that owns every subsystem's state. The window and the command
// line each hold one. Subsystems keep the "Global..." names of their fields in their own
// objects, reachable from here.
#include "core/ConfigStore.h"
#include "core/KeyStore.h"
#include "core/UserInterface.h"
#include "packages/MMTree.h"
#include "packages/PackageCatalog.h"
#include "packages/PackageIndexer.h"
#include "results/SearchParts.h"
#include "search/IndexImages.h"
#include "synonyms/SynonymStore.h"
#include "text/TextLists.h"
#include "text/WordIndex.h"

#include <QString>

class TLexoraEngine {
public:
    // AAppPath: the application folder (see app/AppFolder.h); AUI: the user-interface port.
    TLexoraEngine(const QString& AAppPath, TUserInterface& AUI);
    ~TLexoraEngine();
    TLexoraEngine(const TLexoraEngine&) = delete;
    TLexoraEngine& operator=(const TLexoraEngine&) = delete;

    const QString& AppPath() const { return FAppPath; }
    TUserInterface& UI() { return FUI; }
    TKeyStore& Keys() { return FKeys; }
    TConfigStore& Config() { return FConfig; }
    TTextLists& TextLists() { return FTextLists; }
    TSynonymStore& Synonyms() { return FSynonyms; }
    TPackageCatalog& Packages() { return FPackages; }
    TMMTree& MMTree() { return FMMTree; }
    TWordIndex& WordIndex() { return FWordIndex; }
    TIndexImages& IndexImages() { return FIndexImages; }
    TPackageIndexer& Indexer() { return FIndexer; }

    // Opens the installation as every front starts it: the packages connected (asking to
    // index each one that is not), the stored options, the remedy, library and
    // fragment-title lists, and the abbreviation and character-reference lists of the text
    // processing. Errors (a missing configuration, a wrong key, a damaged package) are
    // raised; what was opened before stays open.
    void OpenInstallation();

    // What the word list window needs before it opens: the DC word list and the synonym
    // definitions, each behind its own wait message.
    void LoadWordListSources();

    // The parts a search and its result pages use.
    TSearchParts SearchParts()
    {
        return {FAppPath, FUI, FConfig, FPackages, FWordIndex, FSynonyms, FTextLists, FIndexImages};
    }

private:
    QString FAppPath;
    TUserInterface& FUI;
    TKeyStore FKeys;
    TConfigStore FConfig;
    TTextLists FTextLists;
    TSynonymStore FSynonyms;
    TPackageCatalog FPackages;
    TMMTree FMMTree{FPackages};
    TWordIndex FWordIndex;
    TIndexImages FIndexImages{FAppPath, FUI, FPackages, FWordIndex};
    TPackageIndexer FIndexer{FAppPath, FConfig, FPackages, FWordIndex, FTextLists, FUI};
};
