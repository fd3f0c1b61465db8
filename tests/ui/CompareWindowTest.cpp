// The comparison pane's views on real installations: one remedy in three books scrolling
// together by section (and on their own without headings, with the columns chosen and the
// choice kept), and the symptom table whose cell click lists and shows that cell's hits.
#include "app/LexoraEngine.h"
#include "results/SearchCommandTestSupport.h"
#include "results/SearchResultPage.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"
#include "windows/compare/RemedyComparisonView.h"
#include "windows/compare/SymptomTableView.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QScrollBar>
#include <QTableWidget>
#include <QMouseEvent>
#include <QTextBrowser>
#include <gtest/gtest.h>

namespace {

// A left click at APos of AWidget, as the window system delivers it.
void Click(QWidget& AWidget, const QPoint& APos)
{
    const QPointF Local(APos);
    const QPointF Global(AWidget.mapToGlobal(APos));
    QMouseEvent Press(QEvent::MouseButtonPress, Local, Global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&AWidget, &Press);
    QMouseEvent Release(QEvent::MouseButtonRelease, Local, Global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&AWidget, &Release);
}

// A text with the sections AKeys in order, each of ALines[i] sentences.
QByteArray SectionedText(const QStringList& AKeys, const QList<int>& ALines, const QString& AStyle)
{
    QString Html = QStringLiteral("<html><body><h1>Aconitum</h1><p>Introduction.</p>");
    for (qsizetype I = 0; I < AKeys.size(); ++I) {
        Html += AStyle == QLatin1String("h3") ? QStringLiteral("<h3>%1</h3><p>").arg(AKeys[I])
                                              : QStringLiteral("<p><b>%1.--</b> ").arg(AKeys[I]);
        for (int L = 0; L < ALines[I]; ++L)
            Html += QStringLiteral("%1 symptom number %2, worse at night.<br>").arg(AKeys[I]).arg(L);
        Html += QLatin1String("</p>");
    }
    return (Html + QStringLiteral("</body></html>")).toUtf8();
}

class TComparisonFixture : public ::testing::Test {
protected:
    void Open(bool AHeadings)
    {
        Inst.Remedies = {{1, "Aconitum napellus", "Acon."}, {2, "Belladonna", "Bell."}};
        TTestPackage& Main = Inst.AddPackage(1);
        Main.Libraries = {{1, "Hering", "Guiding Symptoms", 1, 10, 1879},
                          {2, "Boericke", "Pocket Manual", 1, 20, 1901},
                          {3, "Clarke", "Dictionary", 1, 30, 1900},
                          {4, "Allen", "Keynotes", 1, 40, 1898}};
        const QString Style = QStringLiteral("h3");
        if (AHeadings) {
            // The same sections at very different lengths; Clarke (run-in headings) lacks Head.
            Main.Fragments = {{1, 1, "", SectionedText({"Mind", "Head", "Stomach", "Modalities"}, {40, 5, 30, 5}, Style)},
                              {2, 1, "", SectionedText({"Mind", "Head", "Stomach", "Modalities"}, {3, 60, 4, 5}, Style)},
                              {3, 1, "", SectionedText({"Mind", "Stomach", "Modalities"}, {10, 50, 20}, "runin")}};
        } else {
            QString Long;
            for (int I = 0; I < 80; ++I)
                Long += QStringLiteral("<p>Plain line %1.</p>").arg(I);
            Main.Fragments = {{1, 1, "", ("<html><body>" + Long + "</body></html>").toUtf8()},
                              {2, 1, "", ("<html><body>" + Long + "</body></html>").toUtf8()}};
        }
        Main.Fragments.append({4, 2, "", "<html><body><p>Bell.</p></body></html>"});
        Inst.Write();
        Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
        Engine->OpenInstallation();
        View = std::make_unique<TRemedyComparisonView>(*Engine);
        View->resize(1200, 500);
        View->ShowRemedy(1, {"night"});
        View->show();
        QApplication::processEvents();
    }

    QScrollBar& Bar(int AColumn) { return *View->ShownColumn(AColumn).verticalScrollBar(); }

