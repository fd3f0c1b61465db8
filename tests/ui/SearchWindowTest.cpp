// Searching from the main window as a user does: typing into the search box and pressing
// Enter or the search button, the page that appears with its first hit, the history, the
// suggestion balloon, the page limit, the Search and Synonyms menus that mirror the
// buttons, Ctrl+K and the diacritics button.
#include "SearchWindowFixture.h"

#include "text/WordIndex.h"

#include <QMenu>
#include <QTest>
#include <QRegularExpression>

namespace {

class SearchWindow : public TSearchWindowFixture {};

const QStringList FearByRemedy = {
    "Aconitum napellus (3)",
    "  Boericke: Materia Medica",
    "  Clarke: Dictionary/Notes: Vol. 1",
    "  Hering: Guiding Symptoms",
    "Non-remedy text (1)",
    "  Hering: Guiding Symptoms - Preface",
    "Arnica montana (1)",
    "  Hering: Guiding Symptoms",
    "Calcarea carbonica (1)",
    "  Clarke: Dictionary/Notes: Vol. 1",
};

}  // namespace

TEST_F(SearchWindow, EnterCreatesAPageThatShowsItsFirstHit)
{
    Start();
    Search(QStringLiteral("  fear "));

    // The box text is cleaned and cased in place; the page is at index 1 and active.
    EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->currentText(), "Fear");
    EXPECT_EQ(TabCaptions(), (QStringList{"Materia medica", "Fear (S12)"}));
    ASSERT_EQ(Pager()->currentIndex(), 1);
    TResultPageWidget* P = Page();
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(TreeLines(P), FearByRemedy);
    EXPECT_EQ(Form->ResultPages().Pages().ActivePage(), &P->Record());

    // The first hit is focused, selected and shown with its matches highlighted.
    EXPECT_EQ(Focused(P), "Aconitum napellus / Boericke: Materia Medica");
    EXPECT_TRUE(P->SRTree->isExpanded(P->SRTree->model()->index(0, 0)));
    EXPECT_TRUE(ShownText().contains("Search results for \"Fear (S12)\""));
    EXPECT_TRUE(ShownText().contains("Sudden fear."));
    EXPECT_EQ(Highlighted(), QStringList{"fear"});
    EXPECT_EQ(Header(), "Aconitum napellus - Boericke: Materia Medica");
    EXPECT_TRUE(P->SRTree->hasFocus());

    // Status bar and history.
    EXPECT_EQ(P->StatusRecords->text(), " 6 records");
    EXPECT_TRUE(QRegularExpression("^ \\d+[.,]\\d\\d sec\\.$").match(P->StatusTime->text()).hasMatch())
        << P->StatusTime->text().toStdString();
    EXPECT_EQ(HistoryItems(), QStringList{"Fear"});
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();

    // The search button runs the same search: a second page in front, one history entry.
    Control<QAction>(*Form, "SearchMMButton")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(TabCaptions(), (QStringList{"Materia medica", "Fear (S12)", "Fear (S12)"}));
    EXPECT_NE(Page(1), P);
    EXPECT_EQ(Page(2), P);
    EXPECT_EQ(HistoryItems(), QStringList{"Fear"});

    // A search that finds nothing makes a page of 0 records and leaves the history alone.
    Search(QStringLiteral("anxiety"));
    Search(QStringLiteral("courage night"));
    EXPECT_EQ(Page()->StatusRecords->text(), " 0 records");
    EXPECT_EQ(HistoryItems(), (QStringList{"Anxiety", "Fear"}));
    EXPECT_TRUE(TreeLines(Page()).isEmpty());
    // The history survives the window.
    Close();
    TSQLiteDatabase Db;
    Db.Open(Install.Inst.FilePath(QStringLiteral("config.db3")));
    TSQLiteQuery Query(Db, QStringLiteral("SELECT ValueStr FROM SearchHistory ORDER BY SID"));
    QStringList Stored;
    while (Query.Next())
        Stored << Query.AsText(0);
    EXPECT_EQ(Stored, (QStringList{"Anxiety", "Fear"}));
}

TEST_F(SearchWindow, BadQueries)
{
    Start();
    struct TCase {
        const char* Query;
        const char* Caption;  // nullptr: no page
        const char* Records;
    };
    const TCase Cases[] = {
        {"?, . ;", nullptr, nullptr},  // only punctuation: cleans to nothing
        {"+", "+ (S12)", " 0 records"},  // operators only
        {"/3", "/3 (S12)", " 0 records"},
    };
    int Pages = 1;
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Query);
        Search(QString::fromUtf8(Case.Query));
        if (!Case.Caption) {
            EXPECT_EQ(Pager()->count(), Pages);
            continue;
        }
        ASSERT_EQ(Pager()->count(), ++Pages);
        EXPECT_EQ(Pager()->tabText(1), QString::fromUtf8(Case.Caption));
        EXPECT_EQ(Page()->StatusRecords->text(), QString::fromUtf8(Case.Records));
        EXPECT_FALSE(Form->SearchControls().Balloon()->isVisible());
    }
    EXPECT_TRUE(HistoryItems().isEmpty());
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

