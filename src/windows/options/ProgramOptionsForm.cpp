/*
 * Builds the program options dialog and copies a TMMProgramOptionsItem into its controls and back.
 * The caller fills the controls with SetOptionsItem(), runs the dialog and, once it is accepted,
 * fetches the values with GetOptionsItem(); OK and Cancel by themselves only close the window and
 * store nothing. The constructor creates and lays out the controls without captions, connects
 * them, and then has FormCreate() set the texts. The four font groups are built alike, each with a
 * check box that limits its own font list to fixed-width families.
 */
#include "windows/options/ProgramOptionsForm.h"

#include "windows/options/FontNameCombo.h"
#include "windows/shared/InterfaceLanguage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Returns the widget with its own type, so that creating, naming and assigning fit in one
// expression.
template <typename T>
T* Named(T* AWidget, const char* AName)
{
    AWidget->setObjectName(QLatin1String(AName));
    return AWidget;
}

// A number box of at most three digits within its range.
QSpinBox* NumberBox(QWidget* AParent, const char* AName, int AMin, int AMax)
{
    auto* Box = Named(new QSpinBox(AParent), AName);
    // The range also binds values set by code: setValue() moves a number outside it to the nearest
    // limit.
    Box->setRange(AMin, AMax);
    Box->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
    // An entry left outside the range becomes the nearest limit instead of falling back to the
    // previous value.
    Box->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // valueChanged is held back until the entry is finished, so typing 120 does not report 1 and
    // 12 on the way.
    Box->setKeyboardTracking(false);
    Box->setMinimumWidth(60);
    return Box;
}

// Each language by its own name, whatever the window's language: a person finds theirs even
// in a window they cannot read.
QString LanguageName(const QString& ACode)
{
    // Codes without a case here end up as English, so a language added to InterfaceLanguages needs
    // its own case, or it would be listed under the wrong name.
    if (ACode == QLatin1String("de"))
        return QStringLiteral("Deutsch");
    if (ACode == QLatin1String("fr"))
        return QStringLiteral("Fran\u00e7ais");
    return QStringLiteral("English");
}

}  // namespace

