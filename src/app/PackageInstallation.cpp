#include "app/PackageInstallation.h"

#include "app/LexoraEngine.h"
#include "app/PackageRemedyUpkeep.h"
#include "core/Errors.h"
#include "packages/PackageMaintenance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <utility>

namespace {

// Whether a passphrase could open the file: an SQLite database file is a whole number of pages
// (512 bytes at the least), and an unencrypted one starts with its format string. Other files
// are reported as not valid packages without asking.
bool MayBeEncryptedDatabase(const QString& AFileName)
{
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly) || File.size() == 0 || File.size() % 512 != 0)
        return false;
    return File.read(16) != QByteArray("SQLite format 3", 16);
}

}  // namespace

int AddPackageWithKey(TLexoraEngine& AEngine, const QString& AFileName, const QByteArray& APassphrase, QStringList* ANotices)
{
    if (!AEngine.Config().IsConfigDatabaseOpen())
        AEngine.Config().OpenConfigDatabase();
    TKeyStore& Keys = AEngine.Keys();
    TPackageMaintenance Maintenance(AEngine.AppPath(), AEngine.Config(), Keys);
    Maintenance.CheckNotInUse(AFileName);

    QByteArray Key = APassphrase;
    // A file that no passphrase can open is not asked about: adding it says what it is.
    const bool Encrypted = MayBeEncryptedDatabase(AFileName);
    if (Key.isEmpty() && Encrypted &&
        !(Keys.HasPackageKey(AFileName) && TPackageMaintenance::OpensWithKey(AFileName, Keys.PackageKey(AFileName)))) {
        if (!AEngine.UI().AskPassphrase(
                QCoreApplication::translate("PackageInstallation",
                                            "MM package \"%1\" is encrypted. Enter its passphrase:")
                    .arg(QFileInfo(AFileName).fileName()),
                Key))
            return 0;
    }
    if (!Key.isEmpty()) {
        const QString Problem = TKeyStore::KeyProblem(Key);
        if (!Problem.isEmpty())
            throw EMMError(Problem);
        if (!TPackageMaintenance::OpensWithKey(AFileName, Key))
            throw EMMError(
                QCoreApplication::translate("PackageInstallation", "Cannot open MM package \"%1\": wrong passphrase.")
                    .arg(AFileName));
        Keys.StorePackageKey(AFileName, Key);
    }
    const int MMId = Maintenance.AddMMPackage(AFileName);
    QStringList Notices;
    try {
        Notices = MapRemediesOfAddedPackage(AEngine, AFileName, Key.isEmpty() ? Keys.PackageKey(AFileName) : Key);
    } catch (...) {
        Maintenance.DeleteMMPackage(MMId);
        throw;
    }
    if (ANotices)
        *ANotices << Notices;
    else if (!Notices.isEmpty())
        AEngine.UI().ShowInfo(Notices.join(QStringLiteral("\n\r")));
    return MMId;
}

bool ConnectAndIndexPackage(TLexoraEngine& AEngine, int AMMId)
{
    TPackageCatalog& Packages = AEngine.Packages();
    // The package is indexed below without asking; so the connection asks nothing.
    auto Ask = std::exchange(Packages.OnIndexMMPackage, nullptr);
    try {
        Packages.ReconnectDatabases();
    } catch (...) {
        Packages.OnIndexMMPackage = std::move(Ask);
        throw;
    }
    Packages.OnIndexMMPackage = std::move(Ask);
    if (Packages.GlobalCompiledMMPackIDList.IndexOf(AMMId) >= 0)
        return true;
    return AEngine.Indexer().IndexMMPackage(AMMId);
}
