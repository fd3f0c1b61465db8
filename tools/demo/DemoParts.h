#pragma once
// The parts of the demo installation generator. main.cpp parses the arguments, fills a
// TDemoContext and calls the parts in this order:
//   CreateBaseAndPackages  base.db3, the encrypted packages (they take their keys with
//                          AddPackageKey or use DefaultPackageKey, and append their MMPacks
//                          rows to Packages), mmsynonyms.cfg, abbrlist.txt
//   CreateKeys             mmkeys.cfg (mode 0600) with the word-list password and the keys
//   CreateHelp             Help/ pages and pic/delete.jpg
//   CreateConfig           config.db3: its four tables, every option row, the MMPacks rows;
//                          last, because config.db3 marks a complete installation
// Each part raises EMMError (with a message naming the file) when it cannot finish, and
// appends what it made to Report.
#include "core/ConfigSchema.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <functional>

enum class TDemoSize { Small, Large };
// The most times the books of a size may be multiplied (library ids stay small, files below
// the index formats' limits).
constexpr int MaxDemoScale = 16;

struct TDemoContext {
    QString Folder;                  // the installation folder, absolute, without trailing "/"
    TDemoSize Size = TDemoSize::Small;
    int Scale = 1;                   // books per package (and minimum fragments) multiplied by it
    quint32 Seed = 1;
    QRandomGenerator Random;         // seeded with Seed: the same seed gives the same texts
    QByteArray DefaultPackageKey;    // "package.*" of mmkeys.cfg
    QList<QPair<QString, QByteArray>> PackageKeys;  // "package.<file name>" entries
    QList<TMMPackRow> Packages;      // MMPacks rows, written by CreateConfig
    QStringList Report;              // lines printed when the installation is complete
    // Runs over every fragment's HTML before it is stored (the text markup passes go here);
    // when empty the generated HTML is stored as it is.
    std::function<QString(const QString&)> FragmentTextPass;

    // Creates a fresh key for the package file AFileName (file name without folder),
    // records it for mmkeys.cfg and returns it.
    QByteArray AddPackageKey(const QString& AFileName);
    // The absolute path of a file of the installation.
    QString FilePath(const QString& ARelativePath) const { return Folder + QLatin1Char('/') + ARelativePath; }
};

// A random key of letters and digits from the system's secure generator (keys never derive
// from the seed).
QByteArray GenerateDemoKey();

void CreateBaseAndPackages(TDemoContext& AContext);  // DemoPackages.cpp
void CreateConfig(TDemoContext& AContext);           // DemoConfig.cpp
void CreateKeys(TDemoContext& AContext);             // DemoKeys.cpp
void CreateHelp(TDemoContext& AContext);             // DemoHelp.cpp
void CreateSynonyms(TDemoContext& AContext);         // DemoSynonyms.cpp: mmsynonyms.cfg
