#pragma once
// The engine root: one object that owns every subsystem's state. The window and the command
// line each hold one. Subsystems keep the "Global..." names of their fields in their own
// objects, reachable from here.
#include "core/KeyStore.h"
#include "core/UserInterface.h"

#include <QString>

class TLexoraEngine {
public:
    // AAppPath: the application folder (see AppPath.h); AUI: the user-interface port.
    TLexoraEngine(const QString& AAppPath, TUserInterface& AUI);
    ~TLexoraEngine();
    TLexoraEngine(const TLexoraEngine&) = delete;
    TLexoraEngine& operator=(const TLexoraEngine&) = delete;

    const QString& AppPath() const { return FAppPath; }
    TUserInterface& UI() { return FUI; }
    TKeyStore& Keys() { return FKeys; }

private:
    QString FAppPath;
    TUserInterface& FUI;
    TKeyStore FKeys;
};
