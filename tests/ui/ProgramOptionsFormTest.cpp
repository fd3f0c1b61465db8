// The program options dialog from File > "Program settings...": what it shows, the limits
// of its number boxes, the fixed-width filter, the language list, room for longer texts,
// and what OK and Cancel do to the window.
#include "MMTreeWindowFixture.h"
#include "ModalDialogDriver.h"

#include "windows/options/FontNameCombo.h"
#include "windows/textviews/MMTextView.h"
#include "windows/options/ProgramOptionsForm.h"
#include "windows/options/UpDownControl.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTextDocument>
#include <QTranslator>

namespace {

// Opens the options dialog through the window's own menu action and plays a user's steps in it,
// then compares three places: the live options record, the window's widgets and the stored
// options. Stored values are set before Start, edits are made inside the dialog script, and what
// was saved is read after Close. The font tests work with whatever families the machine has, so
// they check first that there are enough suitable ones.
class ProgramOptionsWindow : public TMMTreeWindowFixture {
protected:
    void Options(const std::function<void(TProgramOptionsForm&)>& AUser)
    {
        // The opening step and the user's steps are handed over together, because the dialog is
        // modal and the script has to run while it is open. A script must end the dialog itself,
        // with OK, Cancel or Escape.
        DriveModal<TProgramOptionsForm>([this] { Control<QAction>(*Form, "ProgramOptionsMenuItem")->trigger(); }, AUser);
    }
    // This is a reference into the live configuration. A before-and-after comparison needs a copy,
    // or both sides would be the same object.
    TMMProgramOptionsItem& Record() { return Engine->Config().GlobalProgramOptionsItem; }
};

// Two installed families other than AExcept (the fonts of the machine running the test).
QStringList OtherFamilies(const QString& AExcept = QString())
{
    // The result holds fewer than two names on a machine with few fonts, so the caller has to
    // check the size before indexing. The loop runs on after the second match but adds nothing
    // more.
    QStringList Result;
    for (const QString& Family : QFontDatabase::families())
        if (Family != AExcept && !QFontDatabase::isPrivateFamily(Family) && Result.size() < 2)
            Result << Family;
    return Result;
}

void Choose(TFontNameCombo* ACombo, const QString& AFamily)
{
    // The search goes by item data, not by the visible text, which can carry a "(not installed)"
    // mark. A failed assertion leaves this helper only; the calling script continues with the old
    // choice.
    const int Index = ACombo->findData(AFamily);
    ASSERT_GE(Index, 0) << AFamily.toStdString();
    ACombo->setCurrentIndex(Index);
}

// Stands in for a language whose texts run long: every text of the dialog comes back three
// times as long.
class TLongTextTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* AContext, const char* ASource, const char* ADisambiguation, int AN) const override
    {
        Q_UNUSED(ADisambiguation);
        Q_UNUSED(AN);
        if (qstrcmp(AContext, "TProgramOptionsForm") != 0)
            return {};
        const QString Source = QString::fromUtf8(ASource);
        return Source + Source.trimmed() + Source.trimmed();
    }
};

}  // namespace

