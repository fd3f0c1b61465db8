#pragma once
// The language of the window: chosen in the program options (empty = the system's) or taken
// from the environment as gettext does (LANGUAGE, then LC_ALL, LC_MESSAGES, LANG). English is
// the source language; German and French have catalogues of ours, beside Qt's own.
#include <QString>
#include <functional>

// The languages the window can show, in the order the options list them after "System".
inline constexpr const char* InterfaceLanguages[] = {"en", "de", "fr"};

// The language of the interface for an option value: "en", "de" or "fr" when it names one,
// else the system's (the first of the environment's languages we have), else "en".
QString ResolveInterfaceLanguage(const QString& AChoice,
                                 const std::function<QByteArray(const char*)>& AEnvironment = {});

// The language the options of the installation in AApplicationFolder choose: the stored
// InterfaceLanguage, read before the window is built; empty (the system's) when the
// installation has no configuration yet or it cannot be read.
QString StoredInterfaceLanguage(const QString& AApplicationFolder);

// Installs the catalogues of ALanguage (ours from ACatalogueFolder, Qt's from its own
// folder), replacing those installed before, and sets the default locale to match. A catalogue
// that is missing or cannot be loaded leaves those texts English and writes one line on stderr
// naming the file. Returns the language in effect ("en" when our catalogue failed).
QString InstallInterfaceLanguage(const QString& ALanguage, const QString& ACatalogueFolder);

// The language last installed ("en" before any).
QString CurrentInterfaceLanguage();

// The help page ARelativePath of AHelpFolder in the current language's subfolder
// (Help/de/mmbrowser.html) when that exists, else the English page.
QString LocalizedHelpPage(const QString& AHelpFolder, const QString& ARelativePath);
