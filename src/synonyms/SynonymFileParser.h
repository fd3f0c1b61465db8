#pragma once
// Reading and compiling the synonym definition file "mmsynonyms.cfg".
//
// One line names trigger terms and bullets (synonym texts), separated by ";":
//   |Headache; [1] cephalalgia; [3] ~Migraine; [6] skull pain
// "[digits]" before the first word gives the levels (default all six), "|" in the first
// fragment makes every fragment a trigger, "|" or "~" at the start of a fragment's first word
// makes that fragment a trigger or a follow, a word ending in "~" is resolved further as a
// term of its own (part follow). Lines starting with "//" or "/*" are comments.
#include "synonyms/SynonymParams.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The file's name in the application folder.
inline QString SynonymFileName() { return QStringLiteral("mmsynonyms.cfg"); }

// What one file may cost, so that a damaged or hostile file is refused with a clear message
// instead of taking minutes and gigabytes: its size, the bullets (non-empty fragments) of one
// line and of the whole file.
constexpr qint64 MaxSynonymFileSize = 64 * 1024 * 1024;
constexpr int MaxBulletsPerLine = 10000;
constexpr int MaxSynonymBullets = 500000;

// Reads "mmsynonyms.cfg" of AAppPath into AParams; a missing file leaves the store empty.
// Errors (unreadable file, the file's own errors) raise EMMError with the message to show.
void ParseSynonymFile(TAdvMMSynonymParams& AParams, const QString& AAppPath);

// Decodes the file's bytes (a byte-order mark selects UTF-8 or UTF-16, else the locale's
// 8-bit encoding) and splits them at CR LF, LF or CR.
QStringList DecodeSynonymFileLines(const QByteArray& AData);

// An empty line or a comment ("//" or "/*" at the start of the trimmed line).
bool IsSynonymLineSkipped(const QString& ATrimmedLine);
// Raises EMMError naming the limit when ALines hold more bullets in one line or in all than
// allowed; counted before anything is compiled, so the refusal costs one pass over the text.
void CheckSynonymFileCost(const QStringList& ALines);

// Compiles ALines into an empty AParams (CheckSynonymFileCost first) and finishes the store (sorting, links, follows).
void CompileSynonymLines(TAdvMMSynonymParams& AParams, const QStringList& ALines);