TEST(ProgramOptionsLanguage, TheListSelectsTheStoredLanguageAndWritesTheChoiceBack)
{
    TProgramOptionsForm Dialog;
    QComboBox* Combo = Dialog.findChild<QComboBox*>(QStringLiteral("LanguageCombo"));
    ASSERT_EQ(Combo, Dialog.LanguageCombo);
    const QStringList Names = {"System", "English", "Deutsch", "Fran\u00e7ais"};
    const QStringList Codes = {"", "en", "de", "fr"};
    ASSERT_EQ(Combo->count(), Names.size());
    for (int I = 0; I < Combo->count(); ++I) {
        EXPECT_EQ(Combo->itemText(I), Names[I]);
        EXPECT_EQ(Combo->itemData(I).toString(), Codes[I]);
    }
    EXPECT_EQ(Dialog.LanguageLabel->text(), "Language:");
    EXPECT_EQ(Dialog.LanguageLabel->buddy(), Combo);
    EXPECT_EQ(Dialog.LanguageNoteLabel->text(), "The language changes at the next start.");

    const struct {
        const char* Stored;
        int Selected;
        const char* Written;
    } Cases[] = {{"", 0, ""}, {"de", 2, "de"}, {"fr", 3, "fr"}, {"en", 1, "en"}, {"xx", 0, ""}};
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Stored);
        TMMProgramOptionsItem Item;
        Item.InterfaceLanguage = QString::fromLatin1(Case.Stored);
        // Start from another entry: the stored value must choose, not the previous state.
        Combo->setCurrentIndex(Case.Selected == 3 ? 2 : 3);
        Dialog.SetOptionsItem(Item);
        EXPECT_EQ(Combo->currentIndex(), Case.Selected);
        TMMProgramOptionsItem Back = Item;
        Back.InterfaceLanguage = QStringLiteral("unchanged");
        Dialog.GetOptionsItem(Back);
        EXPECT_EQ(Back.InterfaceLanguage, QString::fromLatin1(Case.Written));
    }
    // A choice made in the list is what is written.
    Combo->setCurrentIndex(2);
    TMMProgramOptionsItem Chosen;
    Dialog.GetOptionsItem(Chosen);
    EXPECT_EQ(Chosen.InterfaceLanguage, "de");
}

TEST(ProgramOptionsLanguage, LongerTextsGrowTheDialogAndNothingIsCutOff)
{
    TLongTextTranslator Long;
    ASSERT_TRUE(QCoreApplication::installTranslator(&Long));
    TProgramOptionsForm Dialog;
    QCoreApplication::removeTranslator(&Long);
    ASSERT_TRUE(Dialog.LanguageNoteLabel->text().startsWith("The language changes at the next start.The language"));
    TProgramOptionsForm English;
    English.show();
    Dialog.show();
    QCoreApplication::processEvents();
    EXPECT_GT(Dialog.width(), English.width());
    for (QWidget* Widget : Dialog.findChildren<QWidget*>()) {
        if (!Widget->isVisible() || !(qobject_cast<QLabel*>(Widget) || qobject_cast<QAbstractButton*>(Widget) ||
                                      qobject_cast<QGroupBox*>(Widget) || qobject_cast<QComboBox*>(Widget)))
            continue;
        const QSize Needed = Widget->minimumSizeHint().expandedTo(Widget->sizeHint());
        EXPECT_GE(Widget->width(),
                  qobject_cast<QComboBox*>(Widget) ? Widget->minimumSizeHint().width() : Needed.width())
            << Widget->objectName().toStdString();
        EXPECT_GE(Widget->height(), Widget->minimumSizeHint().height()) << Widget->objectName().toStdString();
        // Inside the dialog, not beyond its edge.
        const QRect InDialog(Widget->mapTo(&Dialog, QPoint(0, 0)), Widget->size());
        EXPECT_TRUE(Dialog.rect().contains(InDialog)) << Widget->objectName().toStdString();
    }
}

