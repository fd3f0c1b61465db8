/*
 * Cuts one source part into texts and gives each its title, body, place and link keys.
 * SplitSourcePart drops the navigation blocks, asks CutsOf where new texts start, and turns each
 * range between two cuts into a text. An empty answer from CutsOf means that the part stays whole,
 * which also decides its Place and MatchName. The indexes passed around count the filtered list of
 * block pointers, not APart.Blocks.
 */
#include "text/readers/TextSplit.h"

#include <QRegularExpression>

namespace {

constexpr int SplitLevels = 3;

// The first heading, else the first line of text.
QString FirstLineOf(const QList<const TSourceBlock*>& ABlocks)
{
    static const QRegularExpression Tag(QStringLiteral("<[^>]*>"));
    // The whole piece is searched for a heading first, so a heading further down wins over plain
    // text above it.
    for (const TSourceBlock* Block : ABlocks)
        if (Block->HeadingLevel > 0 && !Block->HeadingText.isEmpty())
            return Block->HeadingText;
    for (const TSourceBlock* Block : ABlocks) {
        QString Text = Block->Html;
        // Line breaks must become newlines before the tags go, or the lines they separate would
        // run together into one title.
        Text.replace(QLatin1String("<br>"), QLatin1String("\n"));
        Text.replace(Tag, QStringLiteral(" "));
        for (const QString& Line : Text.split(QLatin1Char('\n'))) {
            // The entities are decoded after the tags are stripped, so an escaped "&lt;b&gt;"
            // survives as text. "&amp;" comes last: "&amp;lt;" has to give "&lt;", not "<".
            const QString Title = CleanTitle(QString(Line)
                                                 .replace(QLatin1String("&lt;"), QLatin1String("<"))
                                                 .replace(QLatin1String("&gt;"), QLatin1String(">"))
                                                 .replace(QLatin1String("&quot;"), QLatin1String("\""))
                                                 .replace(QLatin1String("&amp;"), QLatin1String("&")));
            if (!Title.isEmpty())
                return Title;
        }
    }
    return {};
}

// The block indexes at which a new text starts.
QList<qsizetype> CutsOf(const QList<const TSourceBlock*>& ABlocks, const TRemedyTest& AIsRemedy)
{
    QList<qsizetype> Headings;
    for (qsizetype I = 0; I < ABlocks.size(); ++I)
        if (ABlocks[I]->HeadingLevel >= 1 && ABlocks[I]->HeadingLevel <= SplitLevels)
            Headings << I;
    if (Headings.size() < 2)
        return {};

    QList<qsizetype> Remedies;
    QList<bool> IsRemedy(ABlocks.size(), false);
    // Starts one past the deepest level that splits and ends as the smallest level number among
    // the remedy headings. It is used only when there are two remedies or more.
    int RemedyLevel = SplitLevels + 1;
    // The test may be an empty function; no remedy is then found and the heading levels alone
    // decide.
    if (AIsRemedy)
        for (const qsizetype I : Headings)
            if (AIsRemedy(ABlocks[I]->HeadingText)) {
                Remedies << I;
                IsRemedy[I] = true;
                RemedyLevel = std::min(RemedyLevel, ABlocks[I]->HeadingLevel);
            }
    if (Remedies.size() >= 2) {
        QList<qsizetype> Cuts;
        for (const qsizetype I : Headings) {
            const int Level = ABlocks[I]->HeadingLevel;
            // With levels 1 (chapter), 2 (remedy), 3 (section), 2 (remedy), RemedyLevel is 2 and
            // the cuts fall on the chapter and both remedies. The section stays inside its remedy,
            // as would a level 2 heading that names no remedy once the first remedy has passed.
            if (IsRemedy[I] || Level < RemedyLevel || (I < Remedies.first() && Level <= RemedyLevel))
                Cuts << I;
        }
        return Cuts;
    }

    int Top = SplitLevels + 1;
    for (const qsizetype I : Headings)
        Top = std::min(Top, ABlocks[I]->HeadingLevel);
    QList<qsizetype> Cuts;
    for (const qsizetype I : Headings)
        if (ABlocks[I]->HeadingLevel == Top)
            Cuts << I;
    // The one remedy of the part heads it: its sections are no texts of their own.
    if (Cuts.size() < 2 || (Remedies.size() == 1 && Remedies.first() == Headings.first()))
        return {};
    return Cuts;
}

QString BodyOf(const QList<const TSourceBlock*>& ABlocks, qsizetype AFrom, qsizetype ATo)
{
    QString Body;
    for (qsizetype I = AFrom; I < ATo; ++I) {
        if (!Body.isEmpty())
            Body += QLatin1Char('\n');
        Body += ABlocks[I]->Html;
    }
    return Body;
}

}  // namespace

QList<TSourceText> SplitSourcePart(const TSourcePart& APart, const QSet<QString>& AChrome, const TRemedyTest& AIsRemedy,
                                   const QString& AFallbackTitle)
{
    QList<const TSourceBlock*> Blocks;
    for (const TSourceBlock& Block : APart.Blocks)
        if (Block.ChromeKey.isEmpty() || !AChrome.contains(Block.ChromeKey))
            Blocks << &Block;

    QList<qsizetype> Cuts = CutsOf(Blocks, AIsRemedy);
    // Read before 0 is prepended below, since the list is not empty after that.
    const bool Whole = Cuts.isEmpty();
    // Makes the ranges cover every block: for 10 blocks, cuts at 3 and 7 become 0, 3, 7 and give
    // the ranges 0-3, 3-7 and 7-10. A whole part gets the single range 0-10.
    if (Whole || Cuts.first() != 0)
        Cuts.prepend(0);
    QList<TSourceText> Texts;
    for (qsizetype C = 0; C < Cuts.size(); ++C) {
        const qsizetype From = Cuts[C];
        const qsizetype To = C + 1 < Cuts.size() ? Cuts[C + 1] : Blocks.size();
        const QList<const TSourceBlock*> Piece = Blocks.mid(From, To - From);
        TSourceText Text;
        const bool AtHeading = !Whole && !Piece.isEmpty() && Piece.first()->HeadingLevel > 0 && From != 0;
        Text.Title = AtHeading ? Piece.first()->HeadingText : APart.Title;
        if (Text.Title.isEmpty() && !Whole && From == 0 && !Piece.isEmpty() && Piece.first()->HeadingLevel > 0)
            Text.Title = Piece.first()->HeadingText;
        if (Text.Title.isEmpty())
            Text.Title = FirstLineOf(Piece);
        if (Text.Title.isEmpty())
            Text.Title = AFallbackTitle;
        const QString Body = BodyOf(Blocks, From, To);
        Text.Html = WrapBody(Text.Title, Body);
        // Only the body is tested, so a title alone does not keep a piece. The anchors of a
        // skipped piece go to no text.
        if (!HtmlHasWords(Body))
            continue;
        Text.Place = Whole ? APart.Place : QStringLiteral("%1, \"%2\"").arg(APart.Place, Text.Title);
        if (Whole)
            Text.MatchName = APart.MatchName;
        // The part's own key goes to the first text that is kept, which need not be the first
        // range, so a link to the part still has a target when the opening piece is skipped.
        if (Texts.isEmpty())
            Text.LinkKeys << APart.LinkKey;
        for (const TSourceBlock* Block : Piece)
            for (const QString& Anchor : Block->Anchors)
                Text.LinkKeys << APart.LinkKey + QLatin1Char('#') + Anchor;
        Texts << Text;
    }
    return Texts;
}