TProgramOptionsForm::TProgramOptionsForm(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("ProgramOptionsForm"));

    GeneralGroupBox = Named(new QGroupBox(this), "GeneralGroupBox");
    RunMaximizedBox = Named(new QCheckBox(GeneralGroupBox), "RunMaximizedBox");
    AutoSuggestBox = Named(new QCheckBox(GeneralGroupBox), "AutoSuggestBox");
    DebugSynonymsCheckBox = Named(new QCheckBox(GeneralGroupBox), "DebugSynonymsCheckBox");
    EmulateGradesCheckBox = Named(new QCheckBox(GeneralGroupBox), "EmulateGradesCheckBox");
    LanguageLabel = Named(new QLabel(GeneralGroupBox), "LanguageLabel");
    LanguageCombo = Named(new QComboBox(GeneralGroupBox), "LanguageCombo");
    // Must stay the first entry: FormCreate() sets its text by index 0, and SetOptionsItem() falls
    // back to index 0 for a code that is not listed.
    LanguageCombo->addItem(QString(), QString());  // "System", named in FormCreate
    // The code is stored as the entry's data, which is what is searched for and read back; the
    // visible name plays no part in that.
    for (const char* Code : InterfaceLanguages)
        LanguageCombo->addItem(LanguageName(QLatin1String(Code)), QLatin1String(Code));
    LanguageCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    LanguageLabel->setBuddy(LanguageCombo);
    LanguageNoteLabel = Named(new QLabel(GeneralGroupBox), "LanguageNoteLabel");
    auto* General = new QVBoxLayout(GeneralGroupBox);
    // The order in this list is the order on screen.
    for (QCheckBox* Box : {RunMaximizedBox, AutoSuggestBox, DebugSynonymsCheckBox, EmulateGradesCheckBox})
        General->addWidget(Box);
    auto* Language = new QHBoxLayout;
    Language->addWidget(LanguageLabel);
    Language->addWidget(LanguageCombo);
    Language->addStretch(1);
    General->addLayout(Language);
    General->addWidget(LanguageNoteLabel);

    // One font group: the filter box, the font list and the size.
    const auto FontGroup = [this](const char* AGroup, const char* ACheck, const char* ACombo, const char* ALabel,
                                  const char* AEdit, QGroupBox*& AGroupBox, QCheckBox*& ACheckBox,
                                  TFontNameCombo*& AComboBox, QLabel*& ALabelWidget, QSpinBox*& AEditBox) {
        // The last five parameters are references to the form's members, so each call stores its
        // new widgets there. All four calls must therefore come before the connections and
        // FormCreate(), which use those members.
        AGroupBox = Named(new QGroupBox(this), AGroup);
        ACheckBox = Named(new QCheckBox(AGroupBox), ACheck);
        AComboBox = Named(new TFontNameCombo(AGroupBox), ACombo);
        ALabelWidget = Named(new QLabel(AGroupBox), ALabel);
        AEditBox = NumberBox(AGroupBox, AEdit, 0, 100);
        ALabelWidget->setBuddy(AEditBox);
        // Check box and font list each span both columns; the label and the size box share the
        // third row. The stretch goes to the second column, which keeps the label narrow.
        auto* Layout = new QGridLayout(AGroupBox);
        Layout->addWidget(ACheckBox, 0, 0, 1, 2);
        Layout->addWidget(AComboBox, 1, 0, 1, 2);
        Layout->addWidget(ALabelWidget, 2, 0);
        Layout->addWidget(AEditBox, 2, 1, Qt::AlignLeft);
        Layout->setColumnStretch(1, 1);
    };
    // Despite its name, MMNormalFontSizeCheckBox is the fixed-width filter of this group, like the
    // check boxes of the other three; the size has only its number box.
    FontGroup("MMNormalFontGroupBox", "MMNormalFontSizeCheckBox", "MMNormalFontNameCombo", "MMNormalFontSizeLabel",
              "MMNormalFontSizeEdit", MMNormalFontGroupBox, MMNormalFontSizeCheckBox, MMNormalFontNameCombo,
              MMNormalFontSizeLabel, MMNormalFontSizeEdit);
    FontGroup("MMHeadingFontGroupBox", "MMHeadingFontCheckBox", "MMHeadingFontNameCombo", "MMHeadingFontSizeLabel",
              "MMHeadingFontSizeEdit", MMHeadingFontGroupBox, MMHeadingFontCheckBox, MMHeadingFontNameCombo,
              MMHeadingFontSizeLabel, MMHeadingFontSizeEdit);
    FontGroup("MMListFontGroupBox", "MMListFontCheckBox", "MMListFontNameCombo", "MMListFontLabel", "MMListFontSizeEdit",
              MMListFontGroupBox, MMListFontCheckBox, MMListFontNameCombo, MMListFontLabel, MMListFontSizeEdit);
    FontGroup("MMTabSheetFontGroupBox", "MMTabSheetFontCheckBox", "MMTabSheetFontNameCombo", "MMTabSheetFontSizeLabel",
              "MMTabSheetFontSizeEdit", MMTabSheetFontGroupBox, MMTabSheetFontCheckBox, MMTabSheetFontNameCombo,
              MMTabSheetFontSizeLabel, MMTabSheetFontSizeEdit);

    SearchingGroupBox = Named(new QGroupBox(this), "SearchingGroupBox");
    MaxTabSheetLabel = Named(new QLabel(SearchingGroupBox), "MaxTabSheetLabel");
    // At least one result tab is required, whereas the two numbers below may be 0.
    MaxTabSheetEdit = NumberBox(SearchingGroupBox, "MaxTabSheetEdit", 1, 200);
    MaxHistoryCountLabel = Named(new QLabel(SearchingGroupBox), "MaxHistoryCountLabel");
    MaxHistoryCountEdit = NumberBox(SearchingGroupBox, "MaxHistoryCountEdit", 0, 200);
    DefNearSearchEditLabel = Named(new QLabel(SearchingGroupBox), "DefNearSearchEditLabel");
    DefNearSearchEdit = NumberBox(SearchingGroupBox, "DefNearSearchEdit", 0, 50);
    auto* Searching = new QGridLayout(SearchingGroupBox);
    // Each pair's position in the array is its row in the grid, so a further number needs only
    // another pair here.
    const std::pair<QLabel*, QSpinBox*> Numbers[] = {
        {MaxTabSheetLabel, MaxTabSheetEdit}, {MaxHistoryCountLabel, MaxHistoryCountEdit}, {DefNearSearchEditLabel, DefNearSearchEdit}};
    int Row = 0;
    for (const auto& [Label, Edit] : Numbers) {
        Label->setBuddy(Edit);
        Searching->addWidget(Label, Row, 0);
        Searching->addWidget(Edit, Row, 1);
        ++Row;
    }

    OKButton = Named(new QPushButton(this), "OKButton");
    OKButton->setDefault(true);
    CancelButton = Named(new QPushButton(this), "CancelButton");

    // Two columns by three rows: general and searching options at the top, the four font groups
    // below.
    auto* Grid = new QGridLayout;
    Grid->addWidget(GeneralGroupBox, 0, 0);
    Grid->addWidget(SearchingGroupBox, 0, 1);
    Grid->addWidget(MMNormalFontGroupBox, 1, 0);
    Grid->addWidget(MMHeadingFontGroupBox, 1, 1);
    Grid->addWidget(MMListFontGroupBox, 2, 0);
    Grid->addWidget(MMTabSheetFontGroupBox, 2, 1);
    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(OKButton);
    Buttons->addWidget(CancelButton);
    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Grid);
    Layout->addLayout(Buttons);

    // Both buttons go straight to QDialog; the options item is not touched, so after a Cancel the
    // caller simply does not read the controls.
    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
    // clicked, unlike toggled, is emitted only for the user's action, so a setChecked() from code
    // would not rebuild the font list.
    connect(MMNormalFontSizeCheckBox, &QCheckBox::clicked, this, &TProgramOptionsForm::MMNormalFontSizeCheckBoxClick);
    connect(MMHeadingFontCheckBox, &QCheckBox::clicked, this, &TProgramOptionsForm::MMHeadingFontCheckBoxClick);
    connect(MMListFontCheckBox, &QCheckBox::clicked, this, &TProgramOptionsForm::MMListFontCheckBoxClick);
    connect(MMTabSheetFontCheckBox, &QCheckBox::clicked, this, &TProgramOptionsForm::MMTabSheetFontCheckBoxClick);

    // Needs all the widgets above, since it sets a text on nearly every one of them.
    FormCreate();
    // A fixed-size dialog.
    Layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Sets captions only and changes no option value. The blanks within the group titles are part of
