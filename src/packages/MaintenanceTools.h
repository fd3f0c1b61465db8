#pragma once
// Developer tools that prepare and check materia medica texts of the main package: the
// import of fragments exported as HTML files (folder "Export" of the application folder),
// the marker pass rerun over the stored texts of one library, and the report of suspected
// misspellings ("werrors.txt"). They need the packages connected and the text lists
// (abbreviations) loaded, as after start-up.
#include "core/IntLists.h"
#include "core/SortStringLists.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

class TPackageCatalog;
class TTextLists;
class TUserInterface;
class TWordIndex;

// What an import file name says: "<title>_<LibId>_<FragId>.htm..."; a title holding "#"
// keeps only what follows the first "#".
struct TImportFileName {
    QString Title;
    int32_t LibId = 0;
    int32_t FragId = 0;
};
// Reads the name from its end: characters other than digits and "_" are skipped, digits
// collected; the first "_" ends the FragId, the next one the LibId, and what lies before
// that "_" is the title. Raises EConvertError naming the file when it does not yield both
// numbers.
TImportFileName ParseImportFileName(const QString& AFileName);

// The import folder: application folder + "/Export".
QString ImportFolder(const QString& AAppPath);

// One imported file.
struct TImportedFile {
    QString FileName;  // without folder
    TImportFileName Name;
};

// Imports every file "*.htm*" of the import folder, in name order: the file is rewritten
// in place (sentence-end marks and markers added; CR LF line ends; UTF-8), then its bytes
// replace fragment (LibId, FragId) of the main package with the title in LibData. Each
// file is stored on its own, so an error (a bad file name, a database error) ends the
// import with the files before it imported. Returns the files imported; AOnImported, when
// set, hears of each one as soon as it is stored. The packages' index is not updated.
QList<TImportedFile> ImportRemediesFromHTML(TPackageCatalog& ACatalog, TTextLists& ATextLists, const QString& AAppPath,
                                            const std::function<void(const TImportedFile&)>& AOnImported = {});

// The library whose texts the reprocessing tool rewrites unless another is chosen.
inline constexpr int32_t DefaultReprocessLibId = 158;

// Runs the marker pass over every stored text of library ALibId of the main package and
// stores the results, all in one transaction (rolled back on any error). Returns the
// number of texts processed.
int ReprocessMMTexts(TPackageCatalog& ACatalog, TTextLists& ATextLists, int32_t ALibId = DefaultReprocessLibId);

// The report of suspected misspellings over a DC word list (object = word ID) and its
// counters (entry ID - 1): for each word W of at most 10 occurrences and more than 4
// characters and each word V of more than 4 characters with the same first character, a
// length within 1 of W's, an edit distance of exactly 1 and at least 100 times W's
// occurrences, unless one is the other followed by "s", the lines
// "<searchtext>W</searchtext>" and "<replacetext>V</replacetext>", each ended by LF CR.
// Raises EMMError when the counters do not cover the list's word IDs.
QString SuspectedMisspellingsReport(const TSortStringList& AWordList, const TIntList& ACounter);

// The report file: application folder + "/werrors.txt".
QString MisspellingsReportPath(const QString& AAppPath);

// Loads the DC word list (with the excluded words, behind its wait message) when it is
// empty, makes it the word list in use and writes the report to werrors.txt, replacing the
// file. Returns the report's path.
QString WriteSuspectedMisspellings(TWordIndex& AWords, TUserInterface& AUI, const QString& AAppPath);
