/*
 * Parses HTML with Gumbo and flattens the tree into blocks of simple markup: headings, paragraphs,
 * lists and tables. ReadHtmlPart first bounds the nesting, by the tags before the parse and by the
 * tree's depth after it, because the later steps recurse; a deep tree moves to a thread with a
 * large stack. WalkParsedPart then takes the title, chooses the parts of the page worth reading
 * and runs one THtmlWalker over them. The walker collects inline text in a shared buffer, and each
 * end of a block empties it into the result along with the anchors and link counts met on the way.
 */
#include "text/readers/HtmlReader.h"

#include "text/readers/SourceLinks.h"
#include "text/readers/SourceReaders.h"

#include <gumbo.h>

#include <QCoreApplication>
#include <QThread>

#include <atomic>
#include <cctype>
#include <exception>
#include <memory>
#include <utility>
#include <vector>

namespace {

// Quotes are left as they are, so the result fits between tags but not inside an attribute; link
// targets use toHtmlEscaped for that reason.
QString Escaped(QStringView AText)
{
    QString Result;
    Result.reserve(AText.size());
    for (const QChar C : AText) {
        if (C == QLatin1Char('&'))
            Result += QLatin1String("&amp;");
        else if (C == QLatin1Char('<'))
            Result += QLatin1String("&lt;");
        else if (C == QLatin1Char('>'))
            Result += QLatin1String("&gt;");
        else
            Result += C;
    }
    return Result;
}

// The pointer belongs to the parsed tree and is valid as long as the tree is. An attribute without
// a value gives an empty string, a missing one gives null.
const char* Attribute(const GumboElement& AElement, const char* AName)
{
    const GumboAttribute* Found = gumbo_get_attribute(&AElement.attributes, AName);
    return Found ? Found->value : nullptr;
}

// Elements dropped with their whole content. The page header is not listed, because Walk decides
// on it by where it stands.
bool IsSkipped(GumboTag ATag)
{
    switch (ATag) {
    case GUMBO_TAG_SCRIPT: case GUMBO_TAG_STYLE: case GUMBO_TAG_NOSCRIPT: case GUMBO_TAG_TEMPLATE:
    case GUMBO_TAG_NAV: case GUMBO_TAG_ASIDE: case GUMBO_TAG_FORM: case GUMBO_TAG_HEAD: case GUMBO_TAG_IFRAME:
    case GUMBO_TAG_OBJECT: case GUMBO_TAG_EMBED: case GUMBO_TAG_SVG: case GUMBO_TAG_CANVAS: case GUMBO_TAG_SELECT:
    case GUMBO_TAG_BUTTON: case GUMBO_TAG_TEXTAREA: case GUMBO_TAG_INPUT: case GUMBO_TAG_TITLE: case GUMBO_TAG_FOOTER:
        return true;
    default:
        return false;
    }
}

// Headings, list items and table cells are missing here on purpose: Walk tries its own branches
// for them first and adds them to the block case afterwards.
bool IsBlock(GumboTag ATag)
{
    switch (ATag) {
    case GUMBO_TAG_P: case GUMBO_TAG_DIV: case GUMBO_TAG_SECTION: case GUMBO_TAG_ARTICLE: case GUMBO_TAG_MAIN:
    case GUMBO_TAG_BLOCKQUOTE: case GUMBO_TAG_PRE: case GUMBO_TAG_DL: case GUMBO_TAG_DT: case GUMBO_TAG_DD:
    case GUMBO_TAG_FIGURE: case GUMBO_TAG_FIGCAPTION: case GUMBO_TAG_HR: case GUMBO_TAG_ADDRESS: case GUMBO_TAG_CENTER:
    case GUMBO_TAG_BODY: case GUMBO_TAG_HTML: case GUMBO_TAG_HEADER: case GUMBO_TAG_DETAILS: case GUMBO_TAG_SUMMARY:
        return true;
    default:
        return false;
    }
}

const char* InlineTagName(GumboTag ATag)
{
    switch (ATag) {
    case GUMBO_TAG_B: return "b";
    case GUMBO_TAG_STRONG: return "strong";
    case GUMBO_TAG_I: return "i";
    case GUMBO_TAG_EM: return "em";
    case GUMBO_TAG_U: return "u";
    case GUMBO_TAG_SUP: return "sup";
    case GUMBO_TAG_SUB: return "sub";
    default: return nullptr;
    }
}

int HeadingLevel(GumboTag ATag)
{
    switch (ATag) {
    case GUMBO_TAG_H1: return 1;
    case GUMBO_TAG_H2: return 2;
    case GUMBO_TAG_H3: return 3;
    case GUMBO_TAG_H4: return 4;
    case GUMBO_TAG_H5: return 5;
    case GUMBO_TAG_H6: return 6;
    default: return 0;
    }
}

// Plain text of a node's subtree (for the title), comments and scripts left out.
void CollectText(const GumboNode* ANode, QString& AText)
{
    if (ANode->type == GUMBO_NODE_TEXT || ANode->type == GUMBO_NODE_CDATA || ANode->type == GUMBO_NODE_WHITESPACE) {
        // The added space keeps words of neighbouring nodes apart.
        AText += QString::fromUtf8(ANode->v.text.text) + QLatin1Char(' ');
        return;
    }
    if (ANode->type != GUMBO_NODE_ELEMENT || ANode->v.element.tag == GUMBO_TAG_SCRIPT || ANode->v.element.tag == GUMBO_TAG_STYLE)
        return;
    const GumboVector& Children = ANode->v.element.children;
    for (unsigned I = 0; I < Children.length; ++I)
        CollectText(static_cast<const GumboNode*>(Children.data[I]), AText);
}

// Searches depth first, so the first match in document order wins. The node itself is tested
// before the stop at SVG, whose own title element must not pass for the page's.
const GumboNode* FindFirst(const GumboNode* ANode, GumboTag ATag, bool ASkipSvg)
{
    if (ANode->type != GUMBO_NODE_ELEMENT)
        return nullptr;
    if (ANode->v.element.tag == ATag)
        return ANode;
    if (ASkipSvg && (ANode->v.element.tag == GUMBO_TAG_SVG || ANode->v.element.tag == GUMBO_TAG_SCRIPT))
        return nullptr;
    const GumboVector& Children = ANode->v.element.children;
    for (unsigned I = 0; I < Children.length; ++I)
        if (const GumboNode* Found = FindFirst(static_cast<const GumboNode*>(Children.data[I]), ATag, ASkipSvg))
            return Found;
    return nullptr;
}

void FindArticles(const GumboNode* ANode, QList<const GumboNode*>& AFound)
{
    if (ANode->type != GUMBO_NODE_ELEMENT || IsSkipped(ANode->v.element.tag))
        return;
    if (ANode->v.element.tag == GUMBO_TAG_ARTICLE) {
        AFound << ANode;
        // The search does not go on inside a found article: an inner one is read with its parent
        // and would otherwise appear twice.
        return;
    }
    const GumboVector& Children = ANode->v.element.children;
    for (unsigned I = 0; I < Children.length; ++I)
        FindArticles(static_cast<const GumboNode*>(Children.data[I]), AFound);
}

// Holds the state of one walk. Paragraphs, headings, list items and cells share the buffer
// FInline, so whichever begins must first end what came before, or the texts run together. The
// source, link key and cancel function are kept as references and must outlive the walker.
class THtmlWalker {
public:
    THtmlWalker(const QByteArray& ASource, const QString& ALinkKey, const std::function<bool()>& ACancelled)
        : FSource(ASource), FLinkKey(ALinkKey), FCancelled(ACancelled)
    {
    }

