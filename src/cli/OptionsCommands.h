#pragma once
// Sub-commands of "packages" and "synonyms" that change the installation: they are run by
// those commands when their first argument is "add", "delete" or "update".
#include <QByteArray>

class TCliContext;

// The first line of standard input, without its line end (--passphrase-stdin).
QByteArray ReadPassphrase();

// packages add FILE [--passphrase-stdin] / packages delete MMID (Context.Args still starts
// with "add"/"delete").
int RunPackagesMaintenance(TCliContext& Context);
// packages build OUT SOURCE... (Context.Args still starts with "build").
int RunPackagesBuild(TCliContext& Context);
// synonyms update [--url URL] (Context.Args still starts with "update").
int RunSynonymsUpdate(TCliContext& Context);
