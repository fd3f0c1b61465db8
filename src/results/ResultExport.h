#pragma once
// The two ways out of a result page: the remedies of the page as a rubric for the host
// repertorisation program, and the shown hit as an HTML file in the folder "ExportSR".
#include "app/HostLink.h"

#include <QByteArray>
#include <QList>
#include <QString>

class TLexoraEngine;
class TPackageCatalog;
struct TAdvMMSRData;

// The top-level nodes of APage in tree order, as the rubric takes them.
QList<THostRubricNode> HostRubricNodes(const TAdvMMSRData& APage);

// Groups APage by remedy (when it is not) and returns the rubric text the host export
// sends, without the zero byte.
QByteArray PageRubricText(const TPackageCatalog& ACatalog, TAdvMMSRData& APage, bool AExportWithGrades);

// LocalExportButtonClick: groups APage by remedy (when it is not), then sends its remedies
// to the host with grades when AExportWithGrades. False when the host is not running (the
// message has been shown).
bool ExportRemediesToHost(TLexoraEngine& AEngine, TAdvMMSRData& APage, bool AExportWithGrades);

// The file name of a hit's export: every ":" becomes ";", and each of / \ * ? " < > | and
// every control character (below U+0020, and U+007F) becomes "_".
QString SafeExportFileName(const QString& AName);

// ExportSearchResultHTML: writes ADocument (UTF-8) as <application folder>/ExportSR/
// <AFileName>.html, creating the folder when missing and replacing an existing file.
// Returns the path; raises EFileError naming it when it cannot be written.
QString ExportSearchResultHTML(const QString& AAppPath, const QString& AFileName, const QString& ADocument);

// ExportSearchResultsActionExecute: when APage has a focused node without children (a
// hit), exports what the text view shows for it under "<group caption> - <hit caption>"
// (made safe) and returns the path; otherwise does nothing and returns "".
QString ExportSearchResult(TLexoraEngine& AEngine, TAdvMMSRData* APage);
