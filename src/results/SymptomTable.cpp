/*
 * Runs a set of queries as separate searches and condenses their result trees into a table of
 * remedies against queries, which can be written as CSV or HTML. RunSymptomSearches collects the
 * page of each query that completes and passes them to BuildSymptomTable, which walks each tree
 * with ForEachHit and counts distinct libraries per remedy. SymptomCellHits walks one tree again
 * to list the texts behind a cell. The row index ties pages, queries and cells together, so a
 * refused query must be left out of pages and captions alike.
 */
#include "results/SymptomTable.h"

#include "core/UserInterface.h"
#include "packages/PackageCatalog.h"
#include "results/SearchCommand.h"
#include "results/SearchResultPage.h"

#include <QCollator>
#include <QCoreApplication>
#include <QHash>
#include <QSet>

namespace {

// Stricter than TSearchResultTree::IsRemedyFragment: id 0 and ids with an empty name are rejected
// too, so they get no column. The size test must precede the indexing, since a hit's id can lie
// beyond the list.
bool IsRemedyText(const TPackageCatalog& ACatalog, int AFragId)
{
    return AFragId > 0 && AFragId < ACatalog.GlobalRemedyLongNameList.size() &&
           !ACatalog.GlobalRemedyLongNameList[AFragId].isEmpty();
}

// The hits of a page: its second-level nodes, in either shape of the tree, as (MMId, FragId,
// LibId), made or still kept as ids. With AMake the groups' hit nodes are made first, so that
// they come in tree order.
template <typename F>
void ForEachHit(const TAdvMMSRData& APage, bool AMake, F AVisit)
{
    if (!APage.SRTree)
        return;
    for (const auto& Group : APage.SRTree->Root()->Children) {
        // APage is const, but its tree is reached through a pointer, so this still changes the
        // page's tree.
        if (AMake)
            APage.SRTree->MakeChildren(Group.get());
        for (const auto& Hit : Group->Children)
            AVisit(Hit->Data.MMId, Hit->Data.RemId, Hit->Data.LibId);
        for (const TDeferredChild& Hit : Group->Deferred)
            AVisit(Hit.MMId, Hit.RemId, Hit.LibId);
    }
}

// Passes everything on to the user interface of the search, but keeps the errors: a refused
// query's reason goes into the table.
class TErrorKeepingUI : public TUserInterface {
public:
    explicit TErrorKeepingUI(TUserInterface& AUI) : FUI(AUI) {}
    QStringList Errors;

    // Nothing is shown here. After each search the list must be emptied, by PassOnErrors or
    // directly, or its messages would count as the next query's.
    void ShowError(const QString& AMessage) override { Errors.append(DisplayLineBreaks(AMessage)); }
    void ShowInfo(const QString& AMessage) override { FUI.ShowInfo(AMessage); }
    bool AskYesNo(const QString& AMessage) override { return FUI.AskYesNo(AMessage); }
    bool WaitStart(const QString& AMessage) override { return FUI.WaitStart(AMessage); }
    void WaitSetMsg(const QString& AMessage) override { FUI.WaitSetMsg(AMessage); }
    bool WaitEnd() override { return FUI.WaitEnd(); }
    void ProgressStart(const QString& ACaption) override { FUI.ProgressStart(ACaption); }
    void ProgressSet(int APercent) override { FUI.ProgressSet(APercent); }
    bool ProgressCancelled() override { return FUI.ProgressCancelled(); }
    void ProgressEnd() override { FUI.ProgressEnd(); }
    QString ChooseOpenFile(const QString& ACaption, const QString& AFilter) override
    {
        return FUI.ChooseOpenFile(ACaption, AFilter);
    }
    QString ChooseSaveFile(const QString& ACaption, const QString& AFilter) override
    {
        return FUI.ChooseSaveFile(ACaption, AFilter);
    }
    void ProcessEvents() override { FUI.ProcessEvents(); }

    // Shows the errors kept so far through the search's own interface.
    void PassOnErrors()
    {
        for (const QString& Error : Errors)
            FUI.ShowError(Error);
        Errors.clear();
    }

private:
    // Borrowed: the wrapped interface must outlive this object.
    TUserInterface& FUI;
};

QString CsvField(const QString& AText)
{
    if (!AText.contains(QLatin1Char(',')) && !AText.contains(QLatin1Char('"')) && !AText.contains(QLatin1Char('\n')) &&
        !AText.contains(QLatin1Char('\r')))
        return AText;
    QString Quoted = AText;
    // Inner quotes are doubled before the outer pair is added, or the outer ones would be doubled
    // too: a "b", c becomes "a ""b"", c".
    Quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + Quoted + QLatin1Char('"');
}

}  // namespace

