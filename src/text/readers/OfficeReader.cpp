/*
 * Turns the XML of an ODT or DOCX archive into HTML blocks in one forward pass. Each reader loads
 * its main entry, walks the tokens and hands text, tags and paragraph ends to a TBlockBuilder,
 * which decides by its list and table depths whether a finished paragraph becomes a block, a list
 * item or part of a cell. The depths are counted, not checked, so starts and ends must reach the
 * builder in pairs. XML errors are looked for after the loop, so a damaged main entry raises
 * instead of giving half a document; the title comes last and may be empty.
 */
#include "text/readers/OfficeReader.h"

#include "core/Errors.h"
#include "core/ZipArchive.h"
#include "text/readers/SourceLinks.h"
#include "text/readers/SourceReaders.h"

#include <QCoreApplication>
#include <QXmlStreamReader>

namespace {

// The largest XML part of an office document read.
constexpr qint64 MaxOfficeXmlPart = 256LL * 1024 * 1024;

// Collects the blocks of a document read element by element.
class TBlockBuilder {
public:
    // Keeps the text twice: escaped in FInline for the HTML, and as it is in FPlain, from which
    // EndParagraph takes the heading text and its test for emptiness.
    void Text(const QString& AText)
    {
        FInline += AText.toHtmlEscaped();
        FPlain += AText;
    }
    // AHtml goes in unescaped, so the caller must escape the values inside it. FPlain is left
    // alone: a paragraph of tags without text still counts as empty.
    void Raw(const QString& AHtml) { FInline += AHtml; }
    void Break()
    {
        FInline += QLatin1String("<br>\n");
        // Keeps the words around the break apart in the heading text: "One", break, "Two" gives
        // "One Two".
        FPlain += QLatin1Char(' ');
    }
    // Ends a paragraph of heading level ALevel (0: body text); in a list or a table it joins the
    // item or cell.
    void EndParagraph(int ALevel)
    {
        const QString Html = FInline.trimmed();
        const QString Plain = FPlain.simplified();
        // Cleared before the test for emptiness, or the tags of a dropped paragraph would turn up
        // in the next one.
        FInline.clear();
        FPlain.clear();
        if (Plain.isEmpty())
            return;
        // Tables are tested before lists, so an item of a list inside a cell goes to the cell and
        // not to FList.
        if (FTableDepth > 0) {
            FCell += (FCell.isEmpty() ? QString() : QStringLiteral("<br>\n")) + Html;
            return;
        }
        if (FListDepth > 0) {
            FList += QStringLiteral("<li>") + Html + QStringLiteral("</li>");
            return;
        }
        TSourceBlock Block;
        if (ALevel > 0) {
            // HTML headings end at h6, while an ODT outline level is passed on unbounded: level 8
            // becomes 6.
            const int Level = std::min(ALevel, 6);
            // The level is filled in first and the text last, so a "%1" in the document's own text
            // is not taken for a placeholder.
            Block.Html = QStringLiteral("<h%1>%2</h%1>").arg(Level).arg(Html);
            Block.HeadingLevel = Level;
            Block.HeadingText = CleanTitle(Plain);
        } else {
            Block.Html = QStringLiteral("<p>") + Html + QStringLiteral("</p>");
        }
        Blocks << Block;
    }
    void StartList()
    {
        // Only the outermost list outside a table starts afresh; the items of nested lists run on
        // in the same flat list.
        if (FListDepth++ == 0 && FTableDepth == 0)
            FList.clear();
    }
    void EndList()
    {
        // A list whose paragraphs were all empty gives no block. Inside a table the items are in
        // the cell already, so only the depth changes.
        if (--FListDepth == 0 && FTableDepth == 0 && !FList.isEmpty())
            Blocks << TSourceBlock{QStringLiteral("<ul>") + FList + QStringLiteral("</ul>"), 0, {}, {}, {}};
    }
    void StartTable()
    {
        if (FTableDepth++ == 0)
            FTable.clear();
    }
    void EndTable()
    {
        if (--FTableDepth == 0 && !FTable.isEmpty())
            Blocks << TSourceBlock{QStringLiteral("<table>") + FTable + QStringLiteral("</table>"), 0, {}, {}, {}};
    }
    void StartRow()
    {
        // At depth 2 or more the rows and cells of a nested table are passed over, and its
        // paragraphs join the open cell of the outer table.
        if (FTableDepth == 1)
            FRow.clear();
    }
    void EndRow()
    {
        if (FTableDepth == 1 && !FRow.isEmpty())
            FTable += QStringLiteral("<tr>") + FRow + QStringLiteral("</tr>");
    }
    void StartCell()
    {
        if (FTableDepth == 1)
            FCell.clear();
    }
    void EndCell()
    {
        if (FTableDepth == 1)
            FRow += QStringLiteral("<td>") + FCell + QStringLiteral("</td>");
    }

