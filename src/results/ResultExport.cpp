/*
 * Turns the focused hit of a result page into an HTML file of its own. ExportSearchResult renders
 * the hit, derives a file name from its captions through SafeExportFileName and passes both to
 * ExportSearchResultHTML, which writes the file and hands back its path.
 */
#include "results/ResultExport.h"

#include "core/Errors.h"
#include "core/FileWriter.h"
#include "results/ExportLinks.h"
#include "results/MatchView.h"
#include "results/ResultDisplay.h"
#include "results/SearchParts.h"
#include "results/SearchResultPage.h"

#include <QCoreApplication>
#include <QDir>

QString SafeExportFileName(const QString& AName)
{
    QString Name = AName;
    for (QChar& C : Name) {
        const char16_t U = C.unicode();
        // A caption such as "a: b/c" becomes "a; b_c"; the length stays the same.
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
    // mkpath also succeeds when the folder already exists, so repeated exports pass here.
    if (!QDir().mkpath(Folder))
        throw EFileError(QCoreApplication::translate("ResultExport", "Cannot create the folder \"%1\".").arg(Folder));
    const QString Path = Folder + QLatin1Char('/') + AFileName + QStringLiteral(".html");
    TFileWriter::WriteFile(Path, ExportWithLocalLinksOnly(ADocument, AAppPath).toUtf8());
    return Path;
}

QString ExportSearchResult(const TSearchParts& AParts, TAdvMMSRData* APage)
{
    // A top-level node can be without children too; the last test ensures that Hit.Parent is a
    // group with a caption.
    if (!APage || !APage->FocusedNode || APage->FocusedNode->ChildCount() > 0 || APage->FocusedNode->IsTopLevel())
        return QString();
    TMMTreeNode& Hit = *APage->FocusedNode;
    const QString GroupCaption = Hit.Parent->Data.Caption;
    const QString Document = WithoutDeleteLinks(ShowSearchResult(AParts, *APage, Hit));
    return ExportSearchResultHTML(AParts.AppPath, SafeExportFileName(GroupCaption + QStringLiteral(" - ") + Hit.Data.Caption),
                                  Document);
}
