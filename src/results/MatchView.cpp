/*
 * Builds the page for a search hit out of the fragment's HTML by scanning the text itself, without
 * an HTML parser. BuildMatchView keeps everything up to the body tag, adds the title, and then
 * either highlights the whole rest or cuts out the matched units one at a time. Each unit passes
 * through AdjustUnitBounds, HighlightWords and EnsureParagraphTags, and FindPrecedingHeading may
 * supply a heading for it. Two positions, one for markers and one for headings, move forward from
 * unit to unit, so the unit numbers must come in the order of their markers in the text.
 */
#include "results/MatchView.h"

#include "core/StringHelpers.h"
#include "core/UserInterface.h"
#include "packages/FragmentDisplay.h"
#include "packages/MMTreeModel.h"
#include "packages/PackageCatalog.h"
#include "results/SearchResultPage.h"
#include "search/ParsedQuery.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <climits>

namespace {

bool IsHighlightedWord(const QString& AWord, bool ANODC, const TParsedQuery& AData)
{
    // Without a word list there are no word IDs to compare, so no word is highlighted.
    if (!AData.CurrentWordList)
        return false;
    const int Index = AData.CurrentWordList->IndexOf(ANODC ? NODCForm(AWord) : DCForm(AWord));
    if (Index < 0)
        return false;
    const auto WordID = static_cast<int32_t>(AData.CurrentWordList->IntObject(Index));
    const TSOIntList& Highlight = AData.HighlightWIDList;
    int Found = 0;
    return Highlight.Sorted() ? Highlight.Find(WordID, Found) : Highlight.IndexOf(WordID) >= 0;
}

QString MatchCaption(int32_t ASearchMatchType)
{
    switch (ASearchMatchType) {
    case SearchInSentences:
        return QCoreApplication::translate("MatchView", "(sentence matching)");
    case SearchInParagraphs:
        return QCoreApplication::translate("MatchView", "(paragraph matching)");
    default:
        return QCoreApplication::translate("MatchView", "(whole text matching)");
    }
}

// The remedy name comes from the long name list when RemId is a valid index there, otherwise from
// the package's fragment title. The search text is escaped before it goes into the heading, so a
// typed "<" shows as a character and does not open a tag.
QString TitleLine(const TMatchViewEnvironment& AEnv, const TAdvMMSRData& APage, const TMMTreeNodeData& ANode)
{
    const TPackageCatalog& Catalog = AEnv.Catalog;
    const QString RemedyPart = ANode.RemId >= 0 && ANode.RemId < Catalog.GlobalRemedyLongNameList.size()
                                   ? Catalog.GlobalRemedyLongNameList[ANode.RemId]
                                   : Catalog.GetFragmentTitle(ANode.MMId, ANode.RemId);
    const QString LibraryPart =
        ReplaceHTMLCharacters(Catalog.GetLibraryCaption(ANode.MMId, ANode.LibId));
    const QString SearchText = ReplaceHTMLCharacters(APage.SearchStr);
    return QStringLiteral("<h1 ") + AEnv.HeadingStyle + QLatin1Char('>') +
           //: the heading of a hit's text; %1 is the search
           QCoreApplication::translate("MatchView", "Search results for \"%1\"").arg(SearchText) +
           QStringLiteral(" &ndash; ") + RemedyPart +
           QStringLiteral(" &ndash; ") + LibraryPart + QLatin1Char(' ') +
           MatchCaption(APage.Settings.SearchMatchType) + QStringLiteral("</h1>");
}

}  // namespace

bool IsHeadingStartTag(const QString& ATag)
{
    const QString Tag = ATag.toLower();
    // The size test comes first because Tag[2] is read below. The shortest tag accepted is "<h>",
    // where Tag[2] is already the closing bracket.
    if (Tag.size() < 3 || Tag.front() != QLatin1Char('<') || Tag.back() != QLatin1Char('>') || Tag[1] != QLatin1Char('h'))
        return false;
    const QChar Third = Tag[2];
    return Third.isDigit() || Third == QLatin1Char(' ') || Third == QLatin1Char('>');
}

