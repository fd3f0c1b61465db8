#pragma once
// The match view of a search hit: the fragment text turned into a "Search results for" page
// with a title line, then the whole body (full view) or only the matched sentences or
// paragraphs (partial view), every searched word highlighted, the heading above each unit
// when headings are shown, and a delete link before each unit ("$#<unit>").
//
// Units are cut out of the marked text by their markers "<!--^s<n>-->" (sentences) or
// "<!--^p<n>-->" (paragraphs and whole text). Positions below are 0-based indexes into the
// text.
#include <QString>

struct TAdvMMSRData;
struct TParsedQuery;
struct TMMTreeNodeData;
class TPackageCatalog;
class TSimpleSortStringList;
class TUserInterface;

// Wraps a highlighted word; the two parts add 48 characters.
inline const QString HighlightStartMarkup = QStringLiteral("<font color=\"white\" bgcolor=\"red\"><b>");
inline const QString HighlightEndMarkup = QStringLiteral("</b></font>");

// What the page needs besides the result page and the text.
struct TMatchViewEnvironment {
    const TPackageCatalog& Catalog;          // remedy names, library captions, fragment titles
    const TSimpleSortStringList& EntityList; // named character references (GlobalHTMLEntityList)
    QString HeadingStyle;                    // HeadingStyleText of the options
    QString ParagraphRule;                   // ParagraphRuleText of the options
    QString AppPath;                         // the application folder (pic/delete.jpg)
    TUserInterface& UI;                      // "Error locating matching ID: " messages
};

// The page for hit ANode of APage (its settings give the match type, NODC and headings, its
// query the words to highlight; its SearchStr the title). AText: the fragment text with the
// byte-order mark and sentence marks blanked. Raises EMMError "Missing <body> tag" /
// "Missing </body> tag". Negative unit numbers (hidden units) are left out. A unit whose
// marker is not found is reported and left out.
QString BuildMatchView(const TMatchViewEnvironment& AEnv, const TAdvMMSRData& APage, const QString& AText,
                       bool AFullView, const TMMTreeNodeData& ANode);

// APage, a page of BuildMatchView, without its delete links: a page read outside the window
// (an exported file) cannot hide its units.
QString WithoutDeleteLinks(const QString& APage);

// AText with every word whose DC form (NODC form when ANODC) is in AData.CurrentWordList
// with a word ID in AData.HighlightWIDList wrapped in the highlight markup. Tags are not
// looked into; a character reference counts as the character it stands for and is
// wrapped whole with its word.
QString HighlightWords(const QString& AText, bool ANODC, const TParsedQuery& AData,
                       const TSimpleSortStringList& AEntityList);

// Widens the unit [AStart, AEnd] (AStart: its marker) backward over the opening tags and
// blanks in front of it, not below ALimit + 1, and trims trailing blanks, line ends,
// opening tags, line breaks and marker comments from its end.
void AdjustUnitBounds(const QString& AText, qsizetype& AStart, qsizetype& AEnd, qsizetype ALimit);

// Puts "<p>" in front and "</p>" behind a unit where its paragraph tags are missing.
QString EnsureParagraphTags(const QString& AUnit);

// The heading that ends between AHeadingPos and AUnitStart: "<hr>" + its start tag + its
// text without inner tags + its end tag, or "" when there is none (or it is blank).
// AHeadingPos moves behind that heading so later units do not repeat it; without one it
// moves to AUnitStart.
QString FindPrecedingHeading(const QString& AText, qsizetype& AHeadingPos, qsizetype AUnitStart);

// "<h1>".."<h6>", "<h2 class=..>", "<h>" (not "<hr>", "<head>", "<html>"); any case.
bool IsHeadingStartTag(const QString& ATag);
// "</h1>".."</h6>", "</h>"; any case.
bool IsHeadingEndTag(const QString& ATag);
