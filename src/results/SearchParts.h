#pragma once
// The parts of an open installation that a search and its result pages use. The engine
// object hands them out; holding references, it lives no longer than that object.
#include <QString>

class TConfigStore;
class TIndexImages;
class TPackageCatalog;
class TSynonymStore;
class TTextLists;
class TUserInterface;
class TWordIndex;

struct TSearchParts {
    QString AppPath;
    TUserInterface& UI;
    TConfigStore& Config;
    TPackageCatalog& Packages;
    TWordIndex& WordIndex;
    TSynonymStore& Synonyms;
    TTextLists& TextLists;
    TIndexImages& IndexImages;  // the index images every search and match view asks for
};
