#include "app/LexoraEngine.h"

TLexoraEngine::TLexoraEngine(const QString& AAppPath, TUserInterface& AUI) : FAppPath(AAppPath), FUI(AUI), FConfig(AAppPath), FSynonyms(AAppPath, AUI),
      FPackages(AAppPath, FKeys, AUI, FConfig), FWordIndex(AAppPath, FKeys)
{
    FKeys.Load(FAppPath);
}

TLexoraEngine::~TLexoraEngine() = default;