    void Walk(const GumboNode* ANode, bool AInArticle)
    {
        CheckReadCancel(FCancelled, FNodes);
        switch (ANode->type) {
        case GUMBO_NODE_TEXT:
        case GUMBO_NODE_CDATA:
        case GUMBO_NODE_WHITESPACE:
            // Text that the parser hung outside a dropped element is known by its source offset,
            // which still lies before the end of that element.
            if (ANode->v.text.start_pos.offset >= FSkipUntil)
                AddText(QString::fromUtf8(ANode->v.text.text));
            return;
        case GUMBO_NODE_ELEMENT:
        case GUMBO_NODE_TEMPLATE:
            break;
        default:
            return;  // comments, the document node
        }
        const GumboElement& Element = ANode->v.element;
        const GumboTag Tag = Element.tag;
        // An element that the parser made up has no original tag, so its position does not prove
        // that it belongs to the dropped range. It is entered, and its children are judged one by
        // one.
        if (Element.start_pos.offset < FSkipUntil && Element.original_tag.length > 0)
            return;
        // A header outside an article or main is taken as the site's banner; inside one it may
        // hold the chapter's title and is read.
        if (IsSkipped(Tag) || (Tag == GUMBO_TAG_HEADER && !AInArticle)) {
            // The parser may hang what a form holds beside it; the source's end tag tells.
            if (Element.original_end_tag.length > 0)
                FSkipUntil = std::max<unsigned>(FSkipUntil, Element.end_pos.offset);
            else if (Tag == GUMBO_TAG_FORM)
                FSkipUntil = std::max<unsigned>(FSkipUntil, FormEnd(Element.start_pos.offset));
            return;
        }
        // An id is an anchor on any element, a name only on a link; the first letter tells which
        // of the two is being looked at.
        for (const char* Name : {"id", "name"})
            if (const char* Id = Attribute(Element, Name); Id && *Id && (Name[0] == 'i' || Tag == GUMBO_TAG_A))
                FAnchors << QString::fromUtf8(Id);
        const bool InArticle = AInArticle || Tag == GUMBO_TAG_ARTICLE || Tag == GUMBO_TAG_MAIN;

        // Inside a list or table a heading falls through to the block case below and becomes a
        // line of the item or cell, since a block of its own would split the container.
        if (const int Level = HeadingLevel(Tag); Level > 0 && FListDepth == 0 && FTableDepth == 0) {
            EndParagraph();
            FHeadingText.clear();
            FInHeading = true;
            WalkChildren(Element, InArticle);
            FInHeading = false;
            EmitHeading(Level);
            return;
        }
        if (Tag == GUMBO_TAG_BR) {
            // The line feed marks the start of a line for FlushSpace and BreakInCell: no space and
            // no second break is added after it.
            FInline += QLatin1String("<br>\n");
            FPendingSpace = false;
            // Without the space the heading "One<br>Two" would be titled "OneTwo".
            FHeadingText += QLatin1Char(' ');
            return;
        }
        if (Tag == GUMBO_TAG_UL || Tag == GUMBO_TAG_OL || Tag == GUMBO_TAG_MENU) {
            // A list in a table is flattened to lines of its cell.
            if (FTableDepth > 0) {
                BreakInCell();
                WalkChildren(Element, InArticle);
                BreakInCell();
                return;
            }
            if (FListDepth == 0) {
                EndParagraph();
                FContainer = QStringLiteral("<ul>");
            } else {
                // Nested lists are flattened into the outer one: "a" with a sublist of "b" becomes
                // "<ul><li>a</li><li>b</li></ul>". The outer item's text is closed here so that it
                // comes before the inner items.
                EndListItem();
            }
            ++FListDepth;
            WalkChildren(Element, InArticle);
            --FListDepth;
            // Catches text that follows the last item, so it does not leak into the next block.
            EndListItem();
            if (FListDepth == 0) {
                FContainer += QLatin1String("</ul>");
                EmitBlock(FContainer);
                FContainer.clear();
            }
            return;
        }
        if (Tag == GUMBO_TAG_LI && FListDepth > 0 && FTableDepth == 0) {
            EndListItem();
            WalkChildren(Element, InArticle);
            EndListItem();
            return;
        }
        if (Tag == GUMBO_TAG_TABLE) {
            // A table inside a table or list becomes lines of text. The raised depth, or the open
            // list, keeps the row and cell branches below from writing into the outer container.
            if (FTableDepth > 0 || FListDepth > 0) {
                BreakInCell();
                ++FTableDepth;
                WalkChildren(Element, InArticle);
                --FTableDepth;
                BreakInCell();
                return;
            }
            EndParagraph();
            FContainer = QStringLiteral("<table>");
            ++FTableDepth;
            WalkChildren(Element, InArticle);
            EndRow();
            --FTableDepth;
            FContainer += QLatin1String("</table>");
            EmitBlock(FContainer);
            FContainer.clear();
            return;
        }
        if (FTableDepth == 1 && FListDepth == 0 && Tag == GUMBO_TAG_TR) {
            EndRow();
            FContainer += QLatin1String("<tr>");
            FInRow = true;
            WalkChildren(Element, InArticle);
            EndRow();
            return;
        }
        // Header cells are written as plain cells too.
        if (FTableDepth == 1 && FListDepth == 0 && (Tag == GUMBO_TAG_TD || Tag == GUMBO_TAG_TH)) {
            if (!FInRow) {
                FContainer += QLatin1String("<tr>");
                FInRow = true;
            }
            EndCell();
            WalkChildren(Element, InArticle);
            EndCell();
            return;
        }
        if (IsBlock(Tag) || HeadingLevel(Tag) > 0 || Tag == GUMBO_TAG_LI || Tag == GUMBO_TAG_TR || Tag == GUMBO_TAG_TD ||
            Tag == GUMBO_TAG_TH) {
            // Inside a container a block only starts a new line; ending a paragraph there would
            // emit its text ahead of the list or table still being built.
            if (FListDepth > 0 || FTableDepth > 0)
                BreakInCell();
            else
                EndParagraph();
            WalkChildren(Element, InArticle);
            if (FListDepth > 0 || FTableDepth > 0)
                BreakInCell();
            else
                EndParagraph();
            return;
        }
        if (Tag == GUMBO_TAG_A) {
            const char* Href = Attribute(Element, "href");
            const QString Target = Href ? ResolveSourceLink(FLinkKey, QString::fromUtf8(Href)) : QString();
            // A link without a usable target keeps its text but loses its tag. The same goes for a
            // link within a link, so that anchors do not nest in the result.
            if (Target.isEmpty() || FInLink) {
                WalkChildren(Element, InArticle);
                return;
            }
            // The waiting space is written before the tag, so it stands outside the link.
            FlushSpace();
            FInline += QStringLiteral("<a href=\"") + Target.toHtmlEscaped() + QStringLiteral("\">");
            FInLink = true;
            FLinkText.clear();
            WalkChildren(Element, InArticle);
            FInLink = false;
            FInline += QLatin1String("</a>");
            ++FLinkCount;
            // The texts of the links, joined, become the key by which a repeated list is
            // recognised on other pages.
            FLinkTexts << FLinkText.simplified();
            return;
        }
        if (const char* Name = InlineTagName(Tag)) {
            FlushSpace();
            FInline += QLatin1Char('<') + QLatin1String(Name) + QLatin1Char('>');
            WalkChildren(Element, InArticle);
            FInline += QStringLiteral("</") + QLatin1String(Name) + QLatin1Char('>');
            return;
        }
        if (Tag == GUMBO_TAG_IMG) {
            // The spaces keep the description from sticking to the words around it.
            if (const char* Alt = Attribute(Element, "alt"))
                AddText(QStringLiteral(" %1 ").arg(QString::fromUtf8(Alt)));
            return;
        }
        // Other elements, such as spans, vanish while their content is read as if it stood in the
        // parent.
        WalkChildren(Element, InArticle);
    }

