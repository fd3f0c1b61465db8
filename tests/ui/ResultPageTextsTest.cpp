// The texts the window's own parts write, under a German catalogue and locale and under
// none: the result page's button hints, the live count (its sentence chosen by the count,
// its number in the default locale's format) and the question and error of the text view's
// links. Without a catalogue they are the English texts as before.
#include "SearchWindowFixture.h"

#include "windows/searchbar/LiveCountLabel.h"

#include <QLocale>
#include <QTranslator>
#include <map>
#include <string>
#include <utility>

namespace {

// A German catalogue in memory for a few messages, found by context and source as a real
// catalogue finds them (a text under a wrong context stays English).
class TGermanTexts : public QTranslator {
public:
    QString translate(const char* AContext, const char* ASource, const char*, int) const override
    {
        static const std::map<std::pair<std::string, std::string>, QString> Texts = {
            {{"TLiveCountLabel", "≈ %1 record"}, QStringLiteral("≈ %1 Datensatz")},
            {{"TLiveCountLabel", "≈ %1 records"}, QStringLiteral("≈ %1 Datensätze")},
            {{"TResultPageWidget", "Sort search results by remedy names"},
             QStringLiteral("Suchergebnisse nach Arzneinamen sortieren")},
            {{"TResultPageWidget", "Delete search result record"},
             QStringLiteral("Datensatz aus den Suchergebnissen löschen")},
            {{"TFragmentView", "Open this address in your web browser?"},
             QStringLiteral("Diese Adresse in Ihrem Webbrowser öffnen?")},
            {{"TFragmentView", "Hyperlink not found"}, QStringLiteral("Verweis nicht gefunden")},
        };
        const auto It = Texts.find({AContext ? AContext : "", ASource ? ASource : ""});
        return It == Texts.end() ? QString() : It->second;
    }
    bool isEmpty() const override { return false; }
};

// The default locale, and the German catalogue when asked, for the life of the object.
class TLanguageScope {
public:
    TLanguageScope(const QLocale& ALocale, bool AGerman) : FGerman(AGerman)
    {
        QLocale::setDefault(ALocale);
        if (FGerman)
            QCoreApplication::installTranslator(&FTexts);
    }
    ~TLanguageScope()
    {
        if (FGerman)
            QCoreApplication::removeTranslator(&FTexts);
        QLocale::setDefault(FOld);
    }
    TLanguageScope(const TLanguageScope&) = delete;
    TLanguageScope& operator=(const TLanguageScope&) = delete;

private:
    QLocale FOld;
    TGermanTexts FTexts;
    bool FGerman;
};

struct TLanguageCase {
    const char* Name;
    QLocale::Language Language;
    bool German;
    const char* RemedyHint;
    const char* DeleteHint;
    const char* Question;  // followed by the address on its own line
    const char* LinkError;
};

const TLanguageCase LanguageCases[] = {
    {"English", QLocale::English, false, "Sort search results by remedy names", "Delete search result record",
     "Open this address in your web browser?", "Hyperlink not found"},
    {"German", QLocale::German, true, "Suchergebnisse nach Arzneinamen sortieren",
     "Datensatz aus den Suchergebnissen löschen", "Diese Adresse in Ihrem Webbrowser öffnen?",
     "Verweis nicht gefunden"},
};

class ResultPageTexts : public TSearchWindowFixture, public ::testing::WithParamInterface<TLanguageCase> {};

}  // namespace

TEST(LiveCountTextTest, SentenceByCountAndNumberInTheDefaultLocale)
{
    const struct {
        QLocale::Language Language;
        bool German;
        int Count;
        const char* Expected;
    } Cases[] = {
        // The C locale (no language set) writes the number as English does.
        {QLocale::C, false, 51213, "≈ 51,213 records"},
        {QLocale::English, false, 1, "≈ 1 record"},
        {QLocale::German, false, 1234, "≈ 1.234 records"},
        {QLocale::German, true, 51213, "≈ 51.213 Datensätze"},
        {QLocale::German, true, 1, "≈ 1 Datensatz"},
        {QLocale::German, true, 0, "≈ 0 Datensätze"},
    };
    for (const auto& Case : Cases) {
        const TLanguageScope Scope(QLocale(Case.Language), Case.German);
        EXPECT_EQ(TLiveCountLabel::CountText(Case.Count), QString::fromUtf8(Case.Expected))
            << QLocale::languageToCode(Case.Language).toStdString() << " " << Case.German << " " << Case.Count;
    }
}

TEST_P(ResultPageTexts, PageHintsAndLinkMessagesFollowTheCatalogue)
{
    const TLanguageCase& Case = GetParam();
    const TLanguageScope Scope(QLocale(Case.Language), Case.German);
    Start();
    Search(QStringLiteral("fear"));
    TResultPageWidget* P = Page();
    ASSERT_NE(P, nullptr);
    for (const auto& [Button, Hint] : {std::pair{P->SortRemedyButton, Case.RemedyHint},
                                       std::pair{P->DelSRButton, Case.DeleteHint}}) {
        EXPECT_EQ(Button->toolTip(), QString::fromUtf8(Hint));
        EXPECT_EQ(Button->statusTip(), QString::fromUtf8(Hint));
        EXPECT_EQ(Button->text(), QString::fromUtf8(Hint));
    }

    UI.Errors.clear();
    UI.Questions.clear();
    UI.Answers.push_back(false);
    Q_EMIT Control<TMMTextView>(*Form, "MMText")->anchorClicked(QUrl(QStringLiteral("https://example.org/acon")));
    EXPECT_EQ(UI.Questions, QStringList{QString::fromUtf8(Case.Question) + QStringLiteral("\n\rhttps://example.org/acon")});
    Q_EMIT Control<TMMTextView>(*Form, "MMText")->anchorClicked(QUrl(QStringLiteral("$x")));
    EXPECT_EQ(UI.Errors, QStringList{QString::fromUtf8(Case.LinkError)});
}

INSTANTIATE_TEST_SUITE_P(Languages, ResultPageTexts, ::testing::ValuesIn(LanguageCases),
                         [](const ::testing::TestParamInfo<TLanguageCase>& AInfo) {
                             return std::string(AInfo.param.Name);
                         });
