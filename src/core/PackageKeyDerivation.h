#pragma once
// The page key of an encrypted package, derived ahead of opening it. A package's passphrase
// becomes its page key through PBKDF2-HMAC-SHA1 with 64,000 iterations and the salt in the
// file's first 16 bytes; that derivation is most of the time a new process spends before its
// first search. Deriving the keys of all packages at once, one thread per core, and opening
// each package with its raw key gives the same pages in a fraction of the time.
#include <QByteArray>
#include <QList>
#include <QString>

// The salt of a package: its first 16 bytes; empty when the file cannot give them.
QByteArray PackageSaltOf(const QString& APath);

// The raw key ("x'<64 hex digits>'") that opening APath with AKey would derive. A key that
// is raw already is returned as it is; so is any key when the file cannot be read or is
// shorter than a salt (opening it then fails as it would have).
QByteArray DerivePackageRawKey(const QString& APath, const QByteArray& AKey);

// DerivePackageRawKey for each (path, key) pair, spread over the processor's cores; the
// results in the same order.
QList<QByteArray> DerivePackageRawKeys(const QList<QPair<QString, QByteArray>>& APackages);
