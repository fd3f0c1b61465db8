/*
 * Pulls from a document the short texts that may name its remedy, each tagged with its source.
 * RemedyCandidatesOf gathers them in a fixed order: heading, title, first body line, file name.
 * The pieces cut from HTML all pass through Plain, which turns markup into one line of text, and a
 * piece that comes out empty is left out of the list. The patterns and the entity list are static,
 * so they are built once and shared by later calls.
 */
#include "packages/RemedyCandidates.h"

#include "core/SortStringLists.h"
#include "text/readers/SourceText.h"
#include "text/TextNormalisation.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The dot must match line breaks too, or a heading or title spread over several lines would not be
// found.
constexpr auto Options = QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption;

// A piece of HTML as one line of plain text.
QString Plain(const QString& AHtml)
{
    static const TSimpleSortStringList Entities = [] {
        TSimpleSortStringList List;
        LoadHTMLEntityList(List);
        return List;
    }();
    // Inline tags join the letters around them ("Bell<b>adonna</b>"); others part words.
    static const QRegularExpression InlineTag(
        QStringLiteral("</?(?:a|b|i|u|s|em|strong|span|font|small|big|sup|sub|abbr|cite)(?:\\s[^>]*)?>"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression Tag(QStringLiteral("<[^>]*>"));
    // Inline tags have to go first, since the general pattern would turn them into spaces and
    // split words. "<br>" is not mistaken for "<b>", as a tag name must be followed by a space or
    // ">", so "Arnica<br>montana" becomes "Arnica montana".
    const QString Text = QString(AHtml).remove(InlineTag).replace(Tag, QStringLiteral(" "));
    QString Decoded;
    Decoded.reserve(Text.size());
    for (int I = 0; I < Text.size(); ++I) {
        TCharacterReference Reference;
        if (Text.at(I) == QLatin1Char('&') && DecodeCharacterReference(Text, I, Entities, Reference)) {
            Decoded += QChar(Reference.Char);
            I = Reference.SemicolonIndex;
        } else {
            Decoded += Text.at(I);
        }
    }
    return Decoded.simplified();
}

QString Captured(const QString& AHtml, const QRegularExpression& APattern, int AGroup)
{
    const QRegularExpressionMatch Match = APattern.match(AHtml);
    return Match.hasMatch() ? Plain(Match.captured(AGroup)) : QString();
}

// The first line of the body that holds text: block ends and line breaks end a line. Only the
// lines up to it are looked at.
QString FirstBodyLine(const QString& AHtml)
{
    static const QRegularExpression Body(QStringLiteral("<body[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression HeadEnd(QStringLiteral("</head\\s*>"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression LineEnd(QStringLiteral("<br[^>]*>|</(?:p|h[1-6]|div|li|tr|td|dt|dd|blockquote|pre)\\s*>|\\n"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Without a body tag the search starts after the head, so that the title is not taken for the
    // first line; with neither, it starts at the beginning.
    QRegularExpressionMatch Start = Body.match(AHtml);
    if (!Start.hasMatch())
        Start = HeadEnd.match(AHtml);
    qsizetype From = Start.hasMatch() ? Start.capturedEnd() : 0;
    while (From < AHtml.size()) {
        const QRegularExpressionMatch End = LineEnd.match(AHtml, From);
        const qsizetype To = End.hasMatch() ? End.capturedStart() : AHtml.size();
        // For "<p> </p><p>Arnica</p>" the first piece is "<p> ", which is empty as plain text; the
        // next, "<p>Arnica", gives "Arnica".
        const QString Line = Plain(AHtml.mid(From, To - From));
        if (!Line.isEmpty())
            return Line;
        From = End.hasMatch() ? End.capturedEnd() : AHtml.size();
    }
    return QString();
}

}  // namespace

QList<TRemedyCandidate> RemedyCandidatesOf(const TSourceText& ADocument)
{
    // The back reference makes "<h2>" end only at "</h2>". Group 1 is the level, so the text is
    // group 2.
    static const QRegularExpression Heading(QStringLiteral("<h([1-6])(?:\\s[^>]*)?>(.*?)</h\\1\\s*>"), Options);
    static const QRegularExpression Title(QStringLiteral("<title[^>]*>(.*?)</title\\s*>"), Options);
    QList<TRemedyCandidate> Candidates;
    const auto AddCandidate = [&Candidates](const QString& AText, TCandidateSource ASource) {
        if (!AText.isEmpty())
            Candidates.append({AText, ASource});
    };
    AddCandidate(Captured(ADocument.Html, Heading, 2), TCandidateSource::Heading);
    AddCandidate(Captured(ADocument.Html, Title, 1), TCandidateSource::Title);
    // The document's own title stands in only when the HTML gave none. The isEmpty test must come
    // first, because last() needs a non-empty list.
    if (Candidates.isEmpty() || Candidates.last().Source != TCandidateSource::Title)
        AddCandidate(ADocument.Title, TCandidateSource::Title);
    AddCandidate(FirstBodyLine(ADocument.Html), TCandidateSource::FirstLine);
    // A text split from a book is named by its heading alone, not by the book's file name.
    if (!ADocument.MatchName.isEmpty())
        AddCandidate(QFileInfo(ADocument.MatchName).completeBaseName(), TCandidateSource::FileName);
    return Candidates;
}