TSymptomTable BuildSymptomTable(const TPackageCatalog& ACatalog, const QList<const TAdvMMSRData*>& APages,
                                const QStringList& AQueries)
{
    TSymptomTable Table;
    Table.Queries = AQueries;
    const qsizetype Rows = APages.size();
    // Remedy id to index in Table.Remedies. The indexes hold only until the sort below reorders
    // the columns.
    QHash<int, qsizetype> ColumnOf;
    for (qsizetype Row = 0; Row < Rows; ++Row) {
        // Libraries per remedy on this page (a text is one hit, but count libraries, not nodes).
        QHash<int, QSet<QPair<int, int>>> Libraries;
        // Order is irrelevant for counting, so deferred hits are read as ids and no nodes are
        // made.
        ForEachHit(*APages[Row], false, [&](int AMMId, int AFragId, int ALibId) {
            // A library is identified by MMId and LibId together. Hits (1, 7, 3), (1, 7, 3) and
            // (2, 7, 3) give remedy 7 a count of 2.
            if (IsRemedyText(ACatalog, AFragId))
                Libraries[AFragId].insert(qMakePair(AMMId, ALibId));
        });
        for (auto It = Libraries.cbegin(); It != Libraries.cend(); ++It) {
            qsizetype Column = ColumnOf.value(It.key(), -1);
            if (Column < 0) {
                TSymptomRemedy Remedy;
                Remedy.RemId = It.key();
                Remedy.Name = ACatalog.GlobalRemedyLongNameList[It.key()];
                Remedy.Abbrev = ACatalog.GlobalRemedyList.value(It.key());
                // Every row starts at 0, which covers earlier rows without this remedy and later
                // ones that never reach it.
                Remedy.Cells.fill(0, Rows);
                Column = Table.Remedies.size();
                ColumnOf.insert(It.key(), Column);
                Table.Remedies.append(std::move(Remedy));
            }
            // Looked up by index each time, because appending a column can move the list's
            // elements.
            TSymptomRemedy& Remedy = Table.Remedies[Column];
            const int Count = static_cast<int>(It.value().size());
            Remedy.Cells[Row] = Count;
            // Each remedy occurs once per page in Libraries, with at least one library, so this
            // counts exactly the rows with a cell above 0.
            Remedy.Covered += 1;
            Remedy.Sum += Count;
        }
    }
    QCollator Collator;
    Collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The columns were appended in hash order, which is arbitrary. Cells 1, 1 (covered 2, sum 2)
    // come before cells 5, 0 (covered 1, sum 5), as coverage outranks the sum.
    std::sort(Table.Remedies.begin(), Table.Remedies.end(), [&](const TSymptomRemedy& A, const TSymptomRemedy& B) {
        if (A.Covered != B.Covered)
            return A.Covered > B.Covered;
        if (A.Sum != B.Sum)
            return A.Sum > B.Sum;
        const int ByName = Collator.compare(A.Name, B.Name);
        // Names that compare equal are separated by id, which keeps the column order repeatable.
        return ByName != 0 ? ByName < 0 : A.RemId < B.RemId;
    });
    return Table;
}

QList<TSymptomHit> SymptomCellHits(const TAdvMMSRData& APage, int ARemId)
{
    QList<TSymptomHit> Hits;
    // Two matching texts in one library give two entries, so the list can be longer than the
    // cell's number. The visitor gets the fragment id second, while TSymptomHit holds it last.
    ForEachHit(APage, true, [&](int AMMId, int AFragId, int ALibId) {
        if (AFragId == ARemId)
            Hits.append(TSymptomHit{AMMId, ALibId, AFragId});
    });
    return Hits;
}

