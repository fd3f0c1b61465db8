/*
 * Turns a symptom table into a caption and a list of nodes for the host link. The text and the
 * sending routes both build them with the same two helpers.
 */
#include "app/SymptomTableHostExport.h"

#include "results/SymptomTable.h"

QString SymptomTableRubricCaption(const TSymptomTable& ATable)
{
    return ATable.Queries.join(QStringLiteral(" + "));
}

QList<THostRubricNode> SymptomTableRubricNodes(const TSymptomTable& ATable, int ATop)
{
    QList<THostRubricNode> Nodes;
    // Takes the columns in table order without sorting: ATop 10 on 4 remedies gives 4 nodes, and 0
    // or less gives none.
    for (qsizetype I = 0; I < ATable.Remedies.size() && I < ATop; ++I)
        Nodes.append(THostRubricNode{ATable.Remedies[I].RemId, ATable.Remedies[I].Sum});
    return Nodes;
}

QByteArray SymptomTableRubricText(const TSymptomTable& ATable, int ATop, bool AExportWithGrades)
{
    return HostRubricText(SymptomTableRubricCaption(ATable), SymptomTableRubricNodes(ATable, ATop), AExportWithGrades);
}

bool SendSymptomTableToHost(const TSymptomTable& ATable, int ATop, bool AExportWithGrades, TUserInterface& AUI)
{
    return SendRemediesToHost(SymptomTableRubricCaption(ATable), SymptomTableRubricNodes(ATable, ATop),
                              AExportWithGrades, AUI);
}
