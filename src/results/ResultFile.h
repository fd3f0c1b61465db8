#pragma once
// Result files (".mms"): result pages saved as XML and opened again as pages.
//
//   <mmsearchresults>
//     <mmstab searchstr=".." fullview="0|1" triggerlevels="0..63" searchmatchtype="0|1|2"
//             nodc="true|false" sortbyremedy="true|false" sortbyrcount="true|false">
//       <hword text="word"/>...                     words to highlight, before the first it
//       <it fid=".." lid=".." isr="1" isf="1" mmid="..">   a top-level node (attributes only when set)
//         <ib fid=".." lid=".." isr="1" isf="1" mmid="..">  a hit
//           <ix xd="unit"/>...                      its unit list; hidden units negative
//
// Captions and sort keys are not stored: they are looked up again in the packages loaded
// when the file is opened. "mmid" (the package of a library node or hit) is written because
// library ids repeat across packages. A node that names its package shows
// "Library title not present in current MM pack" when that package is not installed or no
// longer has the library (or fragment); only a node without mmid (older files) finds its
// package by library id (FindPackageOfTitle) or fragment id. Unit numbers ("xd") must lie in
// -1000000 to 1000000.
#include <QString>
#include <vector>

struct TSearchParts;
class TPackageCatalog;
class TSearchResultPages;
struct TAdvMMSRData;

// Writes APages in the given order (the window's page order is newest first) to AFileName,
// replacing it atomically. Every hit's unit list is computed before anything is written.
// Raises EFileError naming the file when it cannot be written.
void WriteSearchResults(const TSearchParts& AParts, const std::vector<TAdvMMSRData*>& APages, const QString& AFileName);

// SaveSearchResults: asks for the file (".mms" added to a name without extension), then
// writes APage, or with null every page of APages. False when the choice is cancelled or
// there is no result page to write (no file is written then).
bool SaveSearchResults(const TSearchParts& AParts, const TSearchResultPages& APages, TAdvMMSRData* APage);

// LoadSearchResults: one new page in APages per tab of AFileName, in file order (so the tab
// written last ends up first). The packages' lists must be loaded; the word list of each
// tab's diacritics mode is loaded when empty. Returns the number of pages created.
// Raises EFileError naming the file when it cannot be read, is not well-formed XML, or
// holds a value that is not a number where one is needed (triggerlevels is required);
// pages created before the error remain.
int LoadSearchResults(const TSearchParts& AParts, TSearchResultPages& APages, const QString& AFileName);

// OpenSearchResults: asks for a file, then LoadSearchResults. False when cancelled.
bool OpenSearchResults(const TSearchParts& AParts, TSearchResultPages& APages);

// The first package (1-based, in package order) whose library list has a non-empty caption
// at ALibId, or -1.
int FindPackageOfTitle(const TPackageCatalog& ACatalog, int ALibId);
// The last package n (1-based) that has a fragment title under the key AFragId + n * 2^20,
// or -1.
int FindPackageOfFragment(const TPackageCatalog& ACatalog, int AFragId);
