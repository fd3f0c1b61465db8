// The remedy matcher: the forms real titles and file names come in, which candidate wins, the
// shipped catalogue, and abbreviations for new remedies.
#include "core/Errors.h"
#include "packages/RemedyCandidates.h"
#include "packages/RemedyCatalogue.h"
#include "packages/RemedyMatching.h"
#include "text/readers/SourceText.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {

// Builds the small remedy list shared by the matcher tests, so their expected ids don't depend on
// the shipped catalogue. An entry gives id, name, abbreviation, aliases and a flag. Remedy 3 has
// "Calc." as its abbreviation and "Calc. c." as an alias, which lets one remedy be reached by two
// different rules.
TRemedyMatcher SmallMatcher()
{
    return TRemedyMatcher({{1, QStringLiteral("Aconitum napellus"), QStringLiteral("Acon."),
                            {QStringLiteral("Aconite"), QStringLiteral("Monkshood"), QStringLiteral("Eisenhut")}, true},
                           {2, QStringLiteral("Natrum muriaticum"), QStringLiteral("Nat. m."), {QStringLiteral("Natrium muriaticum")}, true},
                           {3, QStringLiteral("Calcarea carbonica"), QStringLiteral("Calc."), {QStringLiteral("Calc. c.")}, true},
                           {4, QStringLiteral("Xylitolum"), QStringLiteral("Acon. x."), {}, false},
                           {5, QStringLiteral("Belladonna"), QStringLiteral("Bell."), {}, true}});
}

TEST(RemedyMatching, FormsOfRealTitlesAndFileNames)
{
    const TRemedyMatcher Matcher = SmallMatcher();
    // An empty Heading stands for a document without one. RemId -1 together with an empty Rule
    // means that no candidate may match.
    struct TCase {
        const char* Heading;
        const char* Title;
        const char* File;
        int32_t RemId;
        const char* Rule;
    };
    // The rule text is the source of the winning candidate, then the kind of text it matched. Rows
    // titled "Notes" have a title that names no remedy, so the matcher has to go on to the file
    // name.
    const TCase Cases[] = {
        {"", "Aconitum napellus", "x.html", 1, "title: name"},
        {"", "ACONITUM  NAPELLUS.", "x.html", 1, "title: name"},            // case, blanks, trailing "."
        {"", "Acōnitum Napellus", "x.html", 1, "title: name"},               // diacritics
        {"", "Aconitum Napellus (Aconite)", "x.html", 1, "title: name"},     // a parenthesised part
        {"", "Aconitum napellus - Materia Medica", "x.html", 1, "title: name"},  // a site suffix
        {"", "Aconitum napellus | Old Books Online", "x.html", 1, "title: name"},
        {"", "Old Books Online | Aconite", "x.html", 1, "title: alias"},      // the site first
        {"", "Notes", "aconitum-napellus.html", 1, "file name: name"},      // "-" as a blank
        {"", "Notes", "aconitum_napellus.htm", 1, "file name: name"},       // "_" as a blank
        {"", "Aconite", "x.html", 1, "title: alias"},                         // an English name
        {"", "Eisenhut", "x.html", 1, "title: alias"},                        // a German name
        {"", "Natrium muriaticum", "x.html", 2, "title: alias"},              // another spelling
        {"", "Notes", "nat-m.html", 2, "file name: abbreviation"},
        {"", "Notes", "calc.html", 3, "file name: abbreviation"},
        {"", "Notes", "calc-c.html", 3, "file name: alias"},
        {"Belladonna", "Materia Medica", "x.html", 5, "heading: name"},       // a heading over a title that names none
        {"Belladonna", "Acon.", "x.html", 5, "heading: name"},                // a name over an abbreviation
        {"Mind", "Preface", "preface.html", -1, ""},
        {"", "Aconitum", "x.html", -1, ""},                                   // part of a name is no match
    };
    for (const TCase& C : Cases) {
        QList<TRemedyCandidate> Candidates;
        // Tests the first character: an empty C string starts with its terminator, so no heading
        // candidate is added and the title comes first.
        if (*C.Heading)
            Candidates.append({QString::fromUtf8(C.Heading), TCandidateSource::Heading});
        Candidates.append({QString::fromUtf8(C.Title), TCandidateSource::Title});
        // Sections 0 to -2 are everything before the last dot, so "nat-m.html" becomes "nat-m".
        // Only the extension goes; a dot earlier in the name would stay.
        Candidates.append({QString::fromUtf8(C.File).section(QLatin1Char('.'), 0, -2), TCandidateSource::FileName});
        const TRemedyMatch Match = Matcher.Match(Candidates);
        EXPECT_EQ(Match.RemId, C.RemId) << C.Heading << " / " << C.Title << " / " << C.File;
        // Comparing the rule as well as the id catches a right remedy found for the wrong reason,
        // for example by an alias where the name should have matched.
        EXPECT_EQ(Match.Rule().toStdString(), C.Rule) << C.Title << " / " << C.File;
    }
}

