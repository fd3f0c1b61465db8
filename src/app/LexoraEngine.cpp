#include "app/LexoraEngine.h"

#include "text/ExcludedWords.h"

TLexoraEngine::TLexoraEngine(const QString& AAppPath, TUserInterface& AUI) : FAppPath(AAppPath), FUI(AUI), FConfig(AAppPath), FSynonyms(AAppPath, AUI),
      FPackages(AAppPath, FKeys, AUI, FConfig), FWordIndex(AAppPath, FKeys)
{
    FKeys.Load(FAppPath);
    if (!FKeys.Warning().isEmpty())
        FUI.ShowInfo(FKeys.Warning());
    // Unindexed packages found at connection time are indexed when the user agrees; the
    // word list's excluded words are those of every indexed package.
    FPackages.OnIndexMMPackage = [this](int AMMId) { return FIndexer.IndexMMPackage(AMMId); };
    FWordIndex.SetExcludedWordLoader([this](TSimpleSortStringList& AList) { LoadCompiledPackagesExcludeWords(FPackages, AList); });
}

TLexoraEngine::~TLexoraEngine() = default;
