// The value-text rules of the options record: how a row of Options sets a field.
#include "core/Errors.h"
#include "core/ProgramOptions.h"

#include <gtest/gtest.h>
#include <functional>

using T = TMMProgramOptionsItem;

namespace {

// One row of the table below. Expect makes the same change by hand on a default record, which
// gives the record to compare with.
struct TKeyCase {
    const char* Key;
    const char* Text;
    std::function<void(T&)> Expect;  // the one field the row must set
};

} // namespace

// Each key fills its own field and no other.
TEST(ProgramOptionsText, EachKeySetsOnlyItsField)
{
    // A row proves something only if its value differs from the field's default; otherwise the
    // comparison would hold with nothing set. The text must also be the form ProgramOptionText
    // gives back. MMSearchSentences is the one key here whose field has another name,
    // MMSearchType.
    const QList<TKeyCase> Cases = {
        {"RunMaximized", "TRUE", [](T& t) { t.RunMaximized = true; }},
        {"AutoSuggest", "TRUE", [](T& t) { t.AutoSuggest = true; }},
        {"MMNormalFontName", "Serif A", [](T& t) { t.MMNormalFontName = QStringLiteral("Serif A"); }},
        {"MMHeadingFontName", "Sans B", [](T& t) { t.MMHeadingFontName = QStringLiteral("Sans B"); }},
        {"MMListFontName", "List C", [](T& t) { t.MMListFontName = QStringLiteral("List C"); }},
        {"MMTabSheetFontName", "Tab D", [](T& t) { t.MMTabSheetFontName = QStringLiteral("Tab D"); }},
        {"MMTabSheetFontSize", "9", [](T& t) { t.MMTabSheetFontSize = 9; }},
        {"MMListFontSize", "10", [](T& t) { t.MMListFontSize = 10; }},
        {"MMNormalFontSize", "11", [](T& t) { t.MMNormalFontSize = 11; }},
        {"MMHeadingFontSize", "14", [](T& t) { t.MMHeadingFontSize = 14; }},
        {"MaxSRTabSheetCount", "20", [](T& t) { t.MaxSRTabSheetCount = 20; }},
        {"MaxSRHistoryCount", "25", [](T& t) { t.MaxSRHistoryCount = 25; }},
        {"DefaultNearSearchValue", "5", [](T& t) { t.DefaultNearSearchValue = 5; }},
        {"MMDisplayType", "1", [](T& t) { t.MMDisplayType = 1; }},
        {"MMDisplayZoomValue", "130", [](T& t) { t.MMDisplayZoomValue = 130; }},
        {"MMSearchAllUpper", "TRUE", [](T& t) { t.MMSearchAllUpper = true; }},
        {"MMSearchFirstUpper", "TRUE", [](T& t) { t.MMSearchFirstUpper = true; }},
        {"MMSearchSentences", "2", [](T& t) { t.MMSearchType = 2; }},
        {"MMSynonyms1", "TRUE", [](T& t) { t.MMSynonyms1 = true; }},
        {"MMSynonyms2", "TRUE", [](T& t) { t.MMSynonyms2 = true; }},
        {"MMSynonyms3", "TRUE", [](T& t) { t.MMSynonyms3 = true; }},
        {"MMSynonyms4", "TRUE", [](T& t) { t.MMSynonyms4 = true; }},
        {"MMSynonyms5", "TRUE", [](T& t) { t.MMSynonyms5 = true; }},
        {"MMSynonyms6", "TRUE", [](T& t) { t.MMSynonyms6 = true; }},
        {"MMSearchShowHeadings", "TRUE", [](T& t) { t.MMSearchShowHeadings = true; }},
        {"MMSearchUseDiacritics", "TRUE", [](T& t) { t.MMSearchUseDiacritics = true; }},
        {"MMSearchSortByRemedy", "TRUE", [](T& t) { t.MMSearchSortByRemedy = true; }},
        {"MMSearchSortAlpha", "TRUE", [](T& t) { t.MMSearchSortAlpha = true; }},
        {"DebugSynonyms", "TRUE", [](T& t) { t.DebugSynonyms = true; }},
        {"ExportWithGrades", "TRUE", [](T& t) { t.ExportWithGrades = true; }},
        {"InterfaceLanguage", "de", [](T& t) { t.InterfaceLanguage = QStringLiteral("de"); }},
    };
    // Equal sizes, together with the contains check in the loop, mean that a key added to
    // ProgramOptionKeys without a row here fails the test.
    ASSERT_EQ(Cases.size(), ProgramOptionKeys().size());
    for (const TKeyCase& Case : Cases) {
        SCOPED_TRACE(Case.Key);
        T Actual;
        EXPECT_TRUE(SetProgramOption(Actual, QLatin1String(Case.Key), QLatin1String(Case.Text)));
        // The whole records are compared rather than the one field, so that a key which also
        // changes a neighbouring field shows up.
        T Expected;
        Case.Expect(Expected);
        EXPECT_EQ(Actual, Expected);
        EXPECT_EQ(ProgramOptionText(Actual, QLatin1String(Case.Key)), QLatin1String(Case.Text));
        EXPECT_TRUE(ProgramOptionKeys().contains(QLatin1String(Case.Key)));
    }
}