// Checks both halves together: which texts RemedyCandidatesOf takes from a document, and which of
// them the matcher then chooses.
TEST(RemedyMatching, CandidatesOfADocumentAsAReaderSeesThem)
{
    TSourceText Document;
    Document.MatchName = QStringLiteral("/books/nat-m.html");
    Document.Title = QStringLiteral("Old Books Online");
    // The blank paragraph must not count as the first line, and the <br> must end that line before
    // "Fear.". In the heading, the tag inside "Belladonna" must not split the word, and the entity
    // must come out as "&".
    Document.Html = QStringLiteral("<html><head><title>Old Books Online</title></head><body>\n<p> </p><p>Acōnitum&nbsp;<i>napellus</i>."
                                   "<br>Fear.</p><h2 class=\"r\">Bell<b>adonna</b> &amp; more</h2></body></html>");
    const QList<TRemedyCandidate> Candidates = RemedyCandidatesOf(Document);
    QStringList Seen;
    // Writes each candidate as source number and text, so that one list comparison covers order,
    // source and wording. It also pins the enum values: 0 heading, 1 title, 2 first line, 3 file
    // name.
    for (const TRemedyCandidate& Candidate : Candidates)
        Seen << QStringLiteral("%1=%2").arg(static_cast<int>(Candidate.Source)).arg(Candidate.Text);
    EXPECT_EQ(Seen, (QStringList{QStringLiteral("0=Belladonna & more"), QStringLiteral("1=Old Books Online"),
                                 QString::fromUtf8("2=Acōnitum napellus."), QStringLiteral("3=nat-m")}));
    // The first line names the remedy; it wins over the file name's abbreviation.
    const TRemedyMatch Match = SmallMatcher().Match(Candidates);
    // The heading "Belladonna & more" is not a remedy's whole name and the site title names none.
    // The first line matches remedy 1 once its diacritic and full stop are ignored, while "nat-m"
    // alone would have given remedy 2.
    EXPECT_EQ(Match.RemId, 1);
    EXPECT_EQ(Match.Rule(), QStringLiteral("first line: name"));
}

TEST(RemedyMatching, FreeAbbreviationsNameNoRemedy)
{
    TRemedyMatcher Matcher = SmallMatcher();
    // Four letters of the name and a full stop are enough here, because no remedy in the list uses
    // "Cale.".
    EXPECT_EQ(Matcher.FreeAbbreviation(QStringLiteral("Calendula officinalis")), QStringLiteral("Cale."));
    // Four letters would give "Calc.", which belongs to remedy 3, so a fifth letter is taken. The
    // lower-case name still yields a capital first letter.
    EXPECT_EQ(Matcher.FreeAbbreviation(QStringLiteral("calcium fluoratum")), QStringLiteral("Calci."));
    // A remedy known without its abbreviation keeps it taken; numbering goes on per stem.
    Matcher.AddWithoutAbbreviation({6, QStringLiteral("Remedium"), QStringLiteral("Reme."), {}, false});
    // "Reme." is the abbreviation of remedy 6, yet it must not lead there, since that remedy was
    // added without it.
    EXPECT_EQ(Matcher.Match({{QStringLiteral("reme"), TCandidateSource::FileName}}).RemId, -1);
    // Holds the abbreviations handed out so far, to show a repeat even where the matcher keeps an
    // abbreviation taken without matching it.
    QSet<QString> Made;
    for (int I = 0; I < 20; ++I) {
        // "Reme" has no fifth letter to add, so a free abbreviation can't come from a longer piece
        // of the name.
        const QString Abbreviation = Matcher.FreeAbbreviation(QStringLiteral("Reme"));
        EXPECT_FALSE(Matcher.Names(Abbreviation)) << Abbreviation.toStdString();
        EXPECT_FALSE(Made.contains(Abbreviation)) << Abbreviation.toStdString();
        Made.insert(Abbreviation);
        // Registering the result is what makes it taken for the next pass; without this the loop
        // would put the same question twenty times. The ids run from 7 to 26, following remedy 6.
        Matcher.AddWithoutAbbreviation({7 + I, QStringLiteral("Reme %1").arg(I), Abbreviation, {}, false});
    }
}