bool IsHeadingEndTag(const QString& ATag)
{
    const QString Tag = ATag.toLower();
    if (Tag.size() < 4 || Tag.front() != QLatin1Char('<') || Tag.back() != QLatin1Char('>') ||
        Tag[1] != QLatin1Char('/') || Tag[2] != QLatin1Char('h'))
        return false;
    const QChar Fourth = Tag[3];
    return Fourth.isDigit() || Fourth == QLatin1Char('>');
}

// AStart moves only when the "<" of a tag is reached, so blanks are taken in only if an opening
// tag stands before them. In "</p><p><!--^s4-->" the marker is at 7; the scan takes "<p>" and sets
// AStart to 4, then meets the "/" of "</p>" and stops. A ">" at ALimit itself changes nothing,
// because its "<" lies below the limit.
void AdjustUnitBounds(const QString& AText, qsizetype& AStart, qsizetype& AEnd, qsizetype ALimit)
{
    // Opening tags and blanks directly in front of the marker belong to the unit; a closing
    // tag or text stops the widening.
    bool InTag = false;
    for (qsizetype I = AStart - 1; I >= std::max<qsizetype>(ALimit, 0); --I) {
        const QChar C = AText[I];
        if (InTag) {
            if (C == QLatin1Char('<')) {
                AStart = I;
                InTag = false;
            } else if (C == QLatin1Char('/')) {
                break;
            }
        } else if (C == QLatin1Char('>')) {
            InTag = true;
        } else if (C != QLatin1Char(' ')) {
            break;
        }
    }

    // Trailing blanks, line ends, opening tags, line breaks and marker comments are cut off;
    // a closing tag stays.
    qsizetype I = std::min<qsizetype>(AEnd, AText.size() - 1);
    AEnd = I;
    // The end given by the caller lies just before the next marker, so it can include the opening
    // tags of the next unit; they are cut here. A unit with nothing but its marker is eaten up
    // whole and ends with AEnd = AStart - 1, a length of 0.
    while (I >= AStart) {
        const QChar C = AText[I];
        if (C == QLatin1Char('>')) {
            const qsizetype TagStart = AText.lastIndexOf(QLatin1Char('<'), I);
            if (TagStart < AStart)
                break;
            const QString Tag = AText.mid(TagStart, I - TagStart + 1).toLower();
            // "<br />" is the one tag with a slash that is cut. Any other tag containing a slash
            // ends the trimming, so the "</p>" of the unit survives.
            if (Tag != QLatin1String("<br />") && Tag.contains(QLatin1Char('/')))
                break;
            I = TagStart - 1;
            AEnd = I;
        } else if (C == QLatin1Char('\r') || C == QLatin1Char('\n') || C == QLatin1Char(' ')) {
            --I;
            AEnd = I;
        } else {
            break;
        }
    }
}

// Without a heading in the unit, "<p>" is added if there is none or if a "</p>" comes before the
// first one, and "</p>" if there is none: "two</p>" becomes "<p>two</p>". With a heading, only a
// "</p>" that has no "<p>" gets one in front. The unit arrives already highlighted, which does no
// harm, since the highlight markup contains neither "<h" nor a paragraph tag.
QString EnsureParagraphTags(const QString& AUnit)
{
    const QString Lower = AUnit.toLower();
    const qsizetype A = Lower.indexOf(QLatin1String("<h"));
    const qsizetype P = Lower.indexOf(QLatin1String("<p>"));
    const qsizetype C = Lower.indexOf(QLatin1String("</p>"));
    QString Unit = AUnit;
    if (A < 0) {
        if (P < 0 || (C >= 0 && C < P))
            Unit.prepend(QStringLiteral("<p>"));
        if (C < 0)
            Unit.append(QStringLiteral("</p>"));
    } else if (C >= 0 && P < 0) {
        Unit.prepend(QStringLiteral("<p>"));
    }
    return Unit;
}

