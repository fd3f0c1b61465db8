#pragma once
// The documents the text view loads: a fragment text prepared for display (byte-order mark
// and sentence marks blanked, the paragraph rule injected) and the index page of a
// top-level tree node. The match view of a search hit builds on the same pieces.
#include <QByteArray>
#include <QString>

struct TMMProgramOptionsItem;
struct TMMTreeNode;
class TPackageCatalog;

// style="font-family:'<heading font>'; color:black; text-align:left; font-size:<size>pt; margin-bottom:14px;"
QString HeadingStyleText(const TMMProgramOptionsItem& AOptions);
// " p { font-size:<normal size>pt; margin-bottom:15px;} "
QString ParagraphRuleText(const TMMProgramOptionsItem& AOptions);
// The style sheet the view applies to paragraph styles of class "hc" (fragment headings):
// the heading font and size, where they are set; empty when neither is.
QString HeadingClassStyleSheet(const TMMProgramOptionsItem& AOptions);

// Bytes longer than 2 that begin with the UTF-8 byte-order mark get three blanks in its place.
void BlankUtf8Bom(QByteArray& AText);
// Every sentence-end mark (U+2021) becomes a blank.
void BlankSentenceMarks(QString& AText);
// Puts ARule at the start of the first style element (after the ">" that follows "<style");
// without one, adds a style element with ARule directly after "<head>"; else nothing.
QString InjectParagraphStyle(const QString& AText, const QString& ARule);

// A link "0;LibId;FragId" in a stored text points to a text of the text's own package (the
// package builder writes them; the package's MMId is known only once it is installed).
inline constexpr int OwnPackageLinkMMId = 0;
// AText with every href="0;..." given the MMId AMMId.
QString PointOwnPackageLinks(const QString& AText, int AMMId);

// Stored bytes to display text: BlankUtf8Bom, UTF-8 decoding, BlankSentenceMarks.
QString PrepareFragmentText(QByteArray ABytes);
// The plain display of fragment (AMMId, ALibId, AFragId): the prepared text with the
// paragraph rule injected and its links into its own package pointed at AMMId. A fragment without a stored text gives an empty document.
QString BuildFragmentDocument(TPackageCatalog& ACatalog, const TMMProgramOptionsItem& AOptions, int AMMId,
                              int ALibId, int AFragId);

// The index page of a top-level node: its caption as heading, then a link
// "MMId;LibId;RemId" per child, in tree order. Captions are inserted as they are.
QString BuildRootIndexPage(const TMMTreeNode& ANode, const QString& AHeadingStyle);
