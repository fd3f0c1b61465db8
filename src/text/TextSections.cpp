/*
 * Splits an HTML document into sections by headings that match a fixed table of names in three
 * languages. FindTextSections collects candidates in two scans, first <hN> headings, then text
 * blocks that are a name in capitals or begin with a run-in name, and turns them into sections
 * that follow each other without gaps. Both scans reduce HTML with SectionPlainText and look names
 * up through SectionKeyOfName. Positions are offsets into the HTML as passed in, so they hold only
 * for that same string.
 */
#include "text/TextSections.h"

#include "core/SortStringLists.h"
#include "text/TextNormalisation.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// The schema's sections, each with its English, German and French names.
struct TSectionNames {
    // The key is what a section is stored and compared under, whichever of the names the text
    // uses.
    const char* Key;
    std::initializer_list<const char*> Names;
};

// The order of the rows is the order SectionOrder reports, so moving a row changes it. A name must
// not stand under two keys: the hash in NameKeys would keep the later one.
const TSectionNames SectionNames[] = {
    {"Mind", {"Mind", "Mental", "Gemüt", "Gemüth", "Geist", "Psyche", "Psychisme", "Esprit", "Moral"}},
    {"Head", {"Head", "Kopf", "Tête"}},
    {"Vertigo", {"Vertigo", "Schwindel", "Vertige"}},
    {"Eyes", {"Eyes", "Eye", "Augen", "Yeux"}},
    {"Ears", {"Ears", "Ear", "Ohren", "Oreilles"}},
    {"Nose", {"Nose", "Nase", "Nez"}},
    {"Face", {"Face", "Gesicht", "Visage"}},
    {"Mouth", {"Mouth", "Mund", "Bouche"}},
    {"Teeth", {"Teeth", "Zähne", "Dents"}},
    {"Throat", {"Throat", "Hals", "Gorge"}},
    {"Stomach", {"Stomach", "Magen", "Estomac"}},
    {"Abdomen", {"Abdomen", "Bauch", "Unterleib", "Ventre"}},
    {"Rectum", {"Rectum", "Stool", "Mastdarm", "Stuhl", "Selles"}},
    {"Urinary Organs", {"Urinary Organs", "Urine", "Bladder", "Harnorgane", "Harn", "Blase", "Organes urinaires",
                        "Vessie"}},
    {"Male", {"Male", "Male Organs", "Männliche Organe", "Organes masculins"}},
    {"Female", {"Female", "Female Organs", "Weibliche Organe", "Organes féminins"}},
    {"Respiration", {"Respiration", "Respiratory Organs", "Cough", "Atmung", "Atemwege", "Husten", "Toux"}},
    {"Chest", {"Chest", "Brust", "Poitrine"}},
    {"Heart", {"Heart", "Herz", "Coeur", "Cœur"}},
    {"Back", {"Back", "Rücken", "Dos"}},
    {"Extremities", {"Extremities", "Limbs", "Glieder", "Extremitäten", "Membres", "Extrémités"}},
    {"Sleep", {"Sleep", "Schlaf", "Sommeil"}},
    {"Fever", {"Fever", "Fieber", "Fièvre"}},
    {"Skin", {"Skin", "Haut", "Peau"}},
    {"Generalities", {"Generalities", "General", "Generals", "Allgemeines", "Généralités", "Généralités"}},
    {"Modalities", {"Modalities", "Modalitäten", "Modalités"}},
};

const QHash<QString, QString>& NameKeys()
{
    static const QHash<QString, QString> Keys = [] {
        QHash<QString, QString> Map;
        // Names are case-folded here and again in SectionKeyOfName; both sides must use the same
        // folding or no lookup succeeds.
        for (const TSectionNames& Section : SectionNames)
            for (const char* Name : Section.Names)
                Map.insert(QString::fromUtf8(Name).toCaseFolded(), QString::fromUtf8(Section.Key));
        return Map;
    }();
    return Keys;
}

// AHtml without tags, character references decoded, blanks joined to one.
QString SectionPlainText(QStringView AHtml)
{
    QString Out;
    Out.reserve(AHtml.size());
    bool InTag = false;
    for (qsizetype I = 0; I < AHtml.size(); ++I) {
        const QChar C = AHtml[I];
        if (InTag) {
            InTag = C != QLatin1Char('>');
            continue;
        }
        if (C == QLatin1Char('<')) {
            InTag = true;
            continue;
        }
        TCharacterReference Reference;
        // The decoder takes an int index, hence the INT_MAX test before the cast. A decoded "<"
        // goes straight to the output and opens no tag.
        if (C == QLatin1Char('&') && I <= INT_MAX && DecodeCharacterReference(AHtml, static_cast<int>(I), SharedHTMLEntityList(), Reference)) {
            Out.append(QChar(Reference.Char));
            I = Reference.SemicolonIndex;
            continue;
        }
        // Tags leave nothing behind, not even a blank, so a name broken up by inline markup such
        // as "<b>M</b>ind" still reads "Mind".
        Out.append(C.isSpace() ? QChar(QLatin1Char(' ')) : C);
    }
    return Out.simplified();
}