// A word that matches nothing gets the balloon at the search box; with AutoSuggest on the
// box text is corrected and searched.
TEST_F(SearchWindow, UnknownWordGetsTheBalloon)
{
    struct TCase {
        const char* AutoSuggest;
        const char* Title;
        const char* Caption;
        const char* Records;
        const char* Box;
    };
    const TCase Cases[] = {{"FALSE", "Did you mean...", "Feer (S12)", " 0 records", "Feer"},
                           {"TRUE", "Replaced words", "Fear (S12)", " 6 records", "Fear"}};
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.AutoSuggest);
        TSearchWindowFixture::SetOption("AutoSuggest", QString::fromUtf8(Case.AutoSuggest));
        if (!Form)
            Start();
        else {
            // The option is read at the first show; a new window reads the stored value.
            Close();
            StoreOption("AutoSuggest", QString::fromUtf8(Case.AutoSuggest));
            Engine = std::make_unique<TLexoraEngine>(AppPath(), UI);
            Form = std::make_unique<TMMBrowserForm>(*Engine);
            Form->show();
            QCoreApplication::processEvents();
        }
        Search(QStringLiteral("feer"));
        TSearchBalloon* Balloon = Form->SearchControls().Balloon();
        EXPECT_TRUE(Balloon->isVisible());
        EXPECT_EQ(Balloon->Title(), QString::fromUtf8(Case.Title));
        // The suggestion line is a link.
        EXPECT_EQ(Balloon->Text(),
                  " <FONT COLOR=red><b>Feer</b></FONT> <br><a href=\"lexora-suggestion\"> <b>Fear</b> </a>");
        EXPECT_EQ(Balloon->Suggestion(), QStringLiteral("Fear"));
        EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->currentText(), QString::fromUtf8(Case.Box));
        EXPECT_EQ(Pager()->tabText(1), QString::fromUtf8(Case.Caption));
        EXPECT_EQ(Page()->StatusRecords->text(), QString::fromUtf8(Case.Records));
        // A click closes the balloon.
        QMouseEvent Click(QEvent::MouseButtonPress, QPointF(2, 2), QPointF(2, 2), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(Balloon, &Click);
        EXPECT_FALSE(Balloon->isVisible());
    }
}

// A click on the suggestion in the balloon searches the suggested query.
TEST_F(SearchWindow, ClickingTheBalloonSuggestionSearchesIt)
{
    TSearchWindowFixture::SetOption("AutoSuggest", QStringLiteral("FALSE"));
    Start();
    Search(QStringLiteral("feer"));
    TSearchBalloon* Balloon = Form->SearchControls().Balloon();
    ASSERT_TRUE(Balloon->isVisible());
    ASSERT_EQ(Pager()->tabText(1), QStringLiteral("Feer (S12)"));
    // The suggestion line is the label's second line; the link starts at its left edge.
    auto* Text = Balloon->findChildren<QLabel*>().last();
    const QPoint OnLink(Text->fontMetrics().horizontalAdvance(QStringLiteral(" Fe")), Text->height() * 3 / 4);
    QTest::mouseClick(Text, Qt::LeftButton, {}, OnLink);
    QCoreApplication::processEvents();
    EXPECT_FALSE(Balloon->isVisible());
    EXPECT_EQ(Pager()->tabText(1), QStringLiteral("Fear (S12)"));
    EXPECT_EQ(Page()->StatusRecords->text(), QStringLiteral(" 6 records"));
    EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->currentText(), QStringLiteral("Fear"));
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

TEST_F(SearchWindow, PageLimitClosesTheOldestPage)
{
    SetOption("MaxSRTabSheetCount", "3");
    Start();
    for (const char* Word : {"fear", "death", "anxiety"})
        Search(QString::fromUtf8(Word));
    TResultPageWidget* Oldest = Page(3);
    ASSERT_NE(Oldest, nullptr);
    QPointer<TResultPageWidget> Watch(Oldest);
    Search(QStringLiteral("night"));
    EXPECT_EQ(TabCaptions(), (QStringList{"Materia medica", "Night (S12)", "Anxiety (S12)", "Death (S12)"}));
    EXPECT_TRUE(Watch.isNull());
    EXPECT_EQ(Form->ResultPages().Pages().Count(), 3);
    EXPECT_EQ(Pager()->currentIndex(), 1);
}