// Scans backward from the unit. A heading end tag starts the collecting, other tags are jumped
// over, and the heading start tag finishes it. For "<h2>Eye</h2><p>" and a unit at 15, AHeadingPos
// becomes 12, "eyE" is collected and turned round, and the result is "<hr><h2>Eye</h2>". A later
// unit stops at 12 and does not get this heading again.
QString FindPrecedingHeading(const QString& AText, qsizetype& AHeadingPos, qsizetype AUnitStart)
{
    // Taken once, before the scan: AHeadingPos is changed in the loop and must not move the lower
    // end of the running search.
    const qsizetype Limit = std::max<qsizetype>(AHeadingPos, 0);
    bool Collecting = false;
    QString Reversed;  // heading text collected backward
    QString EndTag;
    qsizetype I = std::min<qsizetype>(AUnitStart, AText.size()) - 1;
    while (I >= Limit) {
        const QChar C = AText[I];
        if (C == QLatin1Char('>')) {
            const qsizetype TagStart = AText.lastIndexOf(QLatin1Char('<'), I);
            if (TagStart >= Limit) {
                const QString Tag = AText.mid(TagStart, I - TagStart + 1);
                if (IsHeadingEndTag(Tag)) {
                    EndTag = Tag;
                    Collecting = true;
                    Reversed.clear();
                    AHeadingPos = I + 1;
                } else if (IsHeadingStartTag(Tag)) {
                    // A start tag met before any end tag means that the unit lies inside this
                    // heading. It gets no other heading, and AHeadingPos stays as it was.
                    if (!Collecting)
                        return QString();
                    QString Collected = Reversed;
                    std::reverse(Collected.begin(), Collected.end());
                    if (Collected.trimmed().isEmpty())
                        return QString();
                    return QStringLiteral("<hr>") + Tag + Collected + EndTag;
                }
                I = TagStart - 1;
                continue;
            }
        }
        if (Collecting)
            Reversed += C;
        --I;
    }
    AHeadingPos = AUnitStart;
    return QString();
}

QString HighlightWords(const QString& AText, bool ANODC, const TParsedQuery& AData,
                       const TSimpleSortStringList& AEntityList)
{
    QString Result;
    Result.reserve(AText.size() + 256);
    qsizetype Copied = 0;     // AText before this index is in Result
    qsizetype WordStart = -1;  // index of the current word's first character, -1 outside a word
    QString Word;             // the current word with its references decoded

    // Text is copied only when a word is highlighted. In "take arnica now" with "arnica" searched,
    // WordStart is 5 and AEnd 11: "take " and the wrapped word go to Result, and Copied becomes
    // 11. The rest, " now", follows at the end of the function. The word is copied from AText, not
    // from Word, so its character references stay as written.
    const auto EndWord = [&](qsizetype AEnd) {
        if (WordStart < 0)
            return;
        if (IsHighlightedWord(Word, ANODC, AData)) {
            Result += QStringView(AText).mid(Copied, WordStart - Copied);
            Result += HighlightStartMarkup;
            Result += QStringView(AText).mid(WordStart, AEnd - WordStart);
            Result += HighlightEndMarkup;
            Copied = AEnd;
        }
        WordStart = -1;
        Word.clear();
    };

    bool InTag = false;
    qsizetype I = 0;
    const qsizetype Length = AText.size();
    while (I < Length) {
        const QChar C = AText[I];
        if (InTag) {
            if (C == QLatin1Char('>'))
                InTag = false;
            ++I;
            continue;
        }
        if (C == QLatin1Char('<')) {
            // A tag ends the word, so a word with a tag in its middle is looked up as separate
            // pieces.
            EndWord(I);
            InTag = true;
            ++I;
            continue;
        }
        char16_t Char = C.unicode();
        qsizetype Next = I + 1;
        TCharacterReference Reference;
        // The decoder takes an int position, hence the test before the cast. An "&" that does not
        // decode is handled as a plain character.
        if (C == QLatin1Char('&') && I <= INT_MAX &&
            DecodeCharacterReference(AText, static_cast<int>(I), AEntityList, Reference)) {
            Char = Reference.Char;
            Next = Reference.SemicolonIndex + 1;
        }
        if (IsWordChar(Char)) {
            if (WordStart < 0)
                WordStart = I;
            Word += QChar(Char);
        } else {
            EndWord(I);
        }
        I = Next;
    }
    EndWord(Length);
    Result += QStringView(AText).mid(Copied);
    return Result;
}