// The name before a run-in heading's end: "Mind.--", "Mind.—", "Mind." or "Mind:" at the
// start of APlain, at most four words. Empty when APlain does not start so.
QString RunInName(const QString& APlain)
{
    // The name starts with a letter and goes on with word characters, hyphens and blanks. It must
    // end in a period with a dash, or in "." or ":" before white space or the end of the text:
    // "Mind.--Sad" gives "Mind", while "Head:ache" gives nothing.
    static const QRegularExpression RunIn(
        QStringLiteral("^([^\\W\\d_][\\w\\- ]{0,40}?)\\s*(?:\\.\\s*(?:--|\u2014|\u2013)|[.:](?=\\s|$))"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch Match = RunIn.match(APlain);
    if (!Match.hasMatch())
        return {};
    const QString Name = Match.captured(1).trimmed();
    // The blanks were joined beforehand, so counting them counts words: "He felt very ill today."
    // has four blanks and is taken as a sentence, not as a name.
    return Name.count(QLatin1Char(' ')) < 4 ? Name : QString();
}

struct THeadingAt {
    qsizetype Start;
    QString Key;
    QString Heading;
};

}  // namespace

QString SectionKeyOfName(const QString& AName)
{
    QString Name = AName.simplified();
    // Strips closing marks one by one: "Mind.--" loses "-", "-" and "." and leaves "Mind". A blank
    // ends the loop, and the trim below removes it, as in "Kopf :".
    while (Name.endsWith(QLatin1Char('-')) || Name.endsWith(QChar(0x2014)) || Name.endsWith(QChar(0x2013)) ||
           Name.endsWith(QLatin1Char('.')) || Name.endsWith(QLatin1Char(':')))
        Name.chop(1);
    // An unknown or empty name yields an empty string, which the callers treat as "not a section".
    return NameKeys().value(Name.trimmed().toCaseFolded());
}

// The position of the key in SectionNames: 0 for "Mind", 1 for "Head". The empty key gives -1 and
// so comes before the others; an unknown key gives the number of rows and comes after them.
int SectionOrder(const QString& AKey)
{
    if (AKey.isEmpty())
        return -1;
    int Order = 0;
    for (const TSectionNames& Section : SectionNames) {
        if (AKey == QLatin1String(Section.Key))
            return Order;
        ++Order;
    }
    return Order;
}

bool HasSectionHeadings(const QList<TTextSection>& ASections)
{
    return std::any_of(ASections.begin(), ASections.end(), [](const TTextSection& S) { return !S.Key.isEmpty(); });
}

int CountHtmlWords(const QString& AHtml)
{
    const QString Plain = SectionPlainText(AHtml);
    int Words = 0;
    bool InWord = false;
    for (const QChar C : Plain) {
        // A word is counted where a run of word characters begins. Apostrophes and hyphens break a
        // run, so "don't" counts as two.
        const bool Word = IsWordChar(C);
        if (Word && !InWord)
            ++Words;
        InWord = Word;
    }
    return Words;
}

QList<TTextSection> FindTextSections(const QString& AHtml)
{
    // Where the body starts: headings in the head (the title) are not sections.
    static const QRegularExpression Body(QStringLiteral("<body[^>]*>"), QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch BodyMatch = Body.match(AHtml);
    const qsizetype BodyStart = BodyMatch.hasMatch() ? BodyMatch.capturedEnd() : 0;

    QList<THeadingAt> Headings;
    QList<std::pair<qsizetype, qsizetype>> TaggedRanges;
    // <hN> headings.
    static const QRegularExpression Tagged(QStringLiteral("<h([1-6])\\b[^>]*>(.*?)</h\\1\\s*>"),
                                           QRegularExpression::CaseInsensitiveOption |
                                               QRegularExpression::DotMatchesEverythingOption);
    for (auto It = Tagged.globalMatch(AHtml, BodyStart); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        const QString Text = SectionPlainText(M.capturedView(2));
        const QString Key = SectionKeyOfName(Text);
        if (!Key.isEmpty())
            Headings.append({M.capturedStart(), Key, Text});
        // Recorded even when the heading names no section. Otherwise the block scan would take the
        // text of "<h2>Mind. Notes</h2>" for a run-in heading.
        TaggedRanges.append({M.capturedStart(), M.capturedEnd()});
    }
    // Blocks: from the start of the body, a paragraph, a division or a line break up to the
    // next block boundary. A block that holds only a name in capitals, or starts with a
    // run-in heading, starts a section.
    static const QRegularExpression Boundary(
        QStringLiteral("<(?:p|div|br|li|/p|/div|/li|h[1-6]|/h[1-6]|/body)\\b[^>]*>"),
        QRegularExpression::CaseInsensitiveOption);
    // Each boundary tag ends one block and starts the next, so Starts begins with the body and
    // Ends is completed with the end of the text; both then have the same size. "<body><p>A</p>B"
    // gives the blocks "", "A" and "B".
    QList<qsizetype> Starts{BodyStart};
    QList<qsizetype> Ends;
    for (auto It = Boundary.globalMatch(AHtml, BodyStart); It.hasNext();) {
        const QRegularExpressionMatch M = It.next();
        Ends.append(M.capturedStart());
        Starts.append(M.capturedEnd());
    }
    Ends.append(AHtml.size());
    for (qsizetype B = 0; B < Starts.size(); ++B) {
        const QString Plain = SectionPlainText(QStringView(AHtml).mid(Starts[B], Ends[B] - Starts[B]));
        if (Plain.isEmpty())
            continue;
        QString Key = SectionKeyOfName(Plain);
        QString Heading = Plain;
        // "MIND" alone in a block is a heading. "Mind" alone is not, but "Mind." is, through
        // RunInName below. The comparison with the lower-case form demands at least one letter
        // that has case.
        if (!Key.isEmpty() && Plain == Plain.toUpper() && Plain != Plain.toLower()) {
            // A name in capitals standing alone.
        } else if (const QString Name = RunInName(Plain); !Name.isEmpty()) {
            Key = SectionKeyOfName(Name);
            Heading = Name;
        } else {
            // The lookup may have found a key for a name in ordinary case; without clearing it, a
            // paragraph saying just "Mind" would open a section.
            Key.clear();
        }
        if (Key.isEmpty())
            continue;
        // The text of an <hN> heading is that heading's, found above.
        const bool InTagged = std::any_of(TaggedRanges.begin(), TaggedRanges.end(), [&](const auto& R) {
            return R.first <= Starts[B] && Starts[B] < R.second;
        });
        if (InTagged)
            continue;
        // The section starts at the tag that opened the block (the <p> before a run-in name).
        qsizetype Start = Starts[B];
        // The first block has no boundary tag before it and starts at the body. For the others,
        // the search runs backwards from the ">" of the boundary tag to its "<".
        if (B > 0) {
            const qsizetype TagStart = AHtml.lastIndexOf(QLatin1Char('<'), Starts[B] - 1);
            if (TagStart >= BodyStart)
                Start = TagStart;
        }
        Headings.append({Start, Key, Heading});
    }
    // The two scans append one after the other, so the list is not yet in text order; dropping
    // repeats and setting the ends below both depend on that order.
    std::sort(Headings.begin(), Headings.end(), [](const THeadingAt& A, const THeadingAt& B) { return A.Start < B.Start; });

    QList<TTextSection> Sections;
    QStringList Seen;
    for (const THeadingAt& H : Headings) {
        // The first heading for a key wins, so keys are unique in the result. With "Mind", "Head"
        // and "Mind" again, the text under the last one stays part of "Head".
        if (Seen.contains(H.Key))
            continue;
        Seen.append(H.Key);
        TTextSection Section;
        Section.Key = H.Key;
        Section.Heading = H.Heading;
        Section.Start = H.Start;
        Sections.append(Section);
    }
    // Without headings the whole body is one section with an empty key, so the result is never an
    // empty list; HasSectionHeadings tells the two cases apart.
    if (Sections.isEmpty())
        return {TTextSection{QString(), QString(), BodyStart, AHtml.size()}};
    // The ends can be set only now that the repeats are gone: each section runs to the start of
    // the next, the last one to the end of the document.
    for (qsizetype I = 0; I < Sections.size(); ++I)
        Sections[I].End = I + 1 < Sections.size() ? Sections[I + 1].Start : AHtml.size();
    const qsizetype FirstStart = Sections.first().Start;
    // Text before the first heading becomes a section without a key. If only tags and blanks stand
    // there, no section is added and that stretch belongs to none.
    if (!SectionPlainText(QStringView(AHtml).mid(BodyStart, FirstStart - BodyStart)).isEmpty())
        Sections.prepend(TTextSection{QString(), QString(), BodyStart, FirstStart});
    return Sections;
}
