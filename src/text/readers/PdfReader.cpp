#include "text/readers/PdfReader.h"

#include "core/Errors.h"
#include "text/readers/PlainTextReader.h"
#include "text/readers/SourceReaders.h"

#include <poppler/qt6/poppler-qt6.h>

#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>

namespace {

// A line of a page's top or bottom that is a page number: "12", "- 12 -", "Page 12", "xiv".
bool IsPageNumber(const QString& ALine)
{
    static const QRegularExpression Number(QStringLiteral("^(?:page\\s+)?[-–—\\[(]*\\s*(?:\\d{1,5}|[ivxlc]{1,8})\\s*[-–—\\])]*$"),
                                           QRegularExpression::CaseInsensitiveOption);
    return Number.match(ALine).hasMatch();
}

// A running head compared across pages: digits left out (they hold the page number).
QString HeadKey(const QString& ALine)
{
    QString Key;
    for (const QChar C : ALine)
        if (!C.isDigit())
            Key += C;
    return Key.simplified().toLower();
}

QStringList NonEmptyLines(const QString& APage)
{
    QStringList Lines;
    for (const QString& Line : APage.split(QLatin1Char('\n'))) {
        const QString Trimmed = Line.trimmed();
        if (!Trimmed.isEmpty() || (!Lines.isEmpty() && !Lines.last().isEmpty()))
            Lines << Trimmed;
    }
    while (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    return Lines;
}

}  // namespace

QString JoinPdfPages(const QStringList& APages)
{
    QList<QStringList> Pages;
    for (const QString& Page : APages)
        Pages << NonEmptyLines(Page);

    // Heads and feet: the first and last line, when they repeat on at least half of the pages.
    QHash<QString, int> Counts;
    for (const QStringList& Lines : Pages) {
        if (Lines.isEmpty())
            continue;
        Counts[HeadKey(Lines.first())] += 1;
        if (Lines.size() > 1)
            Counts[HeadKey(Lines.last())] += 1;
    }
    const int Needed = std::max<int>(2, static_cast<int>((Pages.size() + 1) / 2));
    const auto Running = [&](const QString& ALine) {
        return IsPageNumber(ALine) || (Counts.value(HeadKey(ALine)) >= Needed && !HeadKey(ALine).isEmpty());
    };
    QStringList Lines;
    for (QStringList& Page : Pages) {
        // A head may be a title line and a page number line.
        for (int Pass = 0; Pass < 2 && !Page.isEmpty(); ++Pass) {
            if (!Page.isEmpty() && Running(Page.first()))
                Page.removeFirst();
            if (!Page.isEmpty() && Running(Page.last()))
                Page.removeLast();
        }
        Lines << Page;
    }

    // Typical line length: a line clearly shorter that ends a sentence ends its paragraph.
    QList<qsizetype> Lengths;
    for (const QString& Line : Lines)
        if (!Line.isEmpty())
            Lengths << Line.size();
    std::sort(Lengths.begin(), Lengths.end());
    const qsizetype Typical = Lengths.isEmpty() ? 0 : Lengths.at(Lengths.size() * 3 / 4);

    QString Text;
    QString Paragraph;
    const auto EndParagraph = [&] {
        if (!Paragraph.isEmpty())
            Text += Paragraph + QStringLiteral("\n\n");
        Paragraph.clear();
    };
    for (qsizetype I = 0; I < Lines.size(); ++I) {
        const QString& Line = Lines[I];
        if (Line.isEmpty()) {
            EndParagraph();
            continue;
        }
        if (IsCapitalsHeading(Line) && Paragraph.isEmpty()) {
            Text += Line + QStringLiteral("\n\n");
            continue;
        }
        const QString Next = I + 1 < Lines.size() ? Lines[I + 1] : QString();
        const bool Hyphen = Line.size() > 1 && Line.endsWith(QLatin1Char('-')) && Line.at(Line.size() - 2).isLetter() &&
                            !Next.isEmpty() && Next.at(0).isLower();
        if (Hyphen) {
            Paragraph += Line.chopped(1);
            continue;
        }
        Paragraph += Line;
        const QChar Last = Line.back();
        const bool Ends = Last == QLatin1Char('.') || Last == QLatin1Char('!') || Last == QLatin1Char('?') || Last == QLatin1Char(':');
        if ((Ends && Line.size() * 4 < Typical * 3) || IsCapitalsHeading(Next))
            EndParagraph();
        else
            Paragraph += QLatin1Char(' ');
    }
    EndParagraph();
    return Text;
}

QList<TSourceBlock> ReadPdfBlocks(const QByteArray& ABytes, const std::function<bool()>& ACancelled)
{
    // Damaged files are reported by our message; poppler's own lines would only go to stderr.
    static const bool Quiet = [] {
        Poppler::setDebugErrorFunction([](const QString&, const QVariant&) {}, QVariant());
        return true;
    }();
    Q_UNUSED(Quiet);
    const std::unique_ptr<Poppler::Document> Document = Poppler::Document::loadFromData(ABytes);
    if (!Document)
        //: the rest of a sentence that begins with the file name
        throw EFileError(QCoreApplication::translate("PdfReader", "is not a readable PDF."));
    if (Document->isLocked())
        throw EFileError(QCoreApplication::translate("PdfReader", "is locked with a password."));
    QStringList Pages;
    bool AnyText = false;
    for (int I = 0; I < Document->numPages(); ++I) {
        if (ACancelled && ACancelled())
            throw ESourceReadCancelled(QStringLiteral("Reading was cancelled."));
        const std::unique_ptr<Poppler::Page> Page = Document->page(I);
        Pages << (Page ? Page->text(QRectF()) : QString());
        AnyText = AnyText || !Pages.last().trimmed().isEmpty();
    }
    if (!AnyText)
        throw EFileError(QCoreApplication::translate("PdfReader", "has no text layer (a scanned book?)"));
    return PlainTextBlocks(JoinPdfPages(Pages));
}