    // Starts (AStart) or ends the list, table, row or cell that AName names in the document's
    // vocabulary (nullptr: the format has no such element); false for any other name.
    bool ContainerElement(QStringView AName, bool AStart, const char* AList, const char* ATable, const char* ARow, const char* ACell)
    {
        // The same names serve for start and end, which keeps the depths balanced: with "tbl" as
        // ATable, a start raises FTableDepth and the matching end lowers it and may emit the
        // table.
        if (AList && AName == QLatin1String(AList))
            AStart ? StartList() : EndList();
        else if (AName == QLatin1String(ATable))
            AStart ? StartTable() : EndTable();
        else if (AName == QLatin1String(ARow))
            AStart ? StartRow() : EndRow();
        else if (AName == QLatin1String(ACell))
            AStart ? StartCell() : EndCell();
        else
            return false;
        return true;
    }

    QList<TSourceBlock> Blocks;

private:
    QString FInline;
    QString FPlain;
    // The finished items, without the surrounding list tags, which EndList adds.
    QString FList;
    QString FTable;
    QString FRow;
    QString FCell;
    // Open lists, nested ones included; above 0 a paragraph outside a table becomes an item.
    int FListDepth = 0;
    int FTableDepth = 0;
};

// dc:title of a properties part, empty when there is none.
QString DocumentTitle(const TZipArchive& AArchive, const QString& AEntry)
{
    const qsizetype Index = AArchive.IndexOf(AEntry);
    QByteArray Bytes;
    // A title is optional, so a missing or unreadable part gives an empty one where
    // ReadArchiveEntry would raise.
    if (Index < 0 || !AArchive.Read(Index, MaxOfficeXmlPart, Bytes))
        return {};
    QXmlStreamReader Reader(Bytes);
    while (!Reader.atEnd()) {
        Reader.readNext();
        // name() leaves out the namespace prefix, and the first match wins. An XML error before it
        // ends the loop too and leaves the title empty.
        if (Reader.isStartElement() && Reader.name() == QLatin1String("title"))
            return CleanTitle(Reader.readElementText(QXmlStreamReader::IncludeChildElements));
    }
    return {};
}

// Empty for an address that is not a web address; both readers take an empty result as "keep the
// words, make no link".
QString WebLink(const QString& AHref)
{
    return IsWebAddress(AHref) ? AHref : QString();
}

}  // namespace

void RaiseXmlError(const QString& AEntry, const QXmlStreamReader& AReader)
{
    //: the rest of a sentence that begins with the file name; %1 a part of the archive, %3 the XML reader's reason
    throw EFileError(QCoreApplication::translate("OfficeReader", "is damaged (%1: XML error on line %2: %3).")
                         .arg(AEntry)
                         .arg(AReader.lineNumber())
                         .arg(AReader.errorString()));
}

QByteArray ReadArchiveEntry(const TZipArchive& AArchive, const QString& AName, qint64 AMaxSize)
{
    // A negative index must be caught before Entries() is indexed with it. Absent and unreadable
    // entries get messages of their own.
    const qsizetype Index = AArchive.IndexOf(AName);
    if (Index < 0)
        throw EFileError(QCoreApplication::translate("OfficeReader", "is damaged (it has no %1).").arg(AName));
    QByteArray Bytes;
    if (!AArchive.Entries()[Index].Regular || !AArchive.Read(Index, AMaxSize, Bytes))
        throw EFileError(QCoreApplication::translate("OfficeReader", "is damaged (%1 cannot be read).").arg(AName));
    return Bytes;
}

