#include "app/LexoraEngine.h"

TLexoraEngine::TLexoraEngine(const QString& AAppPath, TUserInterface& AUI) : FAppPath(AAppPath), FUI(AUI), FConfig(AAppPath), FSynonyms(AAppPath, AUI)
{
    FKeys.Load(FAppPath);
}

TLexoraEngine::~TLexoraEngine() = default;