    // Text directly under the root has no closing block element to emit it, so this must be called
    // after each Walk of a root.
    void Finish() { EndParagraph(); }

    QList<TSourceBlock> Blocks;

private:
    // The parser leaves a form's content beside it, without the form's end: the source's
    // "</form" ends it (the source's end when there is none).
    unsigned FormEnd(unsigned AStart)
    {
        // The lower-case copy is made at the first such form and kept. It has the same length as
        // the source, so offsets found in it hold for both.
        if (FLowerSource.isEmpty())
            FLowerSource = FSource.toLower();
        const qsizetype End = FLowerSource.indexOf("</form", AStart);
        return static_cast<unsigned>(End < 0 ? FSource.size() : End);
    }

    void WalkChildren(const GumboElement& AElement, bool AInArticle)
    {
        const bool Pre = AElement.tag == GUMBO_TAG_PRE;
        // A count rather than a flag, so that the end of an inner pre does not end the outer one.
        FPre += Pre ? 1 : 0;
        for (unsigned I = 0; I < AElement.children.length; ++I)
            Walk(static_cast<const GumboNode*>(AElement.children.data[I]), AInArticle);
        FPre -= Pre ? 1 : 0;
    }

    void AddText(const QString& AText)
    {
        // Headings and links also keep their text without tags or escapes, for the title and the
        // chrome key.
        if (FInHeading)
            FHeadingText += AText;
        if (FInLink)
            FLinkText += AText;
        // Link lists are told by their letters and digits: separators ("|", "·") do not count.
        qsizetype Letters = 0;
        for (const QChar C : AText)
            Letters += C.isLetterOrNumber() ? 1 : 0;
        FTextLength += Letters;
        if (FInLink)
            FLinkLength += Letters;
        // In preformatted text the spaces stay as they are and line feeds become breaks.
        if (FPre > 0) {
            FlushSpace();
            QString Text = Escaped(AText);
            Text.replace(QLatin1Char('\n'), QLatin1String("<br>\n"));
            FInline += Text;
            FHasText = FHasText || !AText.trimmed().isEmpty();
            return;
        }
        qsizetype I = 0;
        const qsizetype Size = AText.size();
        // Each run of white space shrinks to one space, even across nodes, because it is only
        // noted and then written before the next word. So "a  b&c " adds "a b&amp;c" and leaves a
        // space waiting.
        while (I < Size) {
            if (AText.at(I).isSpace()) {
                FPendingSpace = true;
                ++I;
                continue;
            }
            qsizetype End = I;
            while (End < Size && !AText.at(End).isSpace())
                ++End;
            FlushSpace();
            FInline += Escaped(QStringView(AText).mid(I, End - I));
            FHasText = true;
            I = End;
        }
    }

