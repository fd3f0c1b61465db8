#pragma once
// A result page's shown hit as an HTML file in the folder "ExportSR".
#include <QString>

struct TAdvMMSRData;
struct TSearchParts;

// The file name of a hit's export: every ":" becomes ";", and each of / \ * ? " < > | and
// every control character (below U+0020, and U+007F) becomes "_".
QString SafeExportFileName(const QString& AName);

// ExportSearchResultHTML: writes ADocument (UTF-8) as <application folder>/ExportSR/
// <AFileName>.html, creating the folder when missing and replacing an existing file. The
// file keeps only local links (ExportWithLocalLinksOnly): the installation's pictures
// relative to the folder, nothing fetched from outside, no absolute local path.
// Returns the path; raises EFileError naming it when it cannot be written.
QString ExportSearchResultHTML(const QString& AAppPath, const QString& AFileName, const QString& ADocument);

// ExportSearchResultsActionExecute: when APage has a focused node without children (a
// hit), exports what the text view shows for it, without the delete links that work only
// in the window, under "<group caption> - <hit caption>" (made safe) and returns the path;
// otherwise does nothing and returns "".
QString ExportSearchResult(const TSearchParts& AParts, TAdvMMSRData* APage);
