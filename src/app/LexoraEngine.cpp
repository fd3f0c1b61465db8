#include "app/LexoraEngine.h"

#include "core/HeapRetention.h"
#include "packages/ExcludedWords.h"
#include "search/IndexPostings.h"

TLexoraEngine::TLexoraEngine(const QString& AAppPath, TUserInterface& AUI) : FAppPath(AAppPath), FUI(AUI), FConfig(AAppPath), FSynonyms(AAppPath, AUI),
      FPackages(AAppPath, FKeys, AUI, FConfig), FWordIndex(AAppPath, FKeys)
{
    KeepFreedHeapMemory();
    FKeys.Load(FAppPath);
    if (!FKeys.Warning().isEmpty())
        FUI.ShowInfo(FKeys.Warning());
    // Unindexed packages found at connection time are indexed when the user agrees; the
    // word list's excluded words are those of every indexed package.
    FPackages.OnIndexMMPackage = [this](int AMMId) { return FIndexer.IndexMMPackage(AMMId); };
    // The indexer writes the search's tables beside the index files, so that no search has
    // to build them.
    FIndexer.SetSideTableWriter(WriteSideTables);
    FWordIndex.SetExcludedWordLoader([this](TSimpleSortStringList& AList) { LoadCompiledPackagesExcludeWords(FPackages, AList); });
}

TLexoraEngine::~TLexoraEngine() = default;

void TLexoraEngine::OpenInstallation()
{
    FPackages.ReconnectDatabases();  // opens config.db3 again, then the packages
    FConfig.LoadOptions();
    FPackages.LoadRemedyList();
    FPackages.LoadLibraryList();
    FPackages.LoadFragmentTitles();
    FTextLists.LoadAbbreviationLists(FAppPath, FPackages.GlobalRemedyList);
    FTextLists.LoadHTMLEntityList();
}

void TLexoraEngine::LoadWordListSources()
{
    FWordIndex.EnsureWordListLoaded(false, FUI);
    FSynonyms.EnsureSynonymsLoaded();
}