TEST_F(SearchWindow, MenusMirrorTheButtons)
{
    Start();
    QMenu* SearchMenu = Control<QMenu>(*Form, "SearchSettingsMenuItem");
    const auto Open = [&](QMenu* AMenu) { Q_EMIT AMenu->aboutToShow(); };
    struct TMirror {
        QAction* Item;
        QAction* Button;
    };
    const TMirror Mirrors[] = {
        {Control<QAction>(*Form, "UseDiacriticsMenuItem"), Control<QAction>(*Form, "DCButton")},
        {Control<QAction>(*Form, "FirstUpperCaseMenuItem"), Control<QAction>(*Form, "FirstUpperCaseButton")},
        {Control<QAction>(*Form, "AllUpperCaseMenuItem"), Control<QAction>(*Form, "AllUpperCaseButton")},
        {Control<QAction>(*Form, "SearchSentencesMenuItem"), Control<QAction>(*Form, "MatchSentencesButton")},
        {Control<QAction>(*Form, "SearchParaMenuItem"), Control<QAction>(*Form, "SearchParaButton")},
        {Control<QAction>(*Form, "SearchRemedyMenuItem"), Control<QAction>(*Form, "SearchRemedyButton")},
        {Control<QAction>(*Form, "ShowHeaderMenuItem"), Control<QAction>(*Form, "DispHeadingButton")},
        {Control<QAction>(*Form, "SortByRemedyMenuItem"), Control<QAction>(*Form, "SortSRByRemediesButton")},
        {Control<QAction>(*Form, "SorByAuthorMenuItem"), Control<QAction>(*Form, "SortSRByAuthorssButton")},
        {Control<QAction>(*Form, "SortAlphaMenuItem"), Control<QAction>(*Form, "SortSRAlphaButton")},
        {Control<QAction>(*Form, "SortCountMenuItem"), Control<QAction>(*Form, "SortSRByCountButton")},
    };
    // Opening the menu sets each check mark from its button, whatever the mark was.
    for (const TMirror& Mirror : Mirrors)
        Mirror.Item->setChecked(!Mirror.Button->isChecked());
    Open(SearchMenu);
    for (const TMirror& Mirror : Mirrors)
        EXPECT_EQ(Mirror.Item->isChecked(), Mirror.Button->isChecked()) << Mirror.Item->objectName().toStdString();

    // A click toggles the button under its group rule.
    Control<QAction>(*Form, "SearchParaMenuItem")->trigger();
    EXPECT_TRUE(Control<QAction>(*Form, "SearchParaButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "MatchSentencesButton")->isChecked());
    Control<QAction>(*Form, "SearchParaMenuItem")->trigger();  // exactly one of S, P, R: stays down
    EXPECT_TRUE(Control<QAction>(*Form, "SearchParaButton")->isChecked());
    Control<QAction>(*Form, "AllUpperCaseMenuItem")->trigger();
    EXPECT_TRUE(Control<QAction>(*Form, "AllUpperCaseButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "FirstUpperCaseButton")->isChecked());
    Control<QAction>(*Form, "AllUpperCaseMenuItem")->trigger();  // at most one of TT, Tt: both up
    EXPECT_FALSE(Control<QAction>(*Form, "AllUpperCaseButton")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "FirstUpperCaseButton")->isChecked());
    Control<QAction>(*Form, "SorByAuthorMenuItem")->trigger();
    EXPECT_FALSE(Control<QAction>(*Form, "SortSRByRemediesButton")->isChecked());
    Control<QAction>(*Form, "ShowHeaderMenuItem")->trigger();
    EXPECT_FALSE(Control<QAction>(*Form, "DispHeadingButton")->isChecked());
    Open(SearchMenu);
    EXPECT_TRUE(Control<QAction>(*Form, "SearchParaMenuItem")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "SearchSentencesMenuItem")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "FirstUpperCaseMenuItem")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "SorByAuthorMenuItem")->isChecked());

    // Synonym levels: S1 and S2 down at start; the level items toggle S2 and S4.
    Open(Control<QMenu>(*Form, "SynonymsMenuItem"));
    EXPECT_TRUE(Control<QAction>(*Form, "Level1SynonymMenuItem")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "Level4SynonymMenuItem")->isChecked());
    Control<QAction>(*Form, "Level4SynonymMenuItem")->trigger();
    Control<QAction>(*Form, "Level2SynonymMenuItem")->trigger();
    EXPECT_TRUE(Control<QAction>(*Form, "UseSynonyms4Button")->isChecked());
    EXPECT_FALSE(Control<QAction>(*Form, "UseSynonyms2Button")->isChecked());
    Control<QAction>(*Form, "UseSynonyms3Button")->trigger();
    Open(Control<QMenu>(*Form, "SynonymsMenuItem"));
    EXPECT_TRUE(Control<QAction>(*Form, "Level3SynonymMenuItem")->isChecked());

    // The search reads the buttons: no case mode, paragraphs, levels 1, 3 and 4, by title.
    Search(QStringLiteral("fear"));
    EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->currentText(), "fear");
    EXPECT_EQ(Pager()->tabText(1), "fear (S134)");
    const TSearchSettings& Data = Page()->Record().Settings;
    EXPECT_EQ(Data.SearchMatchType, SearchInParagraphs);
    EXPECT_EQ(Data.SynonymTriggerLevels, 13);
    EXPECT_FALSE(Data.SortByRemedy);
    EXPECT_FALSE(Data.DisplayHeadings);
    EXPECT_TRUE(Page()->SortAuthorButton->isChecked());
    EXPECT_EQ(TreeLines(Page()).first(), "Hering: Guiding Symptoms (3)");
}