// the source texts by which translations are found; altering them would leave those titles
// untranslated until the translations are updated.
void TProgramOptionsForm::FormCreate()
{
    setWindowTitle(tr("Program options"));
    OKButton->setText(tr("OK"));
    CancelButton->setText(tr("Cancel"));
    GeneralGroupBox->setTitle(tr(" General "));
    RunMaximizedBox->setText(tr("run maximized"));
    AutoSuggestBox->setText(tr("automatic search word corrections"));
    DebugSynonymsCheckBox->setText(tr("log synonyms performance (debug)"));
    EmulateGradesCheckBox->setText(tr("simulate remedy grades on export"));
    LanguageLabel->setText(tr("Language:"));
    //: the first entry of the language list: the language of the system
    LanguageCombo->setItemText(0, tr("System"));
    LanguageNoteLabel->setText(tr("The language changes at the next start."));
    MMNormalFontGroupBox->setTitle(tr(" MM fonts - standard text "));
    MMHeadingFontGroupBox->setTitle(tr("  MM fonts - headings"));
    MMListFontGroupBox->setTitle(tr(" Lists font "));
    MMTabSheetFontGroupBox->setTitle(tr(" Tab sheet font "));
    // The four filter boxes share one caption, and so do the four size labels below.
    for (QCheckBox* Box : {MMNormalFontSizeCheckBox, MMHeadingFontCheckBox, MMListFontCheckBox, MMTabSheetFontCheckBox})
        Box->setText(tr("fixed-width fonts only"));
    for (QLabel* Label : {MMNormalFontSizeLabel, MMHeadingFontSizeLabel, MMListFontLabel, MMTabSheetFontSizeLabel})
        Label->setText(tr("Font size"));
    SearchingGroupBox->setTitle(tr(" Searching "));
    MaxTabSheetLabel->setText(tr("Maximum search results tab sheet count"));
    MaxHistoryCountLabel->setText(tr("Maximum history count"));
    DefNearSearchEditLabel->setText(tr("Default NEAR search distance"));
}