    void FlushSpace()
    {
        // The space is dropped at the start of a block and after a line break. Since it waits for
        // the next word or tag, "<b>a </b>b" comes out as "<b>a</b> b".
        if (FPendingSpace && FHasText && !FInline.endsWith(QLatin1Char('\n')))
            FInline += QLatin1Char(' ');
        FPendingSpace = false;
    }

    QString TakeInline()
    {
        QString Text = FInline.trimmed();
        // Breaks at the end are removed one by one, with the white space between them: "x<br>",
        // line feed, "<br>" leaves "x".
        while (Text.endsWith(QLatin1String("<br>")))
            Text = Text.chopped(4).trimmed();
        FInline.clear();
        FHasText = false;
        FPendingSpace = false;
        return Text;
    }

    void EndParagraph()
    {
        // The flag must be read before TakeInline clears it. Text alone makes a block: empty tags
        // such as "<b></b>" give none, and anchors met so far then wait for the next block.
        const bool HadText = FHasText;
        const QString Text = TakeInline();
        if (HadText)
            EmitBlock(QStringLiteral("<p>") + Text + QStringLiteral("</p>"));
    }

    void EndListItem()
    {
        const bool HadText = FHasText;
        const QString Text = TakeInline();
        if (HadText)
            FContainer += QStringLiteral("<li>") + Text + QStringLiteral("</li>");
    }

