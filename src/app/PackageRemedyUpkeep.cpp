/*
 * Connects the engine to the functions that keep base.db3 in step with the packages. Adding a
 * package maps its remedies and turns the outcome into notices; deletion hands the paths still
 * listed to ReleaseUnusedRemedies. The release must run after the rows of deleted packages are
 * gone, because a row still present counts its file as listed.
 */
#include "app/PackageRemedyUpkeep.h"

#include "app/LexoraEngine.h"
#include "packages/PackageMaintenance.h"
#include "packages/PackageRemedies.h"

#include <QCoreApplication>
#include <QFileInfo>

QStringList MapRemediesOfAddedPackage(TLexoraEngine& AEngine, const QString& AFileName, const QByteArray& AKey)
{
    const TPackageRemedyMapping Mapping = MapPackageRemedies(AEngine.AppPath(), AFileName, AKey);
    QStringList Notices = Mapping.Notices;
    // translate() fills %n from Renumbered, and arg() then puts the bare file name into %1.
    if (Mapping.Renumbered > 0)
        Notices << QCoreApplication::translate(
                       "PackageRemedyUpkeep",
                       "%n remedy text(s) of \"%1\" were filed under this installation's remedy ids.", nullptr,
                       Mapping.Renumbered)
                       .arg(QFileInfo(AFileName).fileName());
    return Notices;
}

QList<TRemedyEntry> ReleaseRemediesOfDeletedPackages(TLexoraEngine& AEngine)
{
    if (!AEngine.Config().IsConfigDatabaseOpen())
        AEngine.Config().OpenConfigDatabase();
    QStringList Listed;
    // The rows are read afresh here, so a list held elsewhere cannot bring back a deleted package.
    for (const TPackageRow& Row : TPackageMaintenance(AEngine.AppPath(), AEngine.Config(), AEngine.Keys()).ReadPackageRows())
        Listed << Row.FullPath;
    return ReleaseUnusedRemedies(AEngine.AppPath(), Listed);
}

void ReleaseAndReportRemedies(TLexoraEngine& AEngine)
{
    const QList<TRemedyEntry> Removed = ReleaseRemediesOfDeletedPackages(AEngine);
    if (Removed.isEmpty())
        return;
    QStringList Names;
    for (const TRemedyEntry& Remedy : Removed)
        Names << Remedy.Name;
    AEngine.UI().ShowInfo(
        QCoreApplication::translate("PackageRemedyUpkeep",
                                    "%n remedy(ies) that only deleted packages used were removed from "
                                    "base.db3: %1",
                                    nullptr, int(Removed.size()))
            .arg(Names.join(QStringLiteral(", "))));
}
