#pragma once
// Page keys derived once and kept. Deriving a package's page key from its passphrase
// (PBKDF2, 64,000 rounds) is most of the time a new process spends before its first search,
// and the result only changes with the passphrase or the package's salt. The keys are kept
// in "mmkeys.cfg.derived" beside the key file, owner-only like it (they open no more than
// the passphrases beside them do): one entry per package, found by a digest of its salt and
// passphrase, the whole file covered by a checksum. A file that is missing, damaged, readable
// by others or without an entry for a package only costs the derivation, after which it is
// written anew; a file that cannot be written is left to the next process.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

inline constexpr const char* KeptPackageKeysFileName = "mmkeys.cfg.derived";

// DerivePackageRawKeys for each (path, passphrase) pair, taking what AKeptFile holds for a
// package's salt and passphrase and deriving (and keeping) the others; the results in the
// same order, equal to what DerivePackageRawKeys returns. The file then holds the keys of
// these packages only.
QList<QByteArray> KeptPackageRawKeys(const QString& AKeptFile, const QList<QPair<QString, QByteArray>>& APackages);