// Loads every control from AItem. The fixed-width filters are not part of the item and keep their
// present state.
void TProgramOptionsForm::SetOptionsItem(const TMMProgramOptionsItem& AItem)
{
    RunMaximizedBox->setChecked(AItem.RunMaximized);
    AutoSuggestBox->setChecked(AItem.AutoSuggest);
    DebugSynonymsCheckBox->setChecked(AItem.DebugSynonyms);
    EmulateGradesCheckBox->setChecked(AItem.ExportWithGrades);
    // findData() gives -1 for a code that is not in the list, and max() turns that into 0, the
    // system entry. Unless the user picks another one, GetOptionsItem() then returns that entry's
    // data and not the unknown code.
    LanguageCombo->setCurrentIndex(std::max(0, LanguageCombo->findData(AItem.InterfaceLanguage)));
    // A font that is not installed is kept and listed as missing, so opening the dialog and
    // pressing OK does not change the stored name.
    MMNormalFontNameCombo->SetFontName(AItem.MMNormalFontName);
    // A size beyond the range of 0 to 100 is adjusted on loading: 150 shows as 100, and 100 is
    // what GetOptionsItem() hands back.
    MMNormalFontSizeEdit->setValue(AItem.MMNormalFontSize);
    MMHeadingFontNameCombo->SetFontName(AItem.MMHeadingFontName);
    MMHeadingFontSizeEdit->setValue(AItem.MMHeadingFontSize);
    MMListFontNameCombo->SetFontName(AItem.MMListFontName);
    MMListFontSizeEdit->setValue(AItem.MMListFontSize);
    MMTabSheetFontNameCombo->SetFontName(AItem.MMTabSheetFontName);
    MMTabSheetFontSizeEdit->setValue(AItem.MMTabSheetFontSize);
    // Here the lower limit is 1, so a stored 0 shows, and is returned, as 1.
    MaxTabSheetEdit->setValue(AItem.MaxSRTabSheetCount);
    MaxHistoryCountEdit->setValue(AItem.MaxSRHistoryCount);
    DefNearSearchEdit->setValue(AItem.DefaultNearSearchValue);
}

// The counterpart of SetOptionsItem(): an option added to one must be added to the other. AItem is
// changed in place, so a field that has no control here would keep its value.
void TProgramOptionsForm::GetOptionsItem(TMMProgramOptionsItem& AItem) const
{
    AItem.RunMaximized = RunMaximizedBox->isChecked();
    AItem.AutoSuggest = AutoSuggestBox->isChecked();
    AItem.DebugSynonyms = DebugSynonymsCheckBox->isChecked();
    AItem.ExportWithGrades = EmulateGradesCheckBox->isChecked();
    // Takes the code stored with the entry, not the displayed name.
    AItem.InterfaceLanguage = LanguageCombo->currentData().toString();
    // FontName() gives the remembered choice rather than the visible entry. If the filter hides an
    // installed proportional font, the list shows no selection, but the name is still returned.
    AItem.MMNormalFontName = MMNormalFontNameCombo->FontName();
    AItem.MMNormalFontSize = MMNormalFontSizeEdit->value();
    AItem.MMHeadingFontName = MMHeadingFontNameCombo->FontName();
    AItem.MMHeadingFontSize = MMHeadingFontSizeEdit->value();
    AItem.MMListFontName = MMListFontNameCombo->FontName();
    AItem.MMListFontSize = MMListFontSizeEdit->value();
    AItem.MMTabSheetFontName = MMTabSheetFontNameCombo->FontName();
    AItem.MMTabSheetFontSize = MMTabSheetFontSizeEdit->value();
    AItem.MaxSRTabSheetCount = MaxTabSheetEdit->value();
    AItem.MaxSRHistoryCount = MaxHistoryCountEdit->value();
    AItem.DefaultNearSearchValue = DefNearSearchEdit->value();
}

// Rebuilds the list of the standard text font. Switching the filter on and off again brings a
// hidden choice back into view, because the combo box remembers it unless another font is picked
// meanwhile.
void TProgramOptionsForm::MMNormalFontSizeCheckBoxClick()
{
    MMNormalFontNameCombo->SetFixedPitchOnly(MMNormalFontSizeCheckBox->isChecked());
}

// Each filter works on its own group's list, so headings can be limited to fixed-width fonts while
// the standard text is not.
void TProgramOptionsForm::MMHeadingFontCheckBoxClick()
{
    MMHeadingFontNameCombo->SetFixedPitchOnly(MMHeadingFontCheckBox->isChecked());
}

void TProgramOptionsForm::MMListFontCheckBoxClick()
{
    MMListFontNameCombo->SetFixedPitchOnly(MMListFontCheckBox->isChecked());
}

// The filter's state goes no further than the font list: GetOptionsItem() does not read it, and a
// new dialog starts with it off.
void TProgramOptionsForm::MMTabSheetFontCheckBoxClick()
{
    MMTabSheetFontNameCombo->SetFixedPitchOnly(MMTabSheetFontCheckBox->isChecked());
}
