#pragma once
// Sub-commands of "packages" and "synonyms" that change the installation: they are run by
// those commands when their first argument is "add", "delete" or "update".
class TCliContext;

// packages add FILE / packages delete MMID (Context.Args still starts with "add"/"delete").
int RunPackagesMaintenance(TCliContext& Context);
// synonyms update [--url URL] (Context.Args still starts with "update").
int RunSynonymsUpdate(TCliContext& Context);