TEST_F(ProgramOptionsWindow, ShowsTheRecordWithItsCaptionsAndAMissingFontStaysChosen)
{
    // Options are set before Start so that the window comes up with them.
    SetOption("MaxSRTabSheetCount", "12");
    SetOption("DefaultNearSearchValue", "7");
    SetOption("MMHeadingFontName", "No Such Font Family");
    Start();
    ASSERT_TRUE(Control<QAction>(*Form, "ProgramOptionsMenuItem")->isEnabled());
    Options([](TProgramOptionsForm& ADialog) {
        EXPECT_EQ(ADialog.windowTitle(), "Program options");
        EXPECT_EQ(ADialog.GeneralGroupBox->title(), " General ");
        EXPECT_EQ(ADialog.MMHeadingFontGroupBox->title(), "  MM fonts - headings");
        EXPECT_EQ(ADialog.SearchingGroupBox->title(), " Searching ");
        EXPECT_EQ(ADialog.AutoSuggestBox->text(), "automatic search word corrections");
        EXPECT_EQ(ADialog.MMListFontCheckBox->text(), "fixed-width fonts only");
        EXPECT_EQ(ADialog.DefNearSearchEditLabel->text(), "Default NEAR search distance");
        EXPECT_TRUE(ADialog.OKButton->isDefault());
        EXPECT_TRUE(ADialog.AutoSuggestBox->isChecked());
        EXPECT_FALSE(ADialog.RunMaximizedBox->isChecked());
        EXPECT_EQ(ADialog.MaxTabSheetEdit->value(), 12);
        EXPECT_EQ(ADialog.MaxHistoryCountEdit->value(), 50);
        EXPECT_EQ(ADialog.DefNearSearchEdit->value(), 7);
        EXPECT_EQ(ADialog.MMHeadingFontSizeEdit->value(), 14);
        // A stored font that is not installed is listed first, marked, and stays the choice.
        EXPECT_EQ(ADialog.MMHeadingFontNameCombo->currentText(), "No Such Font Family (not installed)");
        EXPECT_EQ(ADialog.MMHeadingFontNameCombo->FontName(), "No Such Font Family");
        // Two clicks switch the fixed-width filter on and off again. The missing font belongs to
        // no installed family, so it would be lost here if the list were refilled from the
        // installed fonts alone.
        ADialog.MMHeadingFontCheckBox->click();
        ADialog.MMHeadingFontCheckBox->click();
        EXPECT_EQ(ADialog.MMHeadingFontNameCombo->currentIndex(), 0);
        // An empty list font selects nothing.
        EXPECT_EQ(ADialog.MMListFontNameCombo->currentIndex(), -1);
        ADialog.OKButton->click();
    });
    // The record gets the plain name back, without the mark shown in the list.
    EXPECT_EQ(Record().MMHeadingFontName, "No Such Font Family");
    EXPECT_EQ(Record().MMListFontName, "");
    EXPECT_EQ(Record().DefaultNearSearchValue, 7);
    EXPECT_TRUE(UI.Errors.isEmpty()) << UI.Errors.join("; ").toStdString();
}

TEST_F(ProgramOptionsWindow, ArrowKeysStopAtTheLimitsAndOutOfRangeNumbersCannotBeTyped)
{
    Start();
    Options([](TProgramOptionsForm& ADialog) {
        const struct {
            QSpinBox* Box;
            int Min;
            int Max;
        } Boxes[] = {{ADialog.MaxTabSheetEdit, 1, 200},     {ADialog.MaxHistoryCountEdit, 0, 200},
                     {ADialog.DefNearSearchEdit, 0, 50},    {ADialog.MMNormalFontSizeEdit, 0, 100},
                     {ADialog.MMHeadingFontSizeEdit, 0, 100}, {ADialog.MMListFontSizeEdit, 0, 100},
                     {ADialog.MMTabSheetFontSizeEdit, 0, 100}};
        for (const auto& Number : Boxes) {
            // Starting one step inside the limit makes the first key reach it and the second test
            // the stop: for the tab sheet box 199, 200, 200 going up and 2, 1, 1 going down. A
            // wrapping box would fail here.
            Number.Box->setValue(Number.Max - 1);
            SendKey(Number.Box, Qt::Key_Up);
            SendKey(Number.Box, Qt::Key_Up);
            EXPECT_EQ(Number.Box->value(), Number.Max) << Number.Box->objectName().toStdString();
            Number.Box->setValue(Number.Min + 1);
            SendKey(Number.Box, Qt::Key_Down);
            SendKey(Number.Box, Qt::Key_Down);
            EXPECT_EQ(Number.Box->value(), Number.Min) << Number.Box->objectName().toStdString();
        }
        // "300" in the tab sheet box: the last digit is refused.
        ADialog.MaxTabSheetEdit->setFocus();
        ADialog.MaxTabSheetEdit->selectAll();
        // The range is 1 to 200, so "3" and "30" are accepted but "300" is not, which leaves 30 in
        // the box.
        TypeText(ADialog.MaxTabSheetEdit, "300");
        SendKey(ADialog.MaxTabSheetEdit, Qt::Key_Return);
        EXPECT_EQ(ADialog.MaxTabSheetEdit->value(), 30);
        ADialog.OKButton->click();
    });
    EXPECT_EQ(Record().MaxSRTabSheetCount, 30);
    // The loop left this box at its minimum, and OK stores that 0 as a valid value rather than
    // falling back to a default.
    EXPECT_EQ(Record().DefaultNearSearchValue, 0);
}