QString BuildMatchView(const TMatchViewEnvironment& AEnv, const TAdvMMSRData& APage, const QString& AText,
                       bool AFullView, const TMMTreeNodeData& ANode)
{
    const TSearchSettings& Settings = APage.Settings;
    const TParsedQuery& Data = APage.Query;
    const QString Marker = Settings.SearchMatchType == SearchInSentences ? QStringLiteral("<!--^s") : QStringLiteral("<!--^p");
    const qsizetype BodyStart = AText.indexOf(QLatin1String("<body>"));
    if (BodyStart < 0)
        throw EMMError(QCoreApplication::translate("MatchView", "Missing <body> tag"));
    const qsizetype B = BodyStart + 5;  // the ">" of "<body>"
    const qsizetype E = AText.indexOf(QLatin1String("</body>"));
    if (E < 0)
        throw EMMError(QCoreApplication::translate("MatchView", "Missing </body> tag"));

    QString Page = InjectParagraphStyle(AText.left(B + 1), AEnv.ParagraphRule);
    Page += TitleLine(AEnv, APage, ANode);

    if (AFullView) {
        Page += HighlightWords(AText.mid(B + 1), Settings.NODC, Data, AEnv.EntityList);
        return Page;
    }

    const QString DeletePicture = AEnv.AppPath + QStringLiteral("/pic/delete.jpg");
    // SearchPos follows the start of the last unit found, so a unit whose marker lies before it is
    // reported as missing. HeadingPos starts at the end of the body tag, which keeps the heading
    // search inside the body.
    qsizetype SearchPos = 0;
    qsizetype HeadingPos = B;
    if (ANode.Owned) {
        const TIntList& Units = *ANode.Owned;
        for (int K = 0; K < Units.Count(); ++K) {
            const int32_t Unit = Units.Items(K);
            if (Unit < 0)
                continue;
            // The closing "-->" is part of the search so that unit 1 does not match the marker of
            // unit 12.
            const qsizetype S0 = AText.indexOf(Marker + QString::number(Unit) + QStringLiteral("-->"), SearchPos);
            if (S0 < 0) {
                AEnv.UI.ShowInfo(
                    QCoreApplication::translate("MatchView", "Error locating matching ID:  %1").arg(Unit));
                continue;
            }
            const qsizetype NextMarker = AText.indexOf(Marker, S0 + 1);
            qsizetype Start = S0;
            // The last unit has no marker behind it and runs up to the "</body>" tag.
            qsizetype End = NextMarker >= 0 ? NextMarker - 1 : E - 1;
            AdjustUnitBounds(AText, Start, End, B);
            SearchPos = Start;
            const QString UnitText = EnsureParagraphTags(
                HighlightWords(AText.mid(Start, std::max<qsizetype>(End - Start + 1, 0)), Settings.NODC, Data, AEnv.EntityList));

            QString Heading;
            if (Settings.DisplayHeadings) {
                // With headings shown, a unit that holds a heading mark is left out whole, without
                // a delete link. HeadingPos has not moved, so the heading can still appear above a
                // later unit.
                if (UnitText.contains(QLatin1String("<!--^h")))
                    continue;
                // The search starts at the marker S0, not at the widened Start. For a unit inside
                // a heading, as in "<h2><!--^s5-->", it then meets "<h2>" first and returns
                // nothing; from Start it would miss that tag and could fetch the heading before
                // it.
                Heading = HighlightWords(FindPrecedingHeading(AText, HeadingPos, S0), Settings.NODC, Data, AEnv.EntityList);
            }
            Page += Heading;
            Page += QStringLiteral("<a href=\"$#") + QString::number(Unit) + QStringLiteral("\"><img src=\"") +
                    DeletePicture + QStringLiteral("\" />&nbsp;</a>");
            Page += UnitText;
        }
    }
    Page += QStringView(AText).mid(E);
    return Page;
}

QString WithoutDeleteLinks(const QString& APage)
{
    // The links as BuildMatchView writes them: "<a href=\"$#<unit>\"><img ... />&nbsp;</a>".
    static const QRegularExpression DeleteLink(QStringLiteral("<a href=\"\\$#-?\\d+\"><img [^>]*/>&nbsp;</a>"));
    // The pattern must change together with the link markup in BuildMatchView, or the links stay
    // in the page. A link whose target is not "$#" and a number is kept.
    QString Page = APage;
    Page.remove(DeleteLink);
    return Page;
}
