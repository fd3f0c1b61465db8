#pragma once
// Installing a package file together with its key, for "Add a package...", the materia
// medica options' add, `packages add` and a package just built: the key is checked by
// opening the package, stored in mmkeys.cfg (mode 0600) and the keys are read again, so no
// restart is needed. Then the package is indexed when asked.
#include <QByteArray>
#include <QString>
#include <QStringList>

class TLexoraEngine;

// Adds AFileName (a full path) as the options dialog's add does. With APassphrase it is
// checked and stored as the package's key; without, the key configured for the package is
// used when it opens the package, else the person is asked for the passphrase. Raises
// "MM package <file> is already in use.", "Cannot open MM package "<file>": wrong
// passphrase." (nothing stored), and the errors of reading the package. Returns the new
// MMId, or 0 when no passphrase could be had (the question was cancelled or could not be
// asked); nothing is added then. A package that carries its remedies has them mapped onto
// base.db3 (PackageRemedyUpkeep); the notices go to ANotices, else into one information
// message.
int AddPackageWithKey(TLexoraEngine& AEngine, const QString& AFileName, const QByteArray& APassphrase = QByteArray(),
                      QStringList* ANotices = nullptr);

// Reconnects the packages after AMMId was added and indexes it unless it is indexed already
// (the connection may have asked and done it). True when the package is indexed afterwards.
bool ConnectAndIndexPackage(TLexoraEngine& AEngine, int AMMId);