    void EndCell()
    {
        const bool HadText = FHasText;
        const QString Text = TakeInline();
        if (HadText || FInCell)
            FContainer += QStringLiteral("<td>") + Text + QStringLiteral("</td>");
        FInCell = false;
    }

    // Closes the open cell first, so the cell's markup comes before the end of the row.
    void EndRow()
    {
        EndCell();
        if (FInRow)
            FContainer += QLatin1String("</tr>");
        FInRow = false;
    }

    void BreakInCell()
    {
        // Breaks are added only after text, so nested blocks that open or close together yield one
        // break, not several.
        if (FHasText && !FInline.endsWith(QLatin1Char('\n'))) {
            FInline += QLatin1String("<br>\n");
            FPendingSpace = false;
        }
    }

    void EmitHeading(int ALevel)
    {
        const bool HadText = FHasText;
        const QString Text = TakeInline();
        if (!HadText) {
            // The counts are cleared even without a block, or the links of an empty heading would
            // be counted with the text that follows. The anchors stay for the next block.
            FLinkCount = FTextLength = FLinkLength = 0;
            FLinkTexts.clear();
            return;
        }
        TSourceBlock Block;
        Block.Html = QStringLiteral("<h%1>%2</h%1>").arg(ALevel).arg(Text);
        Block.HeadingLevel = ALevel;
        Block.HeadingText = CleanTitle(FHeadingText);
        // The exchange empties the list, so each anchor is given to one block.
        Block.Anchors = std::exchange(FAnchors, {});
        Blocks << Block;
        FLinkCount = FTextLength = FLinkLength = 0;
        FLinkTexts.clear();
    }

