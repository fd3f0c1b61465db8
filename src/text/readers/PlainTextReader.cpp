/*
 * Splits text into lines, then walks them once, gathering lines into a paragraph until a blank
 * line or the end of the text emits it. A heading is recognised only while no paragraph is open,
 * so capitals or a row of dashes inside running text stay text.
 */
#include "text/readers/PlainTextReader.h"

#include <QStringView>

namespace {

constexpr qsizetype MaxHeadingLength = 80;

// "====" or "----" under a line: the character, or 0 when ALine is no underline.
QChar UnderlineChar(QStringView ALine)
{
    const QStringView Line = ALine.trimmed();
    // Two characters are too few: "--" is ordinary text, "---" an underline.
    if (Line.size() < 3)
        return QChar();
    const QChar First = Line.front();
    if (First != QLatin1Char('=') && First != QLatin1Char('-'))
        return QChar();
    for (const QChar C : Line)
        if (C != First)
            return QChar();
    return First;
}

TSourceBlock Heading(const QString& AText, int ALevel)
{
    TSourceBlock Block;
    Block.HeadingLevel = ALevel;
    Block.HeadingText = CleanTitle(AText);
    Block.Html = QStringLiteral("<h%1>%2</h%1>").arg(ALevel).arg(AText.simplified().toHtmlEscaped());
    return Block;
}

}  // namespace

bool IsCapitalsHeading(const QString& ALine)
{
    const QString Line = ALine.trimmed();
    if (Line.isEmpty() || Line.size() > MaxHeadingLength)
        return false;
    int Letters = 0;
    for (const QChar C : Line) {
        if (C.isLower())
            return false;
        if (C.isLetter())
            ++Letters;
    }
    // "IV." and "CHAPTER 1" pass; "I." has one letter and "1999" none, so they stay text.
    return Letters >= 2;
}

QList<TSourceBlock> PlainTextBlocks(const QString& AText)
{
    QList<QStringView> Lines;
    qsizetype Start = 0;
    const qsizetype Size = AText.size();
    for (qsizetype I = 0; I <= Size; ++I) {
        if (I == Size || AText.at(I) == QLatin1Char('\n') || AText.at(I) == QLatin1Char('\r')) {
            Lines << QStringView(AText).mid(Start, I - Start);
            // Steps over the second half of "\r\n", which would otherwise add a blank line and
            // split paragraphs.
            if (I < Size && AText.at(I) == QLatin1Char('\r') && I + 1 < Size && AText.at(I + 1) == QLatin1Char('\n'))
                ++I;
            Start = I + 1;
        }
    }

    QList<TSourceBlock> Blocks;
    QStringList Paragraph;
    const auto Flush = [&] {
        if (!Paragraph.isEmpty()) {
            TSourceBlock Block;
            Block.Html = QStringLiteral("<p>") + Paragraph.join(QLatin1Char('\n')) + QStringLiteral("</p>");
            Blocks << Block;
        }
        Paragraph.clear();
    };
    bool AfterBlank = true;
    for (qsizetype I = 0; I < Lines.size(); ++I) {
        const QString Line = Lines[I].trimmed().toString();
        if (Line.isEmpty()) {
            Flush();
            AfterBlank = true;
            continue;
        }
        const QChar Under = I + 1 < Lines.size() ? UnderlineChar(Lines[I + 1]) : QChar();
        // The last test keeps two rules in a row from making the first a heading. As this comes
        // before the capitals test, "INTRO" over "===" has level 1, not 2.
        if (Paragraph.isEmpty() && !Under.isNull() && Line.size() <= MaxHeadingLength && UnderlineChar(Line).isNull()) {
            Blocks << Heading(Line, Under == QLatin1Char('=') ? 1 : 2);
            // The underline is used up with its heading.
            ++I;
            AfterBlank = true;
            continue;
        }
        if (AfterBlank && IsCapitalsHeading(Line)) {
            Flush();
            Blocks << Heading(Line, 2);
            AfterBlank = true;
            continue;
        }
        Paragraph << Line.toHtmlEscaped();
        AfterBlank = false;
    }
    Flush();
    return Blocks;
}