TSymptomSearches RunSymptomSearches(const TSearchParts& AParts, const TSearchSettings& ASettings,
                                    const QStringList& AQueries)
{
    TErrorKeepingUI UI(AParts.UI);
    // The caller's parts with only the user interface replaced, so that errors land in UI.
    const TSearchParts Parts{AParts.AppPath,  UI,
                             AParts.Config,   AParts.Packages,
                             AParts.WordIndex, AParts.Synonyms,
                             AParts.TextLists, AParts.IndexImages};
    TSymptomSearches Searches;
    QStringList Queries;
    QStringList History;
    for (const QString& Query : AQueries) {
        // A row is captioned with Box as the search leaves it, whereas a refusal reports Query as
        // given.
        QString Box = Query;
        TSearchCommand Command(Parts);
        TSearchRun Run = Command.RunSearch(ASettings, Box, History);
        if (Run.Completed && Run.Page) {
            UI.PassOnErrors();
            Queries.append(Box);
            Searches.Pages.push_back(std::move(Run.Page));
        } else {
            const QString Reason = UI.Errors.isEmpty() ? QCoreApplication::translate(
                                                             "SymptomTable", "The query holds no word to search for.")
                                                       : UI.Errors.join(QLatin1Char('\n'));
            UI.Errors.clear();
            Searches.Table.Refused.append(TRefusedQuery{Query, Reason});
        }
    }
    QList<const TAdvMMSRData*> Pages;
    for (const auto& Page : Searches.Pages)
        Pages.append(Page.get());
    // BuildSymptomTable returns a fresh table whose Refused is empty, so the list is set aside and
    // put back after the assignment.
    QList<TRefusedQuery> Refused = std::move(Searches.Table.Refused);
    Searches.Table = BuildSymptomTable(AParts.Packages, Pages, Queries);
    Searches.Table.Refused = std::move(Refused);
    return Searches;
}

QString SymptomTableCsv(const TSymptomTable& ATable)
{
    QString Out = QStringLiteral("query");
    for (const TSymptomRemedy& Remedy : ATable.Remedies)
        Out += QLatin1Char(',') + CsvField(Remedy.Abbrev.isEmpty() ? Remedy.Name : Remedy.Abbrev);
    Out += QLatin1String("\r\n");
    for (qsizetype Row = 0; Row < ATable.Queries.size(); ++Row) {
        Out += CsvField(ATable.Queries[Row]);
        // value() yields 0 for a row beyond the cells. Zeros are written out here, while the HTML
        // table leaves such cells blank.
        for (const TSymptomRemedy& Remedy : ATable.Remedies)
            Out += QLatin1Char(',') + QString::number(Remedy.Cells.value(Row));
        Out += QLatin1String("\r\n");
    }
    return Out;
}

QString SymptomTableHtml(const TSymptomTable& ATable, const QString& ATitle)
{
    QString Out = QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>%1</title>\n"
                                 "<style>table{border-collapse:collapse} th,td{border:1px solid #999;padding:2px 6px}"
                                 " td{text-align:center} td.q{text-align:left}</style></head>\n<body>\n<h1>%1</h1>\n"
                                 "<table>\n<tr><th></th>")
                      .arg(ATitle.toHtmlEscaped());
    // Both texts go into one arg() call, which substitutes in a single pass, so a "%2" inside a
    // remedy name stays as text.
    for (const TSymptomRemedy& Remedy : ATable.Remedies)
        Out += QStringLiteral("<th title=\"%1\">%2</th>")
                   .arg(Remedy.Name.toHtmlEscaped(), (Remedy.Abbrev.isEmpty() ? Remedy.Name : Remedy.Abbrev).toHtmlEscaped());
    Out += QLatin1String("</tr>\n");
    for (qsizetype Row = 0; Row < ATable.Queries.size(); ++Row) {
        Out += QStringLiteral("<tr><td class=\"q\">%1</td>").arg(ATable.Queries[Row].toHtmlEscaped());
        for (const TSymptomRemedy& Remedy : ATable.Remedies) {
            const int Cell = Remedy.Cells.value(Row);
            Out += Cell > 0 ? QStringLiteral("<td>%1</td>").arg(Cell) : QStringLiteral("<td></td>");
        }
        Out += QLatin1String("</tr>\n");
    }
    Out += QLatin1String("</table>\n");
    if (!ATable.Refused.isEmpty()) {
        Out += QLatin1String("<ul>\n");
        for (const TRefusedQuery& Refused : ATable.Refused)
            Out += QStringLiteral("<li>%1: %2</li>\n").arg(Refused.Query.toHtmlEscaped(), Refused.Reason.toHtmlEscaped());
        Out += QLatin1String("</ul>\n");
    }
    Out += QLatin1String("</body></html>\n");
    return Out;
}