    // A block whose text is mostly links (two or more) may be the site's navigation.
    void EmitBlock(const QString& AHtml)
    {
        TSourceBlock Block;
        Block.Html = AHtml;
        Block.Anchors = std::exchange(FAnchors, {});
        // At least 80 percent of the letters must be in links: 8 of 10 give 80 >= 80 and pass, 8
        // of 11 give 80 >= 88 and fail. "Home | About" has 9 of 9 and the key "Home|About".
        if (FLinkCount >= 2 && FLinkLength * 10 >= FTextLength * 8)
            Block.ChromeKey = FLinkTexts.join(QLatin1Char('|'));
        FLinkCount = FTextLength = FLinkLength = 0;
        FLinkTexts.clear();
        Blocks << Block;
    }

    const QByteArray& FSource;
    QByteArray FLowerSource;
    const QString& FLinkKey;
    const std::function<bool()>& FCancelled;
    int FNodes = 0;
    unsigned FSkipUntil = 0;  // source offset before which nothing is read (the end of a dropped element)
    QString FInline;
    // True once the buffer holds real text and not just tags or breaks.
    bool FHasText = false;
    bool FPendingSpace = false;
    int FPre = 0;
    bool FInHeading = false;
    QString FHeadingText;
    bool FInLink = false;
    QString FLinkText;
    QStringList FLinkTexts;
    int FLinkCount = 0;
    // Letters and digits gathered since the last block, both in total and, in FLinkLength, within
    // links.
    qsizetype FTextLength = 0;
    qsizetype FLinkLength = 0;
    // Anchors met since the last block; the next one takes them, so a link to an empty element
    // leads to the text after it.
    QStringList FAnchors;
    int FListDepth = 0;
    int FTableDepth = 0;
    bool FInRow = false;
    bool FInCell = false;
    // The list or table being built. One is enough, because inner lists and tables are flattened
    // into it.
    QString FContainer;
};

// The parser's time grows with the number of elements open at once; real pages stay far
// below this.
constexpr int MaxOpenElements = 1000;

// The name must be in lower case. Counting these would make a long page of unclosed paragraphs
// look deeply nested.
bool ClosesItself(QByteArrayView AName)
{
    static const char* const Names[] = {"area", "base", "br", "col", "embed", "hr", "img", "input", "link", "meta", "param",
                                        "source", "track", "wbr", "p", "li", "dt", "dd", "tr", "td", "th", "option", "h1",
                                        "h2", "h3", "h4", "h5", "h6", "html", "head", "body", "tbody", "thead", "tfoot"};
    for (const char* Name : Names)
        if (AName == QByteArrayView(Name))
            return true;
    return false;
}

// The most elements a document keeps open at once, counted from its tags alone (comments and
// the text of scripts and styles skipped; elements that the parser closes by itself left
// out): a bound for the parser's work, not a parse.
int MostOpenElements(const QByteArray& ASource)
{
    const QByteArray AHtml = ASource.toLower();
    int Open = 0;
    int Most = 0;
    const qsizetype Size = AHtml.size();
    for (qsizetype I = AHtml.indexOf('<'); I >= 0 && I + 1 < Size; I = AHtml.indexOf('<', I + 1)) {
        if (AHtml.at(I + 1) == '!') {
            // A comment may contain ">" and ends at "-->"; other declarations, such as the
            // doctype, end at the first ">".
            const qsizetype End = QByteArrayView(AHtml).sliced(I).startsWith("<!--") ? AHtml.indexOf("-->", I + 4) : AHtml.indexOf('>', I);
            if (End < 0)
                break;
            I = End;
            continue;
        }
        const bool Closing = AHtml.at(I + 1) == '/';
        qsizetype NameEnd = I + (Closing ? 2 : 1);
        while (NameEnd < Size && std::isalnum(static_cast<unsigned char>(AHtml.at(NameEnd))))
            ++NameEnd;
        const QByteArrayView Name(AHtml.constData() + I + (Closing ? 2 : 1), NameEnd - I - (Closing ? 2 : 1));
        // A "<" followed by no letter or digit, as in "a < b", is text and not a tag.
        if (Name.isEmpty())
            continue;
        const qsizetype TagEnd = AHtml.indexOf('>', NameEnd);
        if (TagEnd < 0)
            break;
        if (Closing) {
            if (!ClosesItself(Name))
                Open = std::max(0, Open - 1);
        } else if (Name == QByteArrayView("script") || Name == QByteArrayView("style")) {
            // A script may hold tags in its strings, so the scan jumps to its end tag. It was not
            // counted as open, and the loop goes on after that tag's "<", so nothing is subtracted
            // either.
            const qsizetype Close = AHtml.indexOf("</" + Name.toByteArray(), TagEnd);
            if (Close < 0)
                break;
            I = Close;
            continue;
        } else if (!ClosesItself(Name) && AHtml.at(TagEnd - 1) != '/') {
            // For "<div><i></i><b>" the count runs 1, 2, 1, 2 and the result is 2.
            Most = std::max(Most, ++Open);
        }
        I = TagEnd;
    }
    return Most;
}

// The depth of the parsed tree, found without recursion. Tags that close themselves are not
// counted before the parse, yet the parser may nest them ("<p>a<li>b<h3>c" again and again).
int TreeDepth(const GumboNode* ARoot)
{
    int Deepest = 0;
    // The vector takes the place of the call stack, so this check works at depths where a
    // recursive one could overflow.
    std::vector<std::pair<const GumboNode*, int>> Pending{{ARoot, 1}};
    while (!Pending.empty()) {
        const auto [Node, Depth] = Pending.back();
        Pending.pop_back();
        Deepest = std::max(Deepest, Depth);
        // Nodes of other kinds hold text in the same union, so their children must not be read.
        if (Node->type != GUMBO_NODE_ELEMENT && Node->type != GUMBO_NODE_TEMPLATE && Node->type != GUMBO_NODE_DOCUMENT)
            continue;
        const GumboVector& Children =
            Node->type == GUMBO_NODE_DOCUMENT ? Node->v.document.children : Node->v.element.children;
        for (unsigned int I = 0; I < Children.length; ++I)
            Pending.emplace_back(static_cast<const GumboNode*>(Children.data[I]), Depth + 1);
    }
    return Deepest;
}

// The tree is walked (and freed by the parser) recursively. A tree deeper than a page's usual
// depth is walked on a thread whose stack has room for it; deeper than the most read, refused.
constexpr int ShallowTreeDepth = 200;
constexpr int MaxTreeDepth = 20000;
// At the greatest depth this leaves about 26 KB of stack for each level.
constexpr uint StackSize = 512u * 1024 * 1024;

// Parse errors are not kept: each would copy the stack of open elements.
const GumboOptions& ParseOptions()
{
    // Parsing and freeing both use this one object, since the options also carry the allocator
    // that must match.
    static const GumboOptions Options = [] {
        GumboOptions Value = kGumboDefaultOptions;
        Value.max_errors = 0;
        return Value;
    }();
    return Options;
}

using TParsedHtml = std::unique_ptr<GumboOutput, void (*)(GumboOutput*)>;

// Takes ownership of the tree, so the thread that calls it also frees it.
TSourcePart WalkParsedPart(TParsedHtml AOutput, const QByteArray& AUtf8, const QString& ALinkKey,
                           const std::function<bool()>& ACancelled);

}  // namespace

