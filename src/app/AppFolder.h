#pragma once
// Where an installation's files live (the application folder), decided in one place for the
// window, the command line and the demo:
//   1. the folder named by --home (AHomeOption), else by the environment variable LEXORA_HOME;
//   2. else the program's own folder when it holds config.db3 (a portable folder);
//   3. else the per-user folder $XDG_DATA_HOME/lexora (~/.local/share/lexora). It is created
//      on first use, the files it lacks are copied from the shipped data (share/lexora; its
//      mmkeys.default, the word-list password, becomes mmkeys.cfg with mode 0600), a missing base.db3
//      is created with an empty remedy table, and a missing config.db3 with the default
//      options and no packages.
// Only the per-user folder is ever created or filled; an installed program never writes
// next to itself.
#include "core/ConfigSchema.h"
#include "core/ProgramOptions.h"

#include <QString>

enum class TAppFolderKind { Named, Portable, PerUser };

struct TAppFolder {
    QString Path;  // absolute, cleaned, without a trailing "/"
    TAppFolderKind Kind = TAppFolderKind::Named;
};

// Decides the folder; for the per-user folder also creates and seeds it. Raises EFileError
// naming the folder or file that cannot be created.
TAppFolder OpenApplicationFolder(const QString& AHomeOption = QString());

// The per-user folder, without creating it: $XDG_DATA_HOME/lexora, else ~/.local/share/lexora.
QString PerUserApplicationFolder();

// The shipped read-only data (help pages, pic/, mmsynonyms.cfg, abbrlist.txt): share/lexora
// beside the program's bin folder, or share/lexora inside the program's folder (the build
// tree). Empty when there is none.
QString SharedDataFolder();

// The window's translation catalogues: translations/ of the shipped data. They are read from
// there and never copied into an application folder.
inline constexpr const char* CatalogueFolderName = "translations";
QString CatalogueFolder();

// Copies every file of ASource that ATarget lacks (sub-folders included, but not the catalogues); existing files stay.
// "mmkeys.default" becomes the key file mmkeys.cfg, written with mode 0600.
void SeedFolder(const QString& ASource, const QString& ATarget);

// The options a new installation starts with: the window's design states, no font names (the
// desktop's fonts are used until the options name one).
TMMProgramOptionsItem DefaultProgramOptions();

// Creates AFileName as a configuration database with its four tables, the rows of AOptions
// and APackages in MMPacks and MMPacks_Backup. Written under a temporary name and renamed,
// so it exists only complete.
void CreateConfigDatabase(const QString& AFileName, const TMMProgramOptionsItem& AOptions,
                          const QList<TMMPackRow>& APackages = {});

// Creates AFileName as a base database holding the shipped remedy catalogue: the Remedies
// table and our alias table (temporary name, renamed).
void CreateBaseDatabase(const QString& AFileName);

class TConfigStore;
// True when the open configuration database lists at least one package.
bool InstallationHasPackages(TConfigStore& AConfig);
