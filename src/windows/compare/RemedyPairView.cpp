/*
 * Builds one HTML table that sets two or three remedies next to each other, with a column per
 * remedy and a block of rows per text section. The constructor fills the choice boxes from the
 * package catalog and the library order and then runs CompareChosen, which runs again on the
 * Compare button and when the user picks a book. CompareChosen turns the box texts into remedy
 * ids, reads the texts of each remedy, gathers their section keys and lets SectionCell produce the
 * cells. FBooks mirrors the rows of the book box, so the two have to be filled together.
 */
#include "windows/compare/RemedyPairView.h"

#include "app/LexoraEngine.h"
#include "packages/LibraryOrder.h"
#include "packages/PackageCatalog.h"
#include "packages/RemedyTexts.h"
#include "windows/compare/CompareHighlight.h"

#include <QCollator>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace {

// A section's text as escaped paragraphs: pieces of HTML cut at headings are not put into
// a table as they are.
QString SectionCell(const TRemedyBookText& ABook, const QString& AKey)
{
    // The first section with the key supplies the cell.
    for (qsizetype I = 0; I < ABook.Sections.size(); ++I)
        if (ABook.Sections[I].Key == AKey) {
            // Trimming puts the heading at the very start, where the prefix test below looks for
            // it.
            QString Plain = QTextDocumentFragment::fromHtml(ABook.SectionHtml(I)).toPlainText().trimmed();
            // The heading stands over the row already.
            const QString& Heading = ABook.Sections[I].Heading;
            // Ignoring case lets the heading "Mind" match a text that prints it as "MIND".
            if (!Heading.isEmpty() && Plain.startsWith(Heading, Qt::CaseInsensitive)) {
                qsizetype Cut = Heading.size();
                // The separators after the heading go too: with heading "Mind", the text "MIND. -
                // Anxious" moves Cut from 4 to 8 and leaves "Anxious". The length test comes first
                // because the text may end with the heading.
                while (Cut < Plain.size() && (Plain[Cut].isSpace() || QStringLiteral(".:-\u2013\u2014").contains(Plain[Cut])))
                    ++Cut;
                Plain = Plain.mid(Cut);
            }
            // Escaping comes before the line breaks are put in; the other way round the <br> tags
            // would show as text.
            return Plain.toHtmlEscaped().replace(QLatin1Char('\n'), QStringLiteral("<br>"));
        }
    // An empty result tells CompareChosen that this book has nothing under the key.
    return {};
}

// The caption is returned as plain text, and CompareChosen escapes it for the table.
QString SectionCaption(const QString& AKey)
{
    //: the row of a remedy's text before its first section heading
    return AKey.isEmpty() ? QCoreApplication::translate("TRemedyPairView", "Introduction") : AKey;
}

}  // namespace

TRemedyPairView::TRemedyPairView(TLexoraEngine& AEngine, int AFirstRemId, const QStringList& ASearchWords,
                                 QWidget* AParent)
    : QWidget(AParent), FEngine(AEngine), FWords(ASearchWords)
{
    setObjectName(QStringLiteral("RemedyPairView"));
    setWindowTitle(tr("Compare remedies section by section"));
    const TPackageCatalog& Catalog = AEngine.Packages();
    QList<int> Ids;
    // Index 0 is left out: the id 0 serves as the data of the "(no third remedy)" entry. Ids
    // without a name are skipped.
    for (int R = 1; R < Catalog.GlobalRemedyLongNameList.size(); ++R)
        if (!Catalog.GlobalRemedyLongNameList[R].isEmpty())
            Ids << R;
    QCollator Collator;
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(Ids.begin(), Ids.end(), [&](int A, int B) {
        return Collator.compare(Catalog.GlobalRemedyLongNameList[A], Catalog.GlobalRemedyLongNameList[B]) < 0;
    });

    auto* Layout = new QVBoxLayout(this);
    auto* Choices = new QHBoxLayout;
    // The first two boxes list the remedies exactly in the order of Ids, so a position in Ids is
    // also a box index. In the third box the extra first entry shifts them by one.
    for (int I = 0; I < 3; ++I) {
        auto* Box = new QComboBox(this);
        Box->setObjectName(QStringLiteral("CompareRemedy%1").arg(I + 1));
        Box->setEditable(true);
        // Typed text is not added to the list; CompareChosen looks it up among the names instead.
        Box->setInsertPolicy(QComboBox::NoInsert);
        if (I == 2)
            Box->addItem(tr("(no third remedy)"), 0);
        for (int R : Ids)
            Box->addItem(Catalog.GlobalRemedyLongNameList[R], R);
        Choices->addWidget(Box, 1);
        FRemedies << Box;
    }
    // indexOf gives -1 for a remedy that is not listed, which becomes the first entry.
    const int First = std::max(0, static_cast<int>(Ids.indexOf(AFirstRemId)));
    FRemedies[0]->setCurrentIndex(First);
    // The second box starts on the next remedy and wraps at the end: with 5 remedies and First = 4
    // it gets (4 + 1) % 5 = 0.
    FRemedies[1]->setCurrentIndex(Ids.size() > 1 ? (First + 1) % static_cast<int>(Ids.size()) : 0);
    Layout->addLayout(Choices);

    auto* Row = new QHBoxLayout;
    Row->addWidget(new QLabel(tr("From:"), this));
    FBook = new QComboBox(this);
    FBook->setObjectName(QStringLiteral("CompareBook"));
    // This entry has index 0, so the book at box index N is FBooks[N - 1].
    FBook->addItem(tr("All books, stacked by book"));
    TLibraryOrder Order;
    Order.Fill(AEngine.Packages());
    for (const TLibraryRow& Library : Order.Rows)
        if (Library.Enabled) {
            FBook->addItem(QStringLiteral("%1: %2 (%3)").arg(Library.LibAuthor.trimmed(), Library.LibTitle).arg(Library.LibYear));
            FBooks.append({Library.MMId, Library.LibId});
        }
    Row->addWidget(FBook, 1);
    auto* Compare = new QPushButton(tr("Compare"), this);
    Compare->setObjectName(QStringLiteral("CompareRemediesButton"));
    Row->addWidget(Compare);
    Layout->addLayout(Row);
    FResult = new QTextBrowser(this);
    FResult->setOpenLinks(false);
    Layout->addWidget(FResult, 1);
    connect(Compare, &QPushButton::clicked, this, [this] { CompareChosen(); });
    // The activated signal comes from a user's choice, not from setCurrentIndex; code that changes
    // the book has to call CompareChosen itself.
    connect(FBook, &QComboBox::activated, this, [this] { CompareChosen(); });
    resize(900, 640);
    CompareChosen();
}

