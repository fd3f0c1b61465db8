// The texts the window shows from the result pages and the comparison views are looked up
// through the installed translator, each under the context the translation files give it;
// with no translator (as the command line runs) they are the English texts.
#include "results/MatchView.h"
#include "results/ResultDisplay.h"
#include "results/ResultFile.h"
#include "results/ResultPageList.h"
#include "results/ResultTestSupport.h"
#include "windows/compare/RemedyPairView.h"
#include "windows/compare/SymptomTableView.h"

#include <QCoreApplication>
#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// Answers every lookup with "<context>|<source>", so that a test sees which context a shown
// text was looked up under.
class TMarkingTranslator : public QTranslator {
public:
    QString translate(const char* AContext, const char* ASource, const char*, int) const override
    {
        return QString::fromUtf8(AContext) + QLatin1Char('|') + QString::fromUtf8(ASource);
    }
    bool isEmpty() const override { return false; }
};

// The file dialogs' captions as well as their filters.
class TCaptionUI : public TScriptedUI {
public:
    QStringList Captions;
    QString ChooseOpenFile(const QString& ACaption, const QString& AFilter) override
    {
        Captions << ACaption;
        return TScriptedUI::ChooseOpenFile(ACaption, AFilter);
    }
    QString ChooseSaveFile(const QString& ACaption, const QString& AFilter) override
    {
        Captions << ACaption;
        return TScriptedUI::ChooseSaveFile(ACaption, AFilter);
    }
};

// The parameter: whether a translator is installed.
class TranslatedTextsTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        Fixture.Open();
        if (GetParam()) {
            ASSERT_TRUE(QCoreApplication::installTranslator(&Marker));
        }
    }
    void TearDown() override { QCoreApplication::removeTranslator(&Marker); }

    // AText as the window shows it: looked up under AContext, or English without a translator.
    QString Shown(const char* AContext, const QString& AText) const
    {
        return GetParam() ? QString::fromUtf8(AContext) + QLatin1Char('|') + AText : AText;
    }
    // The engine's parts with the caption-keeping user interface.
    TSearchParts Parts()
    {
        const TSearchParts P = Fixture.Engine->SearchParts();
        return TSearchParts{P.AppPath,   Dialogs,     P.Config,    P.Packages,
                            P.WordIndex, P.Synonyms, P.TextLists, P.IndexImages};
    }
    static QStringList GroupCaptions(const TAdvMMSRData& APage)
    {
        QStringList Captions;
        for (const auto& Group : APage.SRTree->Root()->Children)
            Captions << Group->Data.Caption;
        return Captions;
    }

    TMarkingTranslator Marker;
    TResultInstallation Fixture;
    TCaptionUI Dialogs;
};