TEST_F(ProgramOptionsWindow, FixedWidthFilterListsFixedPitchFontsOnlyWhileChecked)
{
    QStringList Fixed;
    for (const QString& Family : QFontDatabase::families())
        if (QFontDatabase::isFixedPitch(Family))
            Fixed << Family;
    // With no fixed-pitch family, or with nothing else, the filtered list would be empty or equal
    // to the full one, and the counts below could not show that the filter works.
    if (Fixed.isEmpty() || Fixed.size() == QFontDatabase::families().size())
        GTEST_SKIP() << "the machine needs fixed-pitch and proportional fonts";
    Start();
    Options([&](TProgramOptionsForm& ADialog) {
        TFontNameCombo* Combo = ADialog.MMTabSheetFontNameCombo;
        const int All = Combo->count();
        EXPECT_EQ(All, QFontDatabase::families().size());
        // The filter belongs to one font group: this click must shorten this list alone, and the
        // second click must bring back the full count.
        ADialog.MMTabSheetFontCheckBox->click();
        EXPECT_EQ(Combo->count(), Fixed.size());
        for (int I = 0; I < Combo->count(); ++I)
            EXPECT_TRUE(Fixed.contains(Combo->itemText(I))) << Combo->itemText(I).toStdString();
        // The other groups keep every font.
        EXPECT_EQ(ADialog.MMListFontNameCombo->count(), All);
        ADialog.MMTabSheetFontCheckBox->click();
        EXPECT_EQ(Combo->count(), All);
        ADialog.CancelButton->click();
    });
}

TEST_F(ProgramOptionsWindow, OkShowsTheCurrentTextAgainInTheNewFontsAndCancelChangesNothing)
{
    // Two different families are needed because the text and the tree get one each. If the options
    // were mixed up, the wrong family would show in one of them.
    const QStringList Families = OtherFamilies(QStringLiteral("Tahoma"));
    ASSERT_EQ(Families.size(), 2) << "the machine needs two fonts";
    Start();
    ASSERT_EQ(ShownText(), "Acon text, Boericke.");
    // A copy of the whole record, so that the comparisons after Cancel and Escape also cover
    // fields these scripts do not touch.
    const TMMProgramOptionsItem Before = Record();
    const QFont TreeFont = View()->font();
    const QFont TextFont = Control<TMMTextView>(*Form, "MMText")->document()->defaultFont();

    Options([&](TProgramOptionsForm& ADialog) {
        Choose(ADialog.MMNormalFontNameCombo, Families[0]);
        ADialog.MMNormalFontSizeEdit->setValue(17);
        Choose(ADialog.MMListFontNameCombo, Families[1]);
        // A check box is changed along with the fonts, so Cancel has to discard more than one kind
        // of edit.
        ADialog.DebugSynonymsCheckBox->click();
        ADialog.CancelButton->click();
    });
    EXPECT_EQ(Record(), Before);
    EXPECT_EQ(View()->font(), TreeFont);
    EXPECT_EQ(Control<TMMTextView>(*Form, "MMText")->document()->defaultFont(), TextFont);

    // Escape closes it as Cancel does.
    Options([&](TProgramOptionsForm& ADialog) {
        ADialog.MMNormalFontSizeEdit->setValue(33);
        SendKey(&ADialog, Qt::Key_Escape);
    });
    EXPECT_EQ(Record(), Before);

    Options([&](TProgramOptionsForm& ADialog) {
        Choose(ADialog.MMNormalFontNameCombo, Families[0]);
        ADialog.MMNormalFontSizeEdit->setValue(17);
        Choose(ADialog.MMListFontNameCombo, Families[1]);
        ADialog.MMListFontSizeEdit->setValue(13);
        ADialog.OKButton->click();
    });
    EXPECT_EQ(Record().MMNormalFontName, Families[0]);
    EXPECT_EQ(Record().MMNormalFontSize, 17);
    EXPECT_EQ(Control<TMMTextView>(*Form, "MMText")->document()->defaultFont().family(), Families[0]);
    EXPECT_EQ(Control<TMMTextView>(*Form, "MMText")->document()->defaultFont().pointSize(), 17);
    // Applying new fonts must not lose the page: the same text is expected as before the dialog.
    EXPECT_EQ(ShownText(), "Acon text, Boericke.");
    EXPECT_EQ(View()->font().family(), Families[1]);
    EXPECT_EQ(View()->font().pointSize(), 13);

    // Kept at shutdown.
    Close();
    // The store is read after Close, since the check is about what survives the end of the
    // program. Numbers come back as text.
    EXPECT_EQ(StoredOption("MMNormalFontName"), Families[0]);
    EXPECT_EQ(StoredOption("MMListFontSize"), "13");
}