TEST(RemedyCatalogue, ShippedListIsWholeAndUnambiguous)
{
    const QList<TRemedyEntry>& Catalogue = ShippedRemedyCatalogue();
    // Stops the test at once on a short list, because the checks below would pass on an empty one
    // or fail for lack of entries.
    ASSERT_GE(Catalogue.size(), 1000);
    QHash<QString, int32_t> Keys;
    QSet<int32_t> Ids;
    for (const TRemedyEntry& Remedy : Catalogue) {
        EXPECT_FALSE(Ids.contains(Remedy.RemId)) << Remedy.RemId;
        Ids.insert(Remedy.RemId);
        // Name, abbreviation and aliases share one key space: an alias of one remedy may not equal
        // the abbreviation of another.
        for (const QString& Text : QStringList{Remedy.Name, Remedy.Abbreviation} + Remedy.Aliases) {
            const QString Key = RemedyMatchKey(Text);
            // The default value is the remedy's own id, so a new key passes, as does a key that
            // the same remedy repeats. Only a key already held by a different id fails.
            EXPECT_EQ(Keys.value(Key, Remedy.RemId), Remedy.RemId) << Text.toStdString() << " names two remedies";
            Keys.insert(Key, Remedy.RemId);
        }
    }
    const TRemedyMatcher Matcher(Catalogue);
    struct TCase {
        const char* Text;
        const char* Name;
    };
    for (const TCase& C : {TCase{"Aconite", "Aconitum napellus"}, TCase{"Monkshood", "Aconitum napellus"},
                           TCase{"Eisenhut", "Aconitum napellus"}, TCase{"Natrium muriaticum", "Natrum muriaticum"},
                           TCase{"Calc.", "Calcarea carbonica"}, TCase{"Bell.", "Belladonna"},
                           TCase{"Sulfur", "Sulphur"}, TCase{"Acidum nitricum", "Nitricum acidum"},
                           TCase{"Kalium bichromicum", "Kali bichromicum"}, TCase{"Merc.", "Mercurius solubilis"}}) {
        const TRemedyMatch Match = Matcher.Match({{QString::fromUtf8(C.Text), TCandidateSource::Title}});
        // Must stop the test here, as the next line dereferences the remedy looked up by this id.
        ASSERT_GE(Match.RemId, 0) << C.Text;
        EXPECT_EQ(Matcher.Remedy(Match.RemId)->Name.toStdString(), C.Name) << C.Text;
    }
}

TEST(RemedyCatalogue, APublishersRemediesLearnTheCatalogueAliasesButKeepTheirNames)
{
    // A publisher's spellings, without an alias table; "Pulsatilla" is also a remedy's name.
    const QList<TRemedyEntry> Publisher{{7, QStringLiteral("Pulsatilla nigricans"), QStringLiteral("Puls."), {}, true},
                                        {9, QStringLiteral("Aconitum napellus"), QStringLiteral("Acon."), {}, true},
                                        {11, QStringLiteral("Pulsatilla"), QStringLiteral("Puls-x."), {}, false}};
    const TRemedyMatcher Matcher(WithCatalogueAliases(Publisher));
    // Neither this name nor "Windflower" occurs in the publisher's list, so both can only have
    // come from the catalogue. They lead to the publisher's id 7, not to the catalogue's own id.
    EXPECT_EQ(Matcher.FindByName(QStringLiteral("Pulsatilla pratensis")), 7);
    EXPECT_EQ(Matcher.FindByName(QStringLiteral("Windflower")), 7);
    EXPECT_EQ(Matcher.FindByName(QStringLiteral("Aconite")), 9);
    EXPECT_EQ(Matcher.FindByName(QStringLiteral("Pulsatilla")), 11) << "an alias took another remedy's name";
    // The catalogue has this remedy but the publisher doesn't: aliases are added to existing
    // entries, and no entries are added.
    EXPECT_EQ(Matcher.FindByName(QStringLiteral("Belladonna")), -1);
}

TEST(RemedyCatalogue, DamagedLinesAreNamed)
{
    // The first text uses id 1 for two remedies, the second has an id that is not a number, and
    // the third breaks off after the abbreviation.
    for (const char* Text : {"1\tAconitum napellus\tAcon.\t1\n1\tBelladonna\tBell.\t1\t\n",
                             "x\tAconitum\tAcon.\t1\t\n", "1\tAconitum napellus\tAcon.\n"}) {
        // The exception is caught by hand because its message is checked too. An exception of
        // another type leaves the loop and fails the test.
        try {
            ParseRemedyCatalogue(QByteArray(Text), QStringLiteral("list.tsv"));
            ADD_FAILURE() << Text;
        } catch (const EFileError& E) {
            EXPECT_TRUE(E.Message().contains(QLatin1String("\"list.tsv\" is damaged at line"))) << E.Message().toStdString();
        }
    }
}

}  // namespace
