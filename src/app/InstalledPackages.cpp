/*
 * Guards a file about to be written by passing its name to CheckNotInstalled; the config file is
 * tested first, so a missing one is not opened.
 */
#include "app/InstalledPackages.h"

#include "app/LexoraEngine.h"
#include "packages/PackageMaintenance.h"

#include <QFileInfo>

void CheckNotAnInstalledPackage(TLexoraEngine& AEngine, const QString& AFileName)
{
    TConfigStore& Config = AEngine.Config();
    if (!QFileInfo(Config.ConfigFileName()).isFile())
        return;
    if (!Config.IsConfigDatabaseOpen())
        Config.OpenConfigDatabase();
    TPackageMaintenance(AEngine.AppPath(), Config, AEngine.Keys()).CheckNotInstalled(AFileName);
}
