#include "results/ResultExport.h"

#include "app/LexoraEngine.h"
#include "core/Errors.h"
#include "core/FileWriter.h"
#include "results/ResultDisplay.h"
#include "results/ResultPageActions.h"
#include "results/SearchResultPage.h"

#include <QDir>

QList<THostRubricNode> HostRubricNodes(const TAdvMMSRData& APage)
{
    QList<THostRubricNode> Nodes;
    for (const auto& Group : APage.SRTree->Root()->Children)
        Nodes.append(THostRubricNode{Group->Data.RemId, Group->ChildCount()});
    return Nodes;
}

QByteArray PageRubricText(const TPackageCatalog& ACatalog, TAdvMMSRData& APage, bool AExportWithGrades)
{
    ResortSearchResults(ACatalog, APage, true);
    return HostRubricText(APage.SearchStr, HostRubricNodes(APage), AExportWithGrades);
}

bool ExportRemediesToHost(TLexoraEngine& AEngine, TAdvMMSRData& APage, bool AExportWithGrades)
{
    ResortSearchResults(AEngine.Packages(), APage, true);
    return SendRemediesToHost(APage.SearchStr, HostRubricNodes(APage), AExportWithGrades, AEngine.UI());
}

QString SafeExportFileName(const QString& AName)
{
    QString Name = AName;
    for (QChar& C : Name) {
        const char16_t U = C.unicode();
        if (U == u':')
            C = QLatin1Char(';');
        else if (U < 0x20 || U == 0x7F || U == u'/' || U == u'\\' || U == u'*' || U == u'?' || U == u'"' ||
                 U == u'<' || U == u'>' || U == u'|')
            C = QLatin1Char('_');
    }
    return Name;
}

QString ExportSearchResultHTML(const QString& AAppPath, const QString& AFileName, const QString& ADocument)
{
    const QString Folder = AAppPath + QStringLiteral("/ExportSR");
    if (!QDir().mkpath(Folder))
        throw EFileError(QStringLiteral("Cannot create the folder \"%1\".").arg(Folder));
    const QString Path = Folder + QLatin1Char('/') + AFileName + QStringLiteral(".html");
    TFileWriter::WriteFile(Path, ADocument.toUtf8());
    return Path;
}

QString ExportSearchResult(TLexoraEngine& AEngine, TAdvMMSRData* APage)
{
    if (!APage || !APage->FocusedNode || APage->FocusedNode->ChildCount() > 0 || APage->FocusedNode->IsTopLevel())
        return QString();
    TMMTreeNode& Hit = *APage->FocusedNode;
    const QString GroupCaption = Hit.Parent->Data.Caption;
    const QString Document = ShowSearchResult(AEngine, *APage, Hit);
    return ExportSearchResultHTML(AEngine.AppPath(), SafeExportFileName(GroupCaption + QStringLiteral(" - ") + Hit.Data.Caption),
                                  Document);
}