TSourcePart ReadHtmlPart(const QString& AHtml, const QString& ALinkKey, const std::function<bool()>& ACancelled)
{
    // The tree points into these bytes and the walker compares offsets with them, so they must
    // outlive both.
    const QByteArray Utf8 = AHtml.toUtf8();
    // Has to come before the parse, whose time it limits.
    if (MostOpenElements(Utf8) > MaxOpenElements)
        throw EFileError(QCoreApplication::translate(
                             "HtmlReader", "is nested too deeply to be read (more than %1 elements open at once).")
                             .arg(MaxOpenElements));
    TParsedHtml Output(gumbo_parse_with_options(&ParseOptions(), Utf8.constData(), static_cast<size_t>(Utf8.size())),
                       [](GumboOutput* AOutput) { gumbo_destroy_output(&ParseOptions(), AOutput); });
    if (!Output)
        throw EFileError(QCoreApplication::translate("HtmlReader", "cannot be parsed as HTML."));
    const int Depth = TreeDepth(Output->root);
    if (Depth <= ShallowTreeDepth)
        return WalkParsedPart(std::move(Output), Utf8, ALinkKey, ACancelled);

    // Cancel is asked here, on the caller's thread (it may be the window's); the reading thread
    // sees the answer.
    std::atomic<bool> Cancelled = ACancelled && ACancelled();
    const std::function<bool()> SeenCancel = [&Cancelled] { return Cancelled.load(); };
    TSourcePart Part;
    std::exception_ptr Error;
    // The thread works on this function's variables by reference, so the function must not return
    // before the thread has ended.
    std::unique_ptr<QThread> Reader(QThread::create([&] {
        try {
            TParsedHtml Deep = std::move(Output);  // freed on this thread too
            // A tree this deep is refused only here, on the large stack, because freeing it
            // recurses as well.
            if (Depth > MaxTreeDepth)
                throw EFileError(
                    QCoreApplication::translate("HtmlReader", "is nested too deeply to be read (more than %1 levels).")
                        .arg(MaxTreeDepth));
            Part = WalkParsedPart(std::move(Deep), Utf8, ALinkKey, ACancelled ? SeenCancel : std::function<bool()>());
        } catch (...) {
            // An exception must not leave the thread's function; it is kept and thrown again on
            // the caller's thread.
            Error = std::current_exception();
        }
    }));
    Reader->setStackSize(StackSize);
    Reader->start();
    // The wait gives up every 20 ms to ask for a cancel, and asks no more after a yes. The loop
    // still runs until the thread has ended, which it does by way of the walker's own cancel
    // check.
    while (!Reader->wait(QDeadlineTimer(20)))
        if (ACancelled && !Cancelled && ACancelled())
            Cancelled = true;
    // Read after the wait has succeeded, so the thread no longer writes to Error or Part.
    if (Error)
        std::rethrow_exception(Error);
    return Part;
}

