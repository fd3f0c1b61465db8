// Sections of remedy texts found by their headings in the styles books use: <hN> headings,
// names in capitals on their own, run-in headings, in English, German and French.
#include "text/TextSections.h"

#include <gtest/gtest.h>

namespace {

// The keys in the order of the text. An empty key stands for the words before the first heading,
// or for a whole text without headings.
QStringList Keys(const QList<TTextSection>& ASections)
{
    QStringList Out;
    for (const TTextSection& S : ASections)
        Out << S.Key;
    return Out;
}

// Start and End are positions in the string given to FindTextSections, with End just past the
// section, so AHtml must be that same string.
QString Piece(const QString& AHtml, const TTextSection& ASection)
{
    return AHtml.mid(ASection.Start, ASection.End - ASection.Start);
}

TEST(TextSections, HeadingStylesGiveTheSameKeys)
{
    struct TCase {
        const char* Style;
        const char* Html;
        QStringList Keys;
    };
    // Words before the first heading give a section with an empty key, and a text that opens with
    // a heading has none. The <title> "Mind" and the <h1> start nothing. A name only counts when
    // it stands as a heading: "Mind is clear." is a sentence, and "HEADACHE" is not the name
    // "Head". When "MIND" comes again, "More." stays in the section "Head".
    const TCase Cases[] = {
        {"h3 headings",
         "<html><head><title>Mind</title></head><body><h1>Sulphur</h1><p>Intro.</p>"
         "<h3>Mind</h3><p>Sad.</p><h3 class=\"s\">Head</h3><p>Ache.</p><h3>Modalities</h3><p>Worse at night.</p></body></html>",
         {"", "Mind", "Head", "Modalities"}},
        {"capitals alone",
         "<body><p>MIND</p><p>Sad and weeping.</p><p>STOMACH.</p><p>Nausea.</p><p>Mind is clear.</p></body>",
         {"Mind", "Stomach"}},
        {"run-in with dashes",
         "<body><p>Mind.--Anxious, restless.</p><p>Head.&mdash;Throbbing.</p><p>Stomach: nausea.</p></body>",
         {"Mind", "Head", "Stomach"}},
        {"bold run-in, German with references",
         "<body><p><b>Gem&uuml;t. </b> Angst.</p><p><b>R&uuml;cken. </b> Kälte.<br>\n<b>Magen.</b> Übelkeit.</p></body>",
         {"Mind", "Back", "Stomach"}},
        {"French, lines after <br>",
         "<body><p>Introduction.</p><p>PSYCHISME<br>Tristesse.<br>ESTOMAC<br>Nausée.</p><h2>Modalités</h2></body>",
         {"", "Mind", "Stomach", "Modalities"}},
        {"no headings: one section",
         "<body><p>Head and stomach are affected. Mind clear.</p><p>HEADACHE</p><p>Fever is high.</p></body>",
         {""}},
        {"a key coming again starts no section",
         "<body><h3>Mind</h3><p>Sad.</p><h3>Head</h3><p>Ache.</p><h3>MIND</h3><p>More.</p></body>",
         {"Mind", "Head"}},
    };
    for (const TCase& Case : Cases) {
        const QString Html = QString::fromUtf8(Case.Html);
        const QList<TTextSection> Sections = FindTextSections(Html);
        EXPECT_EQ(Keys(Sections), Case.Keys) << Case.Style << ": " << Keys(Sections).join(QLatin1Char('|')).toStdString();
        // The sections follow each other without gaps up to the end of the text.
        for (qsizetype I = 0; I + 1 < Sections.size(); ++I)
            EXPECT_EQ(Sections[I].End, Sections[I + 1].Start) << Case.Style;
        // Fatal, since last() needs an entry. Even a text without headings must give one section.
        ASSERT_FALSE(Sections.isEmpty());
        // The last section runs to the very end, closing tags included, so no character after the
        // first section's start is lost.
        EXPECT_EQ(Sections.last().End, Html.size()) << Case.Style;
    }
}

TEST(TextSections, SectionsHoldTheirOwnText)
{
    const QString Html = QStringLiteral("<body><h1>Acon.</h1><p>Intro words.</p><p><b>Mind.</b> Fear of death.</p>"
                                        "<p><b>Head.</b> Bursting pain.</p></body>");
    const QList<TTextSection> Sections = FindTextSections(Html);
    ASSERT_EQ(Keys(Sections), (QStringList{"", "Mind", "Head"}));
    EXPECT_TRUE(Piece(Html, Sections[0]).contains(QStringLiteral("Intro words")));
    EXPECT_FALSE(Piece(Html, Sections[0]).contains(QStringLiteral("Mind")));
    // The section starts at the <p> around the heading, not at the <b> or the word, so the cut
    // does not tear a paragraph apart.
    EXPECT_TRUE(Piece(Html, Sections[1]).startsWith(QStringLiteral("<p><b>Mind.</b> Fear of death.")));
    EXPECT_FALSE(Piece(Html, Sections[1]).contains(QStringLiteral("Bursting")));
    // The full stop that ends a run-in heading is not part of it.
    EXPECT_EQ(Sections[2].Heading, QStringLiteral("Head"));
    // The heading counts as well: Mind, Fear, of, death.
    EXPECT_EQ(CountHtmlWords(Piece(Html, Sections[1])), 4);
    EXPECT_TRUE(HasSectionHeadings(Sections));
    // A section with an empty key is no heading, so testing the list for being empty would not do.
    EXPECT_FALSE(HasSectionHeadings(FindTextSections(QStringLiteral("<p>plain</p>"))));
}

TEST(TextSections, NamesInEveryLanguageShareTheirKey)
{
    // Case and the punctuation after a name do not matter, and the German and French names lead to
    // the English key.
    for (const char* Name : {"Mind", "MIND.", "Gemüt", "Psychisme", "mind:"})
        EXPECT_EQ(SectionKeyOfName(QString::fromUtf8(Name)), QStringLiteral("Mind")) << Name;
    for (const char* Name : {"Modalitäten", "Modalités", "MODALITIES.--"})
        EXPECT_EQ(SectionKeyOfName(QString::fromUtf8(Name)), QStringLiteral("Modalities")) << Name;
    // The whole name must match: "Headache" begins with "Head" but gives an empty key.
    EXPECT_TRUE(SectionKeyOfName(QStringLiteral("Headache")).isEmpty());
}

}  // namespace