TEST_F(ProgramOptionsWindow, OkKeepsTheWindowsViewZoomAndSearchButtons)
{
    Start();
    // Sorting by title puts the book name first in the focused path, which makes the view mode
    // visible in the caption as well as in the button.
    Control<QAction>(*Form, "SortLibButton")->trigger();
    ASSERT_EQ(Focused(), "Boericke: Materia Medica / Aconitum napellus");
    Control<TUpDownControl>(*Form, "ZoomUpDown")->ChangePosition(150);
    Control<QAction>(*Form, "DCButton")->setChecked(true);
    Control<QAction>(*Form, "SearchParaButton")->setChecked(true);
    Control<QAction>(*Form, "UseSynonyms5Button")->setChecked(true);

    // Nothing is edited, so any difference found below would come from applying the options and
    // not from a changed value.
    Options([](TProgramOptionsForm& ADialog) { ADialog.OKButton->click(); });
    EXPECT_TRUE(Control<QAction>(*Form, "SortLibButton")->isChecked());
    EXPECT_EQ(Tree().GlobalMMViewMode, MMViewByTitle);
    EXPECT_EQ(Control<TUpDownControl>(*Form, "ZoomUpDown")->Position(), 150);
    EXPECT_TRUE(Control<QAction>(*Form, "DCButton")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "SearchParaButton")->isChecked());
    EXPECT_TRUE(Control<QAction>(*Form, "UseSynonyms5Button")->isChecked());
    EXPECT_EQ(Focused(), "Boericke: Materia Medica / Aconitum napellus");
}

TEST_F(ProgramOptionsWindow, RunMaximizedMaximisesAtOnceAndIsKept)
{
    Start();
    // Without this precondition the check after OK would also pass for a window that had been
    // maximised from the start.
    ASSERT_FALSE(Form->windowState() & Qt::WindowMaximized);
    Options([](TProgramOptionsForm& ADialog) {
        ADialog.RunMaximizedBox->click();
        ADialog.OKButton->click();
    });
    // Maximising can arrive as a posted message, so the queue is emptied before the state is read.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Form->windowState() & Qt::WindowMaximized);
    Close();
    EXPECT_EQ(StoredOption("RunMaximized"), "TRUE");
}

TEST_F(ProgramOptionsWindow, TheChosenLanguageIsKeptForTheNextStartAndTheWindowStaysEnglish)
{
    SetOption("InterfaceLanguage", "xx");
    Start();
    const QString Title = Form->windowTitle();
    Options([](TProgramOptionsForm& ADialog) {
        EXPECT_EQ(ADialog.LanguageCombo->currentText(), "System");
        ADialog.LanguageCombo->setCurrentIndex(ADialog.LanguageCombo->findData(QStringLiteral("fr")));
        ADialog.OKButton->click();
    });
    EXPECT_EQ(Record().InterfaceLanguage, "fr");
    EXPECT_EQ(Form->windowTitle(), Title);
    Close();
    EXPECT_EQ(StoredOption("InterfaceLanguage"), "fr");
}
