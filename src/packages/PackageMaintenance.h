#pragma once
// Installing and removing materia medica packages: the rows of MMPacks, their copy in
// MMPacks_Backup (taken when the options dialog opens, restored when it closes without OK),
// and the checks before a package file is added. Every statement binds its values.
// Reconnecting the packages afterwards is the caller's step.
#include <QList>
#include <QString>

class TConfigStore;
class TKeyStore;

struct TPackageRow {
    int MMId = 0;
    QString Name;
    QString Path;        // as stored (relative to the application folder when inside it)
    QString FullPath;
    bool Indexed = false;
};

class TPackageMaintenance {
public:
    // Shown through QCoreApplication::translate("TPackageMaintenance", PackageFilter).
    static constexpr const char* PackageFilter = QT_TRANSLATE_NOOP("TPackageMaintenance", "MM package (*.db3)");

    TPackageMaintenance(const QString& AAppPath, TConfigStore& AConfig, TKeyStore& AKeys);

    // The rows of MMPacks ordered by MMID.
    QList<TPackageRow> ReadPackageRows();

    // Copies MMPacks into MMPacks_Backup, or back, in one transaction; a failure is rolled
    // back and raised with the database's message.
    void BackupMMPacks();
    void RestoreMMPacks();

    // The name in the package's MMInfo, opened with its configured key. A file that cannot
    // be opened raises that error; one without a readable MMInfo raises
    // "<file> is not a valid MM package.".
    QString ReadMMPackName(const QString& AFileName);

    // Raises "MM package <file> is already in use." when a listed package has exactly the
    // full path AFileName.
    void CheckNotInUse(const QString& AFileName);
    // Raises "<file> is the file of the installed MM package "<name>"; an installed package
    // is not replaced." when a listed package is AFileName itself (the same file however its
    // path is written: links and relative forms resolved).
    void CheckNotInstalled(const QString& AFileName);
    // True when AKey opens the package file's pages; false when the key is wrong (or the
    // file is no database at all). Other errors (an unreadable file) are raised.
    static bool OpensWithKey(const QString& AFileName, const QByteArray& AKey);

    // Adds AFileName (a full path) as the package MAX(MMID) + 1, not indexed, stored
    // relative to the application folder when it lies inside it. Raises
    // "MM package <file> is already in use." when a listed package has exactly that full
    // path, and the errors of ReadMMPackName. Returns the new MMId.
    int AddMMPackage(const QString& AFileName);

    // Removes the MMPacks row of AMMId ("Main MM package cannot be deleted." for 1). The
    // package file and its index files stay on disk. False when no row had that MMId.
    bool DeleteMMPackage(int AMMId);

private:
    QString FAppPath;
    TConfigStore& FConfig;
    TKeyStore& FKeys;
};