TSourcePart ReadOdtPart(const TZipArchive& AArchive, const std::function<bool()>& ACancelled)
{
    const QString Entry = QStringLiteral("content.xml");
    QXmlStreamReader Reader(ReadArchiveEntry(AArchive, Entry, MaxOfficeXmlPart));
    TBlockBuilder Builder;
    QList<int> Levels;  // heading level of each open paragraph (0 for text:p)
    bool InBody = false;
    int Count = 0;
    while (!Reader.atEnd()) {
        Reader.readNext();
        CheckReadCancel(ACancelled, Count);
        const QStringView Name = Reader.name();
        if (Reader.isStartElement()) {
            // The namespace tells the body element from others with the local name "text". What
            // comes before the body is passed over.
            if (Name == QLatin1String("text") && Reader.namespaceUri().contains(QLatin1String("office")))
                InBody = true;
            if (!InBody)
                continue;
            // A missing or unreadable outline level converts to 0 and is raised to 1, since 0
            // would mean body text. Spaces, tabs and line breaks are elements here, not
            // characters. Notes, annotations and tracked changes are skipped with their content,
            // or their words would land in the middle of the paragraph.
            if (Name == QLatin1String("h"))
                Levels << std::max(1, Reader.attributes().value(QLatin1String("text:outline-level")).toInt());
            else if (Name == QLatin1String("p"))
                Levels << 0;
            else if (Builder.ContainerElement(Name, true, "list", "table", "table-row", "table-cell"))
                continue;
            else if (Name == QLatin1String("s") || Name == QLatin1String("tab"))
                Builder.Text(QStringLiteral(" "));
            else if (Name == QLatin1String("line-break"))
                Builder.Break();
            else if (Name == QLatin1String("annotation") || Name == QLatin1String("note") || Name == QLatin1String("tracked-changes"))
                Reader.skipCurrentElement();
            else if (Name == QLatin1String("a")) {
                const QString Href = WebLink(Reader.attributes().value(QLatin1String("xlink:href")).toString());
                if (!Href.isEmpty())
                    Builder.Raw(QStringLiteral("<a href=\"") + Href.toHtmlEscaped() + QStringLiteral("\">"));
                // Links share the stack with paragraphs, as the two nest: -1 is a link whose tag
                // was written, -2 one without a tag. Both must be pushed, so that the end of the
                // link takes its own entry and not the paragraph's level.
                Levels << (Href.isEmpty() ? -2 : -1);
            }
        } else if (Reader.isEndElement() && InBody) {
            // The entry of a link is popped even when it is -2; the closing tag is written for -1
            // only.
            if ((Name == QLatin1String("h") || Name == QLatin1String("p")) && !Levels.isEmpty())
                Builder.EndParagraph(Levels.takeLast());
            else if (Name == QLatin1String("a") && !Levels.isEmpty() && Levels.takeLast() == -1)
                Builder.Raw(QStringLiteral("</a>"));
            else if (Builder.ContainerElement(Name, false, "list", "table", "table-row", "table-cell"))
                continue;
            else if (Name == QLatin1String("text") && Reader.namespaceUri().contains(QLatin1String("office")))
                InBody = false;
        } else if (Reader.isCharacters() && InBody && !Levels.isEmpty()) {
            // Reached only with a paragraph or link open, which leaves out the white space between
            // elements.
            Builder.Text(Reader.text().toString());
        }
    }
    // atEnd() is also true after an error, so only this test tells a damaged entry from a complete
    // one.
    if (Reader.hasError())
        RaiseXmlError(Entry, Reader);
    TSourcePart Part;
    Part.Title = DocumentTitle(AArchive, QStringLiteral("meta.xml"));
    Part.Blocks = std::move(Builder.Blocks);
    return Part;
}