// Pins the four font sizes as neighbours in this order, and the keys at both ends of the list.
// Sorting the list or adding a key after InterfaceLanguage fails here.
TEST(ProgramOptionsText, SaveOrderOfTheFontSizes)
{
    const QStringList& Keys = ProgramOptionKeys();
    const QStringList Expected = {"MMListFontSize", "MMHeadingFontSize", "MMNormalFontSize", "MMTabSheetFontSize"};
    const qsizetype First = Keys.indexOf(QStringLiteral("MMListFontSize"));
    // indexOf gives -1 for a missing key; stopping here reports that plainly instead of comparing
    // keys cut from the wrong place.
    ASSERT_GE(First, 0);
    EXPECT_EQ(Keys.mid(First, 4), Expected);
    EXPECT_EQ(Keys.first(), QStringLiteral("RunMaximized"));
    EXPECT_EQ(Keys.last(), QStringLiteral("InterfaceLanguage"));
}

// Text other than the exact TRUE gives false and no error, unlike the integer options, where bad
// text raises.
TEST(ProgramOptionsText, BooleanIsTrueOnlyForExactTRUE)
{
    const QList<QPair<QString, bool>> Cases = {
        {"TRUE", true}, {"true", false}, {"True", false}, {"FALSE", false}, {"", false}, {" TRUE", false}, {"1", false}};
    for (const auto& [Text, Value] : Cases) {
        SCOPED_TRACE(Text.toStdString());
        T Item;
        // Starting from the opposite value shows that the field is really written: for "true" it
        // starts as true and must end as false.
        Item.DebugSynonyms = !Value;
        SetProgramOption(Item, QStringLiteral("DebugSynonyms"), Text);
        EXPECT_EQ(Item.DebugSynonyms, Value);
    }
}

TEST(ProgramOptionsText, IntegersAreStrictDecimal)
{
    // The lowest value is written as -2147483647 - 1 because the literal 2147483648 does not fit a
    // 32-bit int, and the minus sign is applied only after the literal is read.
    const QList<QPair<QString, qint32>> Good = {
        {"0", 0}, {"42", 42}, {"-3", -3}, {"+7", 7}, {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}};
    for (const auto& [Text, Value] : Good) {
        SCOPED_TRACE(Text.toStdString());
        T Item;
        SetProgramOption(Item, QStringLiteral("MaxSRHistoryCount"), Text);
        EXPECT_EQ(Item.MaxSRHistoryCount, Value);
    }
    // Blanks around the digits are not trimmed, and a sign alone is no number. 2147483648 and
    // -2147483649 lie one past the two ends of the range and must raise rather than wrap round.
    const QStringList Bad = {"12a", "", " 12", "12 ", "-", "1.5", "0x10", "2147483648", "-2147483649", "99999999999999999999"};
    for (const QString& Text : Bad) {
        SCOPED_TRACE(Text.toStdString());
        T Item;
        try {
            SetProgramOption(Item, QStringLiteral("MaxSRHistoryCount"), Text);
            ADD_FAILURE() << "no conversion error";
        } catch (const EConvertError& E) {
            // The message has to carry both the rejected text and the key, so that the bad row can
            // be found from the error alone.
            EXPECT_TRUE(E.Message().contains(QStringLiteral("'%1' is not a valid integer value").arg(Text)));
            EXPECT_TRUE(E.Message().contains(QStringLiteral("MaxSRHistoryCount")));
        }
    }
}

// The older texts run against the usual reading of a boolean: TRUE gives 0 and FALSE gives 1.
TEST(ProgramOptionsText, SearchTypeAcceptsTheOlderBooleanTexts)
{
    const QList<QPair<QString, qint32>> Cases = {{"TRUE", 0}, {"FALSE", 1}, {"0", 0}, {"1", 1}, {"2", 2}};
    for (const auto& [Text, Value] : Cases) {
        SCOPED_TRACE(Text.toStdString());
        T Item;
        // 99 is none of the expected results, so a call that left the field alone would show.
        Item.MMSearchType = 99;
        SetProgramOption(Item, QStringLiteral("MMSearchSentences"), Text);
        EXPECT_EQ(Item.MMSearchType, Value);
        // Reading back gives the number: a field set from FALSE comes back as "1", not as the text
        // it was set from.
        EXPECT_EQ(ProgramOptionText(Item, QStringLiteral("MMSearchSentences")), QString::number(Value));
    }
    T Item;
    // Lower-case true is neither an older text nor an integer, so it raises, where a boolean
    // option would take it as false.
    EXPECT_THROW(SetProgramOption(Item, QStringLiteral("MMSearchSentences"), QStringLiteral("true")), EConvertError);
}

TEST(ProgramOptionsText, UnknownAndWronglyCasedKeysAreIgnored)
{
    // MMSearchType names the field, not its key, so it is as unknown as the wrongly cased
    // autosuggest. The call reports this by returning false, without raising, and leaves the
    // record at its defaults.
    for (const char* Key : {"NoSuchOption", "autosuggest", "MMSearchType", ""}) {
        SCOPED_TRACE(Key);
        T Item;
        EXPECT_FALSE(SetProgramOption(Item, QLatin1String(Key), QStringLiteral("TRUE")));
        EXPECT_EQ(Item, T());
        EXPECT_TRUE(ProgramOptionText(Item, QLatin1String(Key)).isEmpty());
    }
}
