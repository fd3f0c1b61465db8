#pragma once
// Builds an encrypted materia medica package from the user's own text files: one library
// (title, author, year, enabled), the texts the source readers find in the files (a book in
// one file is split at its remedy or chapter headings; links between its files point to the
// built texts). A text whose heading, title, first line or file name names a remedy of
// base.db3 (PackageTextPlan) becomes that remedy's text; the others become chapters (FragIds
// from 100001, in book order), or, when asked, new remedies appended to base.db3. The package
// carries the name and abbreviation of each of its remedies (PackageRemedies), so any
// installation can file its texts under them. Every text goes
// through the sentence-end and marker passes as the HTML import stores it. The package is
// written under a temporary name, a generated key is stored in the installation's mmkeys.cfg
// (by the package's salt), and only then is it renamed into place: a failure or a cancel
// leaves nothing behind. A given passphrase is not stored (installing the package does).
#include "core/Errors.h"
#include "packages/PackageTextPlan.h"
#include "packages/RemedyMatching.h"
#include "text/readers/SourceReaders.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class TUserInterface;

struct TPackageBuildRequest {
    QString OutFile;          // the package file to write
    QString Title;            // the library's title, also the package's name
    QString Author;
    int32_t Year = 0;
    QStringList Sources;      // files, and folders read recursively in name order
    QByteArray Passphrase;    // empty: a random one is generated
    bool Force = false;       // an existing OutFile is replaced
    bool SkipBad = false;     // bad files found in a folder are listed and skipped
    bool AddRemedies = false; // unmatched titles become new remedies of base.db3
    bool DryRun = false;      // only plan: nothing is written, base.db3 is not changed
    QHash<QString, TTextChoice> Choices;  // the preview's choices: text's place -> remedy or chapter
    qint64 MaxFileSize = TReadOptions::DefaultMaxFileSize;  // larger files are refused
};

// One text of a built package.
struct TBuiltText {
    QString File;
    QString Title;
    int32_t FragId = 0;   // the RemId of a remedy text, else the chapter's id
    bool Remedy = false;  // a remedy's text (else a chapter)
    QString RemedyName;   // the remedy's name and abbreviation, for a remedy text
    QString Abbreviation;
    QString Rule;         // how the remedy was found, or why the text is a chapter
};

struct TPackageBuildResult {
    QString OutFile;
    QByteArray Passphrase;            // the package's key
    int RemedyTexts = 0;
    int Chapters = 0;
    QStringList Unmatched;            // titles stored as chapters for want of a remedy
    QList<TRemedyEntry> AddedRemedies;
    QList<TBuiltText> Texts;          // in build order
    QStringList Notes;                // skipped files, second texts of one remedy
};

// Raised when the person cancels the build; nothing is written.
class EBuildCancelled : public EMMError {
public:
    using EMMError::EMMError;
};

// The supported files of ASources in build order: a file as given, a folder's files sorted
// by their path below it (hidden files and files of other formats left out). Raises
// EFileError naming a source that does not exist, a given file of another format, or a
// folder without any supported file.
QStringList CollectSourceFiles(const QStringList& ASources, QStringList* AIgnored = nullptr);

// Builds the package. AAppPath: the installation whose base.db3 (remedies) and
// abbrlist.txt are used; base.db3 is optional unless remedies are added. Progress and
// Cancel go through AUI. Raises EMMError naming what is wrong; on any error nothing is left
// of the package and base.db3 is unchanged.
TPackageBuildResult BuildPackage(const TPackageBuildRequest& ARequest, const QString& AAppPath, TUserInterface& AUI);
