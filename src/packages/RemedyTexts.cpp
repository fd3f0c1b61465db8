/*
 * Collects one remedy's text from each selected library into a comparison. The remedy id and the
 * requested libraries are checked first; then the rows are walked in library order, and each text
 * is read, prepared for display and split into sections. Books without a text stay in the result,
 * marked as not present.
 */
#include "packages/RemedyTexts.h"

#include "core/Errors.h"
#include "packages/FragmentDisplay.h"
#include "packages/LibraryOrder.h"
#include "packages/PackageCatalog.h"

#include <QCoreApplication>

QString TRemedyBookText::Caption() const
{
    QString Text = Author;
    if (!Title.isEmpty())
        Text += (Text.isEmpty() ? QString() : QStringLiteral(": ")) + Title;
    if (Year > 0)
        Text += (Text.isEmpty() ? QString() : QStringLiteral(" ")) + QStringLiteral("(%1)").arg(Year);
    return Text;
}

QString TRemedyBookText::SectionHtml(qsizetype AIndex) const
{
    if (AIndex < 0 || AIndex >= Sections.size())
        return {};
    const TTextSection& S = Sections[AIndex];
    // Start and End are offsets into Html, so Html must not change after the sections were found.
    return Html.mid(S.Start, S.End - S.Start);
}

bool TRemedyComparison::AnyPresent() const
{
    return std::any_of(Books.begin(), Books.end(), [](const TRemedyBookText& B) { return B.Present; });
}

bool TRemedyComparison::AnySections() const
{
    return std::any_of(Books.begin(), Books.end(),
                       [](const TRemedyBookText& B) { return B.Present && HasSectionHeadings(B.Sections); });
}

TRemedyComparison ReadRemedyComparison(TPackageCatalog& ACatalog, int ARemId, const QList<QPair<int, int>>& AOnly)
{
    // The id is also the index into the name list; 0 and entries with an empty name count as no
    // remedy.
    if (ARemId <= 0 || ARemId >= ACatalog.GlobalRemedyLongNameList.size() ||
        ACatalog.GlobalRemedyLongNameList[ARemId].isEmpty())
        throw EMMError(QCoreApplication::translate("RemedyTexts", "Remedy %1 does not exist.").arg(ARemId));
    TRemedyComparison Comparison;
    Comparison.RemId = ARemId;
    Comparison.Name = ACatalog.GlobalRemedyLongNameList[ARemId];
    Comparison.Abbrev = ACatalog.GlobalRemedyList.value(ARemId);

    TLibraryOrder Order;
    Order.Fill(ACatalog);
    // Checked before the loop below, so an unknown library raises before any text is read.
    for (const auto& [MMId, LibId] : AOnly)
        if (Order.IndexOf(MMId, LibId) < 0)
            throw EMMError(
                QCoreApplication::translate("RemedyTexts", "Library %1:%2 does not exist.").arg(MMId).arg(LibId));
    for (const TLibraryRow& Row : Order.Rows) {
        // A non-empty AOnly replaces the Enabled test, it does not narrow it.
        if (AOnly.isEmpty() ? !Row.Enabled : !AOnly.contains(qMakePair(Row.MMId, Row.LibId)))
            continue;
        TRemedyBookText Book;
        Book.MMId = Row.MMId;
        Book.LibId = Row.LibId;
        Book.Author = Row.LibAuthor;
        Book.Title = Row.LibTitle;
        Book.Year = Row.LibYear;
        const QByteArray Bytes = ACatalog.ReadFragmentText(Row.MMId, Row.LibId, ARemId);
        Book.Present = !Bytes.isEmpty();
        if (Book.Present) {
            Book.Html = PrepareFragmentText(Bytes);
            // Must run on the prepared Html, not on the raw bytes, because the offsets refer to
            // it.
            Book.Sections = FindTextSections(Book.Html);
        }
        Comparison.Books.append(std::move(Book));
    }
    return Comparison;
}
