#pragma once
// The top remedies of a symptom-by-remedy table as a rubric for the host program, in the
// format a result page's rubric has (HostRubricText).
#include "app/HostLink.h"

#include <QByteArray>

struct TSymptomTable;

// The rubric's caption: the table's queries joined by " + ".
QString SymptomTableRubricCaption(const TSymptomTable& ATable);
// The first ATop columns of the table, each as a node whose count is the column's sum.
QList<THostRubricNode> SymptomTableRubricNodes(const TSymptomTable& ATable, int ATop);
// The rubric text, without the zero byte.
QByteArray SymptomTableRubricText(const TSymptomTable& ATable, int ATop, bool AExportWithGrades);
// Sends it to the host; false when the host is not running (the message shown through AUI).
bool SendSymptomTableToHost(const TSymptomTable& ATable, int ATop, bool AExportWithGrades, TUserInterface& AUI);
