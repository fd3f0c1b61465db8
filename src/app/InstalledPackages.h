#pragma once
// Checks against the packages installed in the engine's folder, for commands that write a
// package file.
#include <QString>

class TLexoraEngine;

// Raises the error of TPackageMaintenance::CheckNotInstalled when AFileName is the file of a
// package listed in the installation's config.db3; nothing when the folder has no config.db3.
void CheckNotAnInstalledPackage(TLexoraEngine& AEngine, const QString& AFileName);