TSourcePart ReadDocxPart(const TZipArchive& AArchive, const std::function<bool()>& ACancelled)
{
    // External hyperlinks name their address in the relationships.
    QHash<QString, QString> Targets;
    // A document without relationships is valid, so the entry is looked up first; ReadArchiveEntry
    // would raise for a missing one.
    if (AArchive.IndexOf(QStringLiteral("word/_rels/document.xml.rels")) >= 0) {
        const QString RelsEntry = QStringLiteral("word/_rels/document.xml.rels");
        QXmlStreamReader Rels(ReadArchiveEntry(AArchive, RelsEntry, MaxOfficeXmlPart));
        while (!Rels.atEnd()) {
            Rels.readNext();
            // Targets that are not web addresses are stored as empty, so the lookup below treats
            // them like an unknown id.
            if (Rels.isStartElement() && Rels.name() == QLatin1String("Relationship"))
                Targets.insert(Rels.attributes().value(QLatin1String("Id")).toString(),
                               WebLink(Rels.attributes().value(QLatin1String("Target")).toString()));
        }
        if (Rels.hasError())
            RaiseXmlError(RelsEntry, Rels);
    }

    const QString Entry = QStringLiteral("word/document.xml");
    QXmlStreamReader Reader(ReadArchiveEntry(AArchive, Entry, MaxOfficeXmlPart));
    TBlockBuilder Builder;
    int Level = 0;
    bool ListItem = false;
    bool InText = false;
    int ParagraphDepth = 0;
    QList<bool> Links;
    int Count = 0;
    while (!Reader.atEnd()) {
        Reader.readNext();
        CheckReadCancel(ACancelled, Count);
        const QStringView Name = Reader.name();
        if (Reader.isStartElement()) {
            if (Name == QLatin1String("p")) {
                // Level and ListItem belong to one paragraph and are set anew by the properties
                // that follow its start.
                ++ParagraphDepth;
                Level = 0;
                ListItem = false;
            } else if (Name == QLatin1String("pStyle")) {
                // Lower case and no spaces make "Heading 2" and "heading2" the same; the digits
                // after the seven letters give level 2. "Heading" alone converts to 0 and is
                // raised to 1, "Heading 9" is lowered to 6.
                const QString Style = Reader.attributes().value(QLatin1String("w:val")).toString().toLower().remove(QLatin1Char(' '));
                if (Style == QLatin1String("title"))
                    Level = 1;
                else if (Style.startsWith(QLatin1String("heading")))
                    Level = std::clamp(Style.mid(7).toInt(), 1, 6);
                else if (Style.startsWith(QLatin1String("listparagraph")))
                    ListItem = true;
            } else if (Name == QLatin1String("numPr")) {
                ListItem = true;
            } else if (Name == QLatin1String("t")) {
                InText = true;
            } else if (Name == QLatin1String("tab")) {
                Builder.Text(QStringLiteral(" "));
            } else if (Name == QLatin1String("br") || Name == QLatin1String("cr")) {
                Builder.Break();
            } else if (Builder.ContainerElement(Name, true, nullptr, "tbl", "tr", "tc")) {
                continue;
            } else if (Name == QLatin1String("hyperlink")) {
                const QString Href = Targets.value(Reader.attributes().value(QLatin1String("r:id")).toString());
                if (!Href.isEmpty())
                    Builder.Raw(QStringLiteral("<a href=\"") + Href.toHtmlEscaped() + QStringLiteral("\">"));
                // Remembers whether an opening tag was written, so that the end of the hyperlink
                // closes only what was opened.
                Links << !Href.isEmpty();
            } else if (Name == QLatin1String("del") || Name == QLatin1String("instrText") || Name == QLatin1String("footnoteReference")) {
                // Deleted text, field codes and note marks are no part of the readable text;
                // skipping reads up to the end of the element.
                Reader.skipCurrentElement();
            }
        } else if (Reader.isEndElement()) {
            if (Name == QLatin1String("p") && ParagraphDepth > 0) {
                --ParagraphDepth;
                // DOCX marks items by paragraph and has no list element, so each item is wrapped
                // in a list of its own. A numbered heading has a level above 0 and stays a
                // heading.
                if (ListItem && Level == 0) {
                    Builder.StartList();
                    Builder.EndParagraph(0);
                    Builder.EndList();
                } else {
                    Builder.EndParagraph(Level);
                }
            } else if (Name == QLatin1String("t")) {
                InText = false;
            } else if (Name == QLatin1String("hyperlink") && !Links.isEmpty() && Links.takeLast()) {
                Builder.Raw(QStringLiteral("</a>"));
            } else {
                Builder.ContainerElement(Name, false, nullptr, "tbl", "tr", "tc");
            }
        } else if (Reader.isCharacters() && InText) {
            Builder.Text(Reader.text().toString());
        }
    }
    if (Reader.hasError())
        RaiseXmlError(Entry, Reader);
    // Consecutive list items were made one list each; join them.
    QList<TSourceBlock> Blocks;
    for (TSourceBlock& Block : Builder.Blocks) {
        // An empty paragraph between two items made no block, so the items still meet here and
        // join.
        if (!Blocks.isEmpty() && Block.Html.startsWith(QLatin1String("<ul>")) && Blocks.last().Html.endsWith(QLatin1String("</ul>"))) {
            // Drops the 5 characters of the closing list tag, then the 4 of the next opening one,
            // so the items a and b end up in one list.
            Blocks.last().Html.chop(5);
            Blocks.last().Html += Block.Html.mid(4);
        } else {
            Blocks << std::move(Block);
        }
    }
    TSourcePart Part;
    Part.Title = DocumentTitle(AArchive, QStringLiteral("docProps/core.xml"));
    Part.Blocks = std::move(Blocks);
    return Part;
}