    TTestInstallation Inst;
    TScriptedUI UI;
    std::unique_ptr<TLexoraEngine> Engine;
    std::unique_ptr<TRemedyComparisonView> View;
};

TEST_F(TComparisonFixture, ThreeBooksScrollTogetherBySection)
{
    Open(true);
    // Four enabled books in library order; Allen has no Aconitum: greyed.
    ASSERT_EQ(View->ShownColumnCount(), 4);
    EXPECT_TRUE(View->ShownHeader(0).text().contains(QStringLiteral("Guiding Symptoms")));
    EXPECT_TRUE(View->ShownHeader(0).text().contains(QStringLiteral("1879")));
    EXPECT_FALSE(View->ShownColumn(3).isEnabled());
    EXPECT_TRUE(View->Note().text().contains(QStringLiteral("together")));
    // The search's word is marked in every text column.
    for (int C = 0; C < 3; ++C)
        EXPECT_GT(View->ShownColumn(C).extraSelections().size(), 0) << C;

    // Scrolling column 0 into each section brings the others to the same section.
    for (const char* Key : {"Head", "Stomach", "Mind"}) {
        // Step down column 0 until its top section is Key.
        Bar(0).setValue(0);
        while (View->SectionAtTop(0) != QLatin1String(Key) && Bar(0).value() < Bar(0).maximum())
            Bar(0).setValue(Bar(0).value() + 5);
        ASSERT_EQ(View->SectionAtTop(0), QLatin1String(Key));
        QApplication::processEvents();
        EXPECT_EQ(View->SectionAtTop(1), QLatin1String(Key)) << Key;
        // Clarke has no Head: it shows the next section the first column has, Stomach.
        EXPECT_EQ(View->SectionAtTop(2), QLatin1String(QByteArrayView(Key) == "Head" ? "Stomach" : Key)) << Key;
    }
    // Scrolling another column leads too.
    while (View->SectionAtTop(1) != QLatin1String("Stomach") && Bar(1).value() < Bar(1).maximum())
        Bar(1).setValue(Bar(1).value() + 5);
    EXPECT_EQ(View->SectionAtTop(0), QStringLiteral("Stomach"));
}

TEST_F(TComparisonFixture, TextsWithoutHeadingsScrollOnTheirOwn)
{
    Open(false);
    EXPECT_TRUE(View->Note().text().contains(QStringLiteral("no section headings")));
    Bar(0).setValue(Bar(0).maximum() / 2);
    QApplication::processEvents();
    EXPECT_GT(Bar(0).value(), 0);
    EXPECT_EQ(Bar(1).value(), 0);
}

TEST_F(TComparisonFixture, ChosenColumnsAreKeptAndTwoStay)
{
    Open(true);
    QList<QAction*> Books = View->BooksMenu().actions();
    ASSERT_EQ(Books.size(), 4);
    Books[3]->setChecked(false);
    Books[1]->setChecked(false);
    EXPECT_EQ(View->ShownColumnCount(), 2);
    // The last two cannot be taken away.
    Books[0]->setChecked(false);
    EXPECT_TRUE(Books[0]->isChecked());
    EXPECT_EQ(View->ShownColumnCount(), 2);

    // A new view (another session) shows the same choice.
    TRemedyComparisonView Again(*Engine);
    Again.ShowRemedy(1, {});
    EXPECT_EQ(Again.ShownColumnCount(), 2);
    EXPECT_TRUE(Again.ShownHeader(1).text().contains(QStringLiteral("Dictionary")));
}

TEST(SymptomTableWindow, CellClickShowsThatCellsHits)
{
    TSearchInstallation Fixture;
    // Texts that tell the hits apart.
    for (TTestFragment& Fragment : Fixture.Inst.Packages[0].Fragments)
        Fragment.Text = QStringLiteral("<html><body><p>Text %1 of library %2; fear.</p></body></html>")
                            .arg(Fragment.FragId)
                            .arg(Fragment.LibId)
                            .toUtf8();
    Fixture.Open();
    TSearchSettings Settings;
    Settings.CaseMode = CaseModeNone;
    Settings.SynonymTriggerLevels = 0;
    TSearchRun Fear = Fixture.Search(QStringLiteral("fear"), Settings);
    TSearchRun Headache = Fixture.Search(QStringLiteral("headache"), Settings);
    ASSERT_TRUE(Fear.Page && Headache.Page);
    TSymptomTableView View(*Fixture.Engine, {Fear.Page.get(), Headache.Page.get()});
    View.resize(900, 600);
    View.show();
    QApplication::processEvents();
    // Pages closed after the table was made: its hits were copied.
    Fear.Page.reset();
    Headache.Page.reset();

    QTableWidget& Grid = View.Grid();
    ASSERT_EQ(Grid.rowCount(), 2);
    ASSERT_EQ(Grid.columnCount(), 2);
    EXPECT_EQ(Grid.horizontalHeaderItem(0)->text(), QStringLiteral("Acon."));
    EXPECT_EQ(Grid.item(0, 0)->text(), QStringLiteral("2"));
    EXPECT_EQ(Grid.item(0, 1)->text(), QString());

    // Acon. on "fear": Boericke and Hering (library order), the first shown.
    Click(*Grid.viewport(), Grid.visualItemRect(Grid.item(0, 0)).center());
    ASSERT_EQ(View.Hits().count(), 2);
    EXPECT_TRUE(View.Hits().item(0)->text().contains(QStringLiteral("Boericke")));
    EXPECT_TRUE(View.Hits().item(1)->text().contains(QStringLiteral("Hering")));
    EXPECT_TRUE(View.HitText().toPlainText().contains(QStringLiteral("Text 1 of library 2")));
    EXPECT_GT(View.HitText().extraSelections().size(), 0);
    View.Hits().setCurrentRow(1);
    EXPECT_TRUE(View.HitText().toPlainText().contains(QStringLiteral("Text 1 of library 1")));

    // Bell. on "headache": Hering only.
    Click(*Grid.viewport(), Grid.visualItemRect(Grid.item(1, 1)).center());
    ASSERT_EQ(View.Hits().count(), 1);
    EXPECT_TRUE(View.HitText().toPlainText().contains(QStringLiteral("Text 2 of library 1")));
    // An empty cell: no hits, says so.
    Click(*Grid.viewport(), Grid.visualItemRect(Grid.item(0, 1)).center());
    EXPECT_EQ(View.Hits().count(), 0);
    EXPECT_TRUE(View.HitText().toPlainText().contains(QStringLiteral("no hit")));
}

}  // namespace
