#pragma once
// A result page's remedies as a rubric for the host repertorisation program.
#include "app/HostLink.h"

#include <QByteArray>
#include <QList>

class TPackageCatalog;
class TUserInterface;
struct TAdvMMSRData;

// The top-level nodes of APage in tree order, as the rubric takes them.
QList<THostRubricNode> HostRubricNodes(const TAdvMMSRData& APage);

// Groups APage by remedy (when it is not) and returns the rubric text the host export
// sends, without the zero byte.
QByteArray PageRubricText(const TPackageCatalog& ACatalog, TAdvMMSRData& APage, bool AExportWithGrades);

// LocalExportButtonClick: groups APage by remedy (when it is not), then sends its remedies
// to the host with grades when AExportWithGrades. False when the host is not running (the
// message has been shown through AUI).
bool ExportRemediesToHost(const TPackageCatalog& ACatalog, TUserInterface& AUI, TAdvMMSRData& APage,
                          bool AExportWithGrades);
