#pragma once
// Keys of the installation, read from "mmkeys.cfg" in the application folder: one
// name=value a line; blank lines and lines starting with "#" are ignored.
//   wordlist=<word-list password>
//   package.*=<default package key>
//   package.<file name>=<key of that package file>
// Values are never logged or shown.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

class TKeyStore {
public:
    static constexpr const char* FileName = "mmkeys.cfg";

    // Reads the file of the folder; a missing file leaves the store empty (IsLoaded false).
    void Load(const QString& AAppPath);
    bool IsLoaded() const { return FLoaded; }
    const QString& FilePath() const { return FFilePath; }
    // Set by Load when the file may be read or written by its group or by others: the text
    // of a warning naming the file; empty otherwise.
    const QString& Warning() const { return FWarning; }

    // The word-list password; raises EFileError naming the file when it is not configured.
    QByteArray WordListPassword() const;
    // The key of a package file (by its file name, folder ignored), else the default key;
    // raises EFileError naming the file when neither is configured.
    QByteArray PackageKey(const QString& APackagePath) const;

    // True when a key for the package file is configured (its own or the default key).
    bool HasPackageKey(const QString& APackagePath) const;
    // Sets the key of one package file ("package.<file name>=") in the folder's key file,
    // keeping every other line, written through the checked writer with mode 0600; then
    // reads the file again. Raises EFileError with the system's reason when it cannot be
    // written (the old file then stays as it was).
    void StorePackageKey(const QString& APackagePath, const QByteArray& AKey);

    // Whether AKey can stand in the key file as it is: not empty, no line break or NUL, no
    // blank at either end. Returns the reason it cannot, empty when it can.
    static QString KeyProblem(const QByteArray& AKey);
    // A new random passphrase of 32 letters and digits from the system's secure generator.
    static QByteArray GeneratePassphrase();

    // Writes a key file with mode 0600 (used by the installation generator and tests).
    static void Write(const QString& AAppPath, const QList<QPair<QString, QByteArray>>& AEntries);

private:
    QByteArray Value(const QString& AName, const QString& AWhat) const;
    QString FAppPath;
    QHash<QString, QByteArray> FValues;
    QString FFilePath;
    QString FWarning;
    bool FLoaded = false;
};
