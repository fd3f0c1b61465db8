// The word list window's terms: words plus synonym trigger terms, images, locale order,
// the prefix filter, incremental search and adding a term to the search box text.
#include "text/TextTestSupport.h"

#include "core/Errors.h"
#include "synonyms/SynonymFileParser.h"
#include "synonyms/SynonymParams.h"
#include "synonyms/WordListTerms.h"

#include <gtest/gtest.h>

namespace {

// A sorted DC word list as the word index holds it (object = word ID).
TSimpleSortStringList WordList(const QStringList& AWords)
{
    TSimpleSortStringList List;
    List.SetSorted(true);
    // IDs follow the order of AWords, not the sorted position: for "zebra", "eagle" the IDs are 1
    // and 2, although "eagle" sorts first.
    for (int I = 0; I < AWords.size(); ++I)
        List.AddInt(AWords[I], I + 1);
    return List;
}

QStringList VisibleTerms(const TWordListTerms& ATerms)
{
    // Goes by visible rows, so the result reflects the current filter.
    QStringList Result;
    for (int Row = 0; Row < ATerms.VisibleCount(); ++Row)
        Result.append(ATerms.VisibleTerm(Row).Term);
    return Result;
}

// Looks through all terms, including those hidden by a filter, and compares case exactly. The
// pointer refers into ATerms, so it must not be used after a new Fill; null means not found.
const TWordListTerm* FindTerm(const TWordListTerms& ATerms, const QString& ATerm)
{
    for (int I = 0; I < ATerms.Count(); ++I)
        if (ATerms.Term(I).Term == ATerm)
            return &ATerms.Term(I);
    return nullptr;
}

// "aaaa", "aaab", ... : ACount distinct words of four letters.
QStringList GeneratedWords(int ACount)
{
    QStringList Words;
    for (int N = 0; N < ACount; ++N) {
        QString Word(4, QLatin1Char('a'));
        // Writes N in base 26 from the last letter forward: 28 gives 28%26=2, "c", then 1, "b",
        // hence "aabc". Four letters hold 456976 words before they repeat.
        for (int Pos = 3, Rest = N; Pos >= 0; --Pos, Rest /= 26)
            Word[Pos] = QLatin1Char(char('a' + Rest % 26));
        Words.append(Word);
    }
    return Words;
}

TEST(WordListTerms, WordsAndTriggerTermsNotInTheListAreCounted)
{
    const TSimpleSortStringList Words = WordList(GeneratedWords(12000));
    // 40 trigger terms of their own plus two that are words of the list.
    QStringList Bullets;
    // The letter repeats after 26, so the number of x's tells the rounds apart: 0 gives
    // "Triggerax" and 26 gives "Triggeraxx".
    for (int I = 0; I < 40; ++I)
        Bullets.append(QStringLiteral("Trigger%1").arg(QChar(u'a' + I % 26)) + QString(I / 26 + 1, QLatin1Char('x')));
    // Capitalised on purpose for the table's sake: they must still meet the lower-case "aaaa" and
    // "aabc" in the word list.
    Bullets << QStringLiteral("Aaaa") << QStringLiteral("Aabc");
    TAdvMMSynonymParams Synonyms;
    CompileSynonymLines(Synonyms, {QLatin1Char('|') + Bullets.join(QStringLiteral("; "))});
    ASSERT_EQ(Synonyms.SortedSynonymTriggerList.Count(), 42);

    TWordListTerms Terms;
    Terms.Fill(Words, &Synonyms.SortedSynonymTriggerList);
    // 12000 words plus 42 triggers, less the two that are words already, make 12040.
    EXPECT_EQ(SearchableTermsText(Terms.Count()), QStringLiteral("12040 searchable terms"));
    EXPECT_EQ(Terms.VisibleCount(), 12040);

    const TWordListTerm* Word = FindTerm(Terms, QStringLiteral("aaab"));
    const TWordListTerm* Both = FindTerm(Terms, QStringLiteral("aabc"));
    const TWordListTerm* Trigger = FindTerm(Terms, QStringLiteral("triggerax"));
    // Fatal, because the lines below dereference all three pointers.
    ASSERT_TRUE(Word && Both && Trigger);
    EXPECT_EQ(Word->ImageIndex(), WordListImageWord);
    EXPECT_EQ(Both->ImageIndex(), WordListImageSynonymWord);
    EXPECT_EQ(Trigger->ImageIndex(), WordListImageSynonymOnly);
    // WordIndex is the position in the word list counted from 0, not the ID, which would be 2 for
    // "aaab".
    EXPECT_EQ(Word->WordIndex, 1);
    EXPECT_EQ(Words.Strings(Both->WordIndex), QStringLiteral("aabc"));
    // A term known just as a trigger has no place in the word list.
    EXPECT_EQ(Trigger->WordIndex, -1);
}

TEST(WordListTerms, SortIsLocaleAwareAndShowsTheFirstCharacterUpperCased)
{
    const TSimpleSortStringList Words = WordList({"zebra", "eagle", QString::fromUtf8("éclat"), "fever"});
    TWordListTerms Terms;
    // The locale is passed in so the result doesn't hang on the machine's settings. By code point
    // "éclat" would come after "zebra"; the locale puts it among the e's.
    Terms.Fill(Words, nullptr, QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(VisibleTerms(Terms), QStringList({"eagle", QString::fromUtf8("éclat"), "fever", "zebra"}));
    EXPECT_EQ(WordListDisplayText(QStringLiteral("fever")), QStringLiteral("Fever"));
    EXPECT_EQ(WordListDisplayText(QString::fromUtf8("éclat")), QString::fromUtf8("Éclat"));
    EXPECT_EQ(WordListDisplayText(QString()), QString());
}

TEST(WordListTerms, FilterShowsTheBlockOfTermsWithThePrefix)
{
    const TSimpleSortStringList Words = WordList({"fear", "fever", "feverish", "fiery", "thirst"});
    TWordListTerms Terms;
    Terms.Fill(Words, nullptr);

    Terms.ApplyFilter(QStringLiteral("fev"));
    EXPECT_EQ(VisibleTerms(Terms), QStringList({"fever", "feverish"}));
    // Blanks at the ends and case are ignored in the filter text.
    Terms.ApplyFilter(QStringLiteral("  FEVERI "));
    EXPECT_EQ(VisibleTerms(Terms), QStringList({"feverish"}));
    Terms.ApplyFilter(QStringLiteral("x"));
    EXPECT_TRUE(VisibleTerms(Terms).isEmpty());
    // A filter of blanks counts as none and brings all terms back, so each call starts from the
    // full list and not from the rows left by the last one.
    Terms.ApplyFilter(QStringLiteral("  "));
    EXPECT_EQ(VisibleTerms(Terms), QStringList({"fear", "fever", "feverish", "fiery", "thirst"}));
}

TEST(WordListTerms, IncrementalSearchRunsForwardOverVisibleTermsAndWraps)
{
    const TSimpleSortStringList Words = WordList({"fear", "fever", "feverish", "fiery", "thirst", "thirsty"});
    TWordListTerms Terms;
    Terms.Fill(Words, nullptr);
    // The result is a row counted from 0; the search begins at the given row itself and ignores
    // case.
    EXPECT_EQ(Terms.FindIncremental(0, QStringLiteral("Th")), 4);
    EXPECT_EQ(Terms.FindIncremental(5, QStringLiteral("f")), 0);  // wraps to the top
    EXPECT_EQ(Terms.FindIncremental(2, QStringLiteral("fe")), 2);     // the focused term itself
    EXPECT_EQ(Terms.FindIncremental(0, QStringLiteral("q")), -1);

    Terms.ApplyFilter(QStringLiteral("fev"));
    // Rows are counted within the filter: "feverish" is row 2 in the full list but row 1 here.
    EXPECT_EQ(Terms.FindIncremental(0, QStringLiteral("feveri")), 1);
    EXPECT_EQ(Terms.FindIncremental(0, QStringLiteral("th")), -1);  // hidden terms are not found
}

struct TAddTermCase {
    const char* Box;
    const char* Term;
    const char* Expected;
};

TEST(WordListTerms, AddingATermAppendsItAfterOneBlank)
{
    // The box text is trimmed before the blank is added, and no blank is left over when either
    // side is empty.
    const TAddTermCase Cases[] = {
        {"", "thirst", "thirst"},
        {"thirst", "night", "thirst night"},
        {"  thirst  ", "night", "thirst night"},
        {"thirst", "", "thirst"},
    };
    for (const TAddTermCase& Case : Cases)
        EXPECT_EQ(AddSearchTerm(QString::fromUtf8(Case.Box), QString::fromUtf8(Case.Term)), QString::fromUtf8(Case.Expected))
            << Case.Box << " + " << Case.Term;
}

TEST(WordListTerms, AddingATermAlreadyInTheBoxIsRefused)
{
    try {
        // The check looks for the term anywhere in the text, not for a whole word: "ache" is
        // refused because "headache" contains it. An empty term is exempt, as the table above
        // shows.
        AddSearchTerm(QStringLiteral("headache"), QStringLiteral("ache"));
        FAIL() << "no error";
    } catch (const EMMError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("The search term \"ache\" is already present."));
    }
}

}  // namespace