TEST_P(TranslatedTextsTest, ResultPageTexts)
{
    auto Page = Fixture.Search(QStringLiteral("Fear"));
    const QString Records = QRegularExpression::escape(Shown("TAdvMMSRData", QString()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1 \\d+ records$").arg(Records)).match(Page->StatusRecords).hasMatch())
        << Page->StatusRecords.toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^%1 \\d+\\D\\d\\d sec\\.$").arg(Records)).match(Page->StatusTime).hasMatch())
        << Page->StatusTime.toStdString();
    EXPECT_TRUE(GroupCaptions(*Page).contains(Shown("TSearchResultTree", QStringLiteral("Non-remedy text"))))
        << GroupCaptions(*Page).join(QLatin1Char(',')).toStdString();

    TMMTreeNode* Hit = TResultInstallation::FindHit(*Page, 1, 1, 1);
    ASSERT_NE(Hit, nullptr);
    const QString Html = ShowSearchResult(Fixture.Engine->SearchParts(), *Page, *Hit);
    for (const QString& Part : {Shown("MatchView", QStringLiteral("Search results for \"%1\"")).arg(Page->SearchStr),
                                Shown("MatchView", QStringLiteral("(sentence matching)"))})
        EXPECT_TRUE(Html.contains(Part)) << Part.toStdString();

    // A unit the text does not mark is told through the user-interface port.
    Hit->Data.Owned = std::make_unique<TIntList>();
    Hit->Data.Owned->Add(42);
    BuildMatchView(MatchViewEnvironment(Parts()), *Page,
                   QStringLiteral("<html><body><p><!--^p1--><!--^s3-->Fear.</p></body></html>"), false, Hit->Data);
    EXPECT_EQ(Dialogs.Infos, QStringList{Shown("MatchView", QStringLiteral("Error locating matching ID:  42"))});
}

TEST_P(TranslatedTextsTest, ResultFileDialogsAndMissingTitles)
{
    TSearchResultPages Pages;
    TAdvMMSRData& Page = Pages.AddPage(Fixture.Search(QStringLiteral("Fear")), 10);
    EXPECT_FALSE(SaveSearchResults(Parts(), Pages, nullptr));
    EXPECT_FALSE(SaveSearchResults(Parts(), Pages, &Page));
    EXPECT_FALSE(OpenSearchResults(Parts(), Pages));
    EXPECT_EQ(Dialogs.Captions, (QStringList{Shown("ResultFile", QStringLiteral("Save MM search results")),
                                             Shown("ResultFile", QStringLiteral("Save current MM search result")),
                                             Shown("ResultFile", QStringLiteral("Open MM search results"))}));
    const QString Filter = Shown("ResultFile", QStringLiteral("MM search results (*.mms)"));
    EXPECT_EQ(Dialogs.SaveFilters, (QStringList{Filter, Filter}));
    EXPECT_EQ(Dialogs.OpenFilters, QStringList{Filter});

    // The captions are not in the file: a library the packages lack is named as the window's
    // language says when the file is opened.
    const QString Path = Fixture.Inst.FilePath(QStringLiteral("missing.mms"));
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    File.write("<mmsearchresults><mmstab searchstr=\"b\" triggerlevels=\"0\" sortbyremedy=\"false\">"
               "<it lid=\"7\"><ib fid=\"9999\" lid=\"7\" isf=\"1\"/></it></mmstab></mmsearchresults>");
    File.close();
    TSearchResultPages Loaded;
    ASSERT_EQ(LoadSearchResults(Parts(), Loaded, Path), 1);
    EXPECT_EQ(GroupCaptions(*Loaded.Page(0)),
              QStringList{Shown("TSearchResultTree", QStringLiteral("Library title not present in current MM pack"))});
}

TEST_P(TranslatedTextsTest, ComparisonViewTexts)
{
    // Arnica's text has no heading: all of it is the row before the first section.
    TRemedyPairView Pair(*Fixture.Engine, 1, {});
    EXPECT_TRUE(Pair.Result().toPlainText().contains(Shown("TRemedyPairView", QStringLiteral("Introduction"))))
        << Pair.Result().toPlainText().toStdString();

    auto Page = Fixture.Search(QStringLiteral("Fear"));
    TSymptomTableView Table(*Fixture.Engine, {Page.get()});
    ASSERT_FALSE(Table.Table().Remedies.isEmpty());
    const TSymptomRemedy& First = Table.Table().Remedies.first();
    EXPECT_EQ(Table.Grid().horizontalHeaderItem(0)->toolTip(),
              Shown("TSymptomTableView", QStringLiteral("%1: %2 of %3 symptoms, %4 hits"))
                  .arg(First.Name)
                  .arg(First.Covered)
                  .arg(1)
                  .arg(First.Sum));
    Table.ExportCsv();
    Table.ExportHtml();
    EXPECT_EQ(Fixture.UI.SaveFilters, (QStringList{Shown("TSymptomTableView", QStringLiteral("CSV files (*.csv)")),
                                                   Shown("TSymptomTableView", QStringLiteral("HTML files (*.html)"))}));
}

INSTANTIATE_TEST_SUITE_P(, TranslatedTextsTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& AInfo) {
                             return AInfo.param ? "Translated" : "English";
                         });

}  // namespace