void TRemedyPairView::CompareChosen()
{
    QList<int> RemIds;
    for (QComboBox* Box : FRemedies) {
        // The text is looked up, not the current index, because the boxes can be typed in. The
        // match covers the whole name and ignores case.
        const int Index = Box->findText(Box->currentText(), Qt::MatchFixedString);
        const int RemId = Index >= 0 ? Box->itemData(Index).toInt() : -1;
        // -1 means an unknown name, 0 the missing third remedy, and a positive number a real
        // remedy.
        if (RemId < 0) {
            FResult->setHtml(tr("<p>No remedy is named \"%1\".</p>").arg(Box->currentText().toHtmlEscaped()));
            return;
        }
        // A remedy chosen twice gets one column: the choices A, A, B compare A with B.
        if (RemId > 0 && !RemIds.contains(RemId))
            RemIds << RemId;
    }
    if (RemIds.size() < 2) {
        FResult->setHtml(tr("<p>Choose two different remedies.</p>"));
        return;
    }
    // An empty list stands for every enabled book.
    QList<QPair<int, int>> Only;
    if (FBook->currentIndex() > 0)
        Only = {FBooks[FBook->currentIndex() - 1]};
    QList<TRemedyComparison> Remedies;
    for (int RemId : RemIds)
        Remedies << ReadRemedyComparison(FEngine.Packages(), RemId, Only);
    // Keys collects each section key once, in the order first met; the stable sort keeps that
    // order among keys of equal rank.
    QStringList Keys;
    for (const TRemedyComparison& Remedy : Remedies)
        for (const TRemedyBookText& Book : Remedy.Books)
            for (const TTextSection& Section : Book.Sections)
                if (!Keys.contains(Section.Key))
                    Keys << Section.Key;
    std::stable_sort(Keys.begin(), Keys.end(),
                     [](const QString& A, const QString& B) { return SectionOrder(A) < SectionOrder(B); });

    // The header widths are whole percentages, 50 for two remedies and 33 for three.
    const int Columns = static_cast<int>(Remedies.size());
    QString Html = QStringLiteral("<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"4\"><tr>");
    for (const TRemedyComparison& Remedy : Remedies)
        Html += QStringLiteral("<th width=\"%1%\">%2</th>").arg(100 / Columns).arg(Remedy.Name.toHtmlEscaped());
    Html += QLatin1String("</tr>");
    if (Keys.isEmpty())
        Html += QStringLiteral("<tr><td colspan=\"%1\">%2</td></tr>").arg(Columns).arg(tr("No text of these remedies in this choice of books."));
    // There are at least two remedies here, so first() has an element to return.
    const qsizetype BookCount = Remedies.first().Books.size();  // the same books, in the same order, for each
    for (const QString& Key : Keys) {
        Html += QStringLiteral("<tr><td colspan=\"%1\" bgcolor=\"#e8e8e8\"><b>%2</b></td></tr>")
                    .arg(Columns)
                    .arg(SectionCaption(Key).toHtmlEscaped());
        for (qsizetype B = 0; B < BookCount; ++B) {
            QStringList Cells;
            bool Any = false;
            for (const TRemedyComparison& Remedy : Remedies) {
                Cells << SectionCell(Remedy.Books[B], Key);
                Any = Any || !Cells.last().isEmpty();
            }
            // A book in which none of the remedies has this section gets no row. A dash therefore
            // stands beside at least one text.
            if (!Any)
                continue;
            // With a single book chosen the book box already names it, so the caption row is left
            // out.
            if (Only.isEmpty())
                Html += QStringLiteral("<tr><td colspan=\"%1\"><i>%2</i></td></tr>")
                            .arg(Columns)
                            .arg(Remedies.first().Books[B].Caption().toHtmlEscaped());
            Html += QLatin1String("<tr>");
            // The cells come escaped from SectionCell and must not be escaped again.
            for (const QString& Cell : Cells)
                Html += QStringLiteral("<td valign=\"top\">%1</td>").arg(Cell.isEmpty() ? QStringLiteral("&mdash;") : Cell);
            Html += QLatin1String("</tr>");
        }
    }
    Html += QLatin1String("</table>");
    FResult->setHtml(Html);
    // The words are marked in the document that setHtml has just put in place, so this has to come
    // last.
    HighlightSearchWords(*FResult, FWords);
}