TEST_F(SearchWindow, CtrlKPutsTheFocusInTheSearchBox)
{
    Start();
    Search(QStringLiteral("fear"));
    ASSERT_TRUE(Page()->SRTree->hasFocus());
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+K")));
    EXPECT_TRUE(Control<QComboBox>(*Form, "MMSearchEdit")->lineEdit()->hasFocus());
    EXPECT_EQ(Control<QComboBox>(*Form, "MMSearchEdit")->lineEdit()->selectedText(), "Fear");
    EXPECT_TRUE(Control<QComboBox>(*Form, "MMSearchEdit")->toolTip().contains("Ctrl+K"));
}

TEST_F(SearchWindow, DiacriticsButtonSwitchesTheWordList)
{
    Start();
    TWordIndex& Words = Engine->WordIndex();
    // Up: without diacritics, "mude" finds the text written "müde".
    ASSERT_FALSE(Control<QAction>(*Form, "DCButton")->isChecked());
    Search(QStringLiteral("mude"));
    EXPECT_EQ(Page()->StatusRecords->text(), " 1 records");
    EXPECT_EQ(TreeLines(Page()), (QStringList{"Belladonna (1)", "  Boericke: Materia Medica"}));
    EXPECT_EQ(Words.GlobalWordList, &Words.GlobalWordListNODC);

    Control<QAction>(*Form, "DCButton")->trigger();
    EXPECT_EQ(Words.GlobalWordList, &Words.GlobalWordListDC);
    Search(QStringLiteral("mude"));
    EXPECT_EQ(Page()->StatusRecords->text(), " 0 records");
    Search(QStringLiteral("müde"));
    EXPECT_EQ(Page()->StatusRecords->text(), " 1 records");
    Control<QAction>(*Form, "UseDiacriticsMenuItem")->trigger();  // the menu mirror runs the button's handler
    EXPECT_FALSE(Control<QAction>(*Form, "DCButton")->isChecked());
    EXPECT_EQ(Words.GlobalWordList, &Words.GlobalWordListNODC);
}

TEST_F(SearchWindow, WholeTextPageHasNoViewSwitchAndShowsTheWholeText)
{
    Start();
    Control<QAction>(*Form, "SearchRemedyButton")->trigger();
    Search(QStringLiteral("anxiety"));
    TResultPageWidget* P = Page();
    ASSERT_NE(P, nullptr);
    EXPECT_EQ(P->SwitchViewButton, nullptr);
    EXPECT_EQ(P->Record().FullView, 1);
    EXPECT_EQ(Focused(P), "Aconitum napellus / Hering: Guiding Symptoms");
    EXPECT_TRUE(ShownText().contains("Restless."));  // not a matched unit: the whole text is shown
    EXPECT_EQ(Highlighted(), QStringList{"Anxiety"});
}

TEST_F(SearchWindow, ClearSearchHistoryEmptiesTheBox)
{
    Start();
    Search(QStringLiteral("fear"));
    Search(QStringLiteral("anxiety"));
    ASSERT_EQ(HistoryItems().size(), 2);
    PressShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+H")));
    EXPECT_TRUE(HistoryItems().isEmpty());
    EXPECT_TRUE(Control<QComboBox>(*Form, "MMSearchEdit")->currentText().isEmpty());
}
