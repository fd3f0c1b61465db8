#pragma once
// Keys of the installation, read from "mmkeys.cfg" in the application folder: one
// name=value a line; blank lines and lines starting with "#" are ignored.
//   wordlist=<word-list password>
//   package.*=<default package key>
//   package@<32 hex digits>=<key of the package whose salt (first 16 bytes) they are>
//   package.<file name>=<key of a package file by its name, folder ignored>
// A package's key is looked up by its salt first (no two packages share one, however their
// files are named), then by its file name (entries written by earlier versions and by the
// installation), then the default. New keys are always stored by salt. Values are never
// logged or shown.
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
    // The key of a package file: by its salt, else by its file name, else the default key;
    // raises EFileError naming the file when none is configured.
    QByteArray PackageKey(const QString& APackagePath) const;

    // True when a key for the package file is configured (by salt, name or the default).
    bool HasPackageKey(const QString& APackagePath) const;
    // Stores the key of one encrypted package file under its salt ("package@<hex>="): under
    // the key file's lock (one writer at a time across processes) the file is read again,
    // the package's own entry set and every other line kept, and it is written through the
    // checked writer with mode 0600; then this store reads it again. Entries of other
    // packages are never replaced. Raises EFileError with the system's reason when the
    // file cannot be written (the old file then stays as it was), or naming the package
    // when it has no salt (not an encrypted package).
    void StorePackageKey(const QString& APackagePath, const QByteArray& AKey);

    // The entry name of a package's key by its salt, "package@<32 hex digits>"; empty when
    // the file has no salt (unreadable, too short, or a plain SQLite database).
    static QString SaltEntryName(const QString& APackagePath);
    // The name=value entries of a key file's text, in file order (what Load reads).
    static QList<QPair<QString, QByteArray>> ParseEntries(const QByteArray& AText);
    // AText with every entry named AName removed and "AName=AKey" appended; every other
    // line is kept as it is.
    static QByteArray WithEntry(const QByteArray& AText, const QByteArray& AName, const QByteArray& AKey);

    // Whether AKey can stand in the key file as it is: not empty, no line break or NUL, no
    // blank at either end. Returns the reason it cannot, empty when it can.
    static QString KeyProblem(const QByteArray& AKey);
    // A new random passphrase of 32 letters and digits from the system's secure generator.
    static QByteArray GeneratePassphrase();

    // Writes a key file with mode 0600 (used by the installation generator and tests).
    static void Write(const QString& AAppPath, const QList<QPair<QString, QByteArray>>& AEntries);

private:
    QByteArray Value(const QString& AName, const QString& AWhat) const;
    // The entry that holds the package's key (salt, then file name, then default); empty
    // when none does.
    QString PackageEntry(const QString& APackagePath) const;
    QString FAppPath;
    QHash<QString, QByteArray> FValues;
    QString FFilePath;
    QString FWarning;
    bool FLoaded = false;
};