namespace {

TSourcePart WalkParsedPart(TParsedHtml AOutput, const QByteArray& AUtf8, const QString& ALinkKey,
                           const std::function<bool()>& ACancelled)
{
    // The local owner frees the tree on return and also when a cancel throws out of the walk.
    const TParsedHtml Output = std::move(AOutput);
    const QByteArray& Utf8 = AUtf8;
    TSourcePart Part;
    Part.LinkKey = ALinkKey;
    // The title is looked for within the head, so a title element in the body is not taken.
    if (const GumboNode* Head = FindFirst(Output->root, GUMBO_TAG_HEAD, true))
        if (const GumboNode* Title = FindFirst(Head, GUMBO_TAG_TITLE, true)) {
            QString Text;
            CollectText(Title, Text);
            Part.Title = CleanTitle(Text);
        }

    QList<const GumboNode*> Roots;
    // The first main element wins over articles; without either the whole tree is read, so a plain
    // page still gives its text.
    if (const GumboNode* Main = FindFirst(Output->root, GUMBO_TAG_MAIN, true))
        Roots << Main;
    else
        FindArticles(Output->root, Roots);
    if (Roots.isEmpty())
        Roots << Output->root;
    // One walker serves the roots in turn, so blocks follow in page order and anchors left over
    // from one article pass to the next.
    THtmlWalker Walker(Utf8, Part.LinkKey, ACancelled);
    for (const GumboNode* Root : Roots) {
        // True for a main or article root, so that its header is kept; for the whole page it is
        // false and the walk finds out by itself.
        Walker.Walk(Root, Root != Output->root);
        Walker.Finish();
    }
    Part.Blocks = std::move(Walker.Blocks);
    return Part;
}

}  // namespace
