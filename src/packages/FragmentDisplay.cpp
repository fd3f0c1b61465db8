/*
 * Builds the HTML for the text view. A fragment passes through a fixed chain: its bytes are
 * cleaned and decoded, links into its own package get the real package number, and the paragraph
 * rule goes in last. The index page is put together from a node's caption and the ids of its
 * children instead. The functions share no state; each works on its arguments alone.
 */
#include "core/ProgramOptions.h"
#include "packages/FragmentDisplay.h"
#include "packages/MMTreeModel.h"
#include "packages/PackageCatalog.h"

namespace {
constexpr QChar SentenceEndMark = QChar(0x2021);
}

QString HeadingStyleText(const TMMProgramOptionsItem& AOptions)
{
    return QStringLiteral("style=\"font-family:'%1'; color:black; text-align:left; font-size:%2pt; margin-bottom:14px;\"")
        .arg(AOptions.MMHeadingFontName)
        .arg(AOptions.MMHeadingFontSize);
}

QString ParagraphRuleText(const TMMProgramOptionsItem& AOptions)
{
    return QStringLiteral(" p { font-size:") + QString::number(AOptions.MMNormalFontSize) +
           QStringLiteral("pt; margin-bottom:15px;} ");
}

QString HeadingClassStyleSheet(const TMMProgramOptionsItem& AOptions)
{
    QString Rule;
    if (!AOptions.MMHeadingFontName.isEmpty())
        Rule += QStringLiteral(" font-family:'%1';").arg(AOptions.MMHeadingFontName);
    if (AOptions.MMHeadingFontSize > 0)
        Rule += QStringLiteral(" font-size:%1pt;").arg(AOptions.MMHeadingFontSize);
    // Arial at 14 gives ".hc { font-family:'Arial'; font-size:14pt; }"; a size of 0 leaves the
    // size part out.
    return Rule.isEmpty() ? QString() : QStringLiteral(".hc {") + Rule + QStringLiteral(" }");
}

void BlankUtf8Bom(QByteArray& AText)
{
    // Three bytes replace three bytes, so the positions of everything after the mark do not shift.
    if (AText.size() > 2 && AText.startsWith("\xEF\xBB\xBF"))
        AText.replace(0, 3, "   ");
}

void BlankSentenceMarks(QString& AText)
{
    AText.replace(SentenceEndMark, QLatin1Char(' '));
}

QString InjectParagraphStyle(const QString& AText, const QString& ARule)
{
    QString Result = AText;
    const qsizetype Style = Result.indexOf(QLatin1String("<style"));
    if (Style >= 0) {
        const qsizetype Close = Result.indexOf(QLatin1Char('>'), Style);
        // A style tag that is never closed leaves the text unchanged; the head is not tried in
        // that case.
        if (Close >= 0)
            Result.insert(Close + 1, ARule);
        return Result;
    }
    const QLatin1String Head("<head>");
    const qsizetype HeadPos = Result.indexOf(Head);
    if (HeadPos >= 0)
        Result.insert(HeadPos + Head.size(), QStringLiteral("<style type=\"text/css\">") + ARule + QStringLiteral("</style>"));
    return Result;
}

QString PrepareFragmentText(QByteArray ABytes)
{
    // The mark is matched as raw bytes, so this must run before decoding.
    BlankUtf8Bom(ABytes);
    QString Text = QString::fromUtf8(ABytes);
    BlankSentenceMarks(Text);
    return Text;
}

QString BuildFragmentDocument(TPackageCatalog& ACatalog, const TMMProgramOptionsItem& AOptions, int AMMId, int ALibId,
                              int AFragId)
{
    const QString Text = PointOwnPackageLinks(PrepareFragmentText(ACatalog.ReadFragmentText(AMMId, ALibId, AFragId)), AMMId);
    return InjectParagraphStyle(Text, ParagraphRuleText(AOptions));
}

QString PointOwnPackageLinks(const QString& AText, int AMMId)
{
    // The quote and the semicolon enclose the number, so only a package id of exactly 0 matches.
    // For package 7, href="0;3;12" becomes href="7;3;12", while href="10;3;12" stays.
    const QString Own = QStringLiteral("href=\"%1;").arg(OwnPackageLinkMMId);
    if (!AText.contains(Own))
        return AText;
    return QString(AText).replace(Own, QStringLiteral("href=\"%1;").arg(AMMId));
}

QString BuildRootIndexPage(const TMMTreeNode& ANode, const QString& AHeadingStyle)
{
    QString Page = QStringLiteral("<html><body><h1 ") + AHeadingStyle + QLatin1Char('>') + ANode.Data.Caption +
                   QStringLiteral("</h1><p>");
    // Only made children are walked, so deferred ones must have been made before the call to get a
    // link.
    for (const auto& Child : ANode.Children) {
        const TMMTreeNodeData& Data = Child->Data;
        Page += QStringLiteral("<a href=\"%1;%2;%3\">").arg(Data.MMId).arg(Data.LibId).arg(Data.RemId) + Data.Caption +
                QStringLiteral("</a><br />");
    }
    Page += QStringLiteral("</p></body></html>");
    return Page;
}
