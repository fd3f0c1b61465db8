#pragma once
// The program options dialog: general switches, the window's language, the four fonts and
// the search limits of the options record. It edits a copy of the record; the caller takes
// it back on OK.
#include "core/ProgramOptions.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class TFontNameCombo;

class TProgramOptionsForm : public QDialog {
    Q_OBJECT
public:
    explicit TProgramOptionsForm(QWidget* AParent = nullptr);

    // Sets each control from its field; a font name selects that font in its list, and a
    // language the window does not offer selects "System".
    void SetOptionsItem(const TMMProgramOptionsItem& AItem);
    // Copies check states, chosen font names and numbers into their fields; the other
    // fields of AItem are left as they are.
    void GetOptionsItem(TMMProgramOptionsItem& AItem) const;

    // The fixed-width filter of each font group.
    void MMNormalFontSizeCheckBoxClick();
    void MMHeadingFontCheckBoxClick();
    void MMListFontCheckBoxClick();
    void MMTabSheetFontCheckBoxClick();

    QGroupBox* GeneralGroupBox = nullptr;
    QCheckBox* RunMaximizedBox = nullptr;
    QCheckBox* AutoSuggestBox = nullptr;
    QCheckBox* DebugSynonymsCheckBox = nullptr;
    QCheckBox* EmulateGradesCheckBox = nullptr;
    // "System" (data empty), then each language by its own name (data "en", "de", "fr").
    QLabel* LanguageLabel = nullptr;
    QComboBox* LanguageCombo = nullptr;
    QLabel* LanguageNoteLabel = nullptr;

    // Each number is a spin box: the edit box and its up-down arrows in one control.
    QGroupBox* MMNormalFontGroupBox = nullptr;
    QCheckBox* MMNormalFontSizeCheckBox = nullptr;
    TFontNameCombo* MMNormalFontNameCombo = nullptr;
    QLabel* MMNormalFontSizeLabel = nullptr;
    QSpinBox* MMNormalFontSizeEdit = nullptr;

    QGroupBox* MMHeadingFontGroupBox = nullptr;
    QCheckBox* MMHeadingFontCheckBox = nullptr;
    TFontNameCombo* MMHeadingFontNameCombo = nullptr;
    QLabel* MMHeadingFontSizeLabel = nullptr;
    QSpinBox* MMHeadingFontSizeEdit = nullptr;

    QGroupBox* MMListFontGroupBox = nullptr;
    QCheckBox* MMListFontCheckBox = nullptr;
    TFontNameCombo* MMListFontNameCombo = nullptr;
    QLabel* MMListFontLabel = nullptr;
    QSpinBox* MMListFontSizeEdit = nullptr;

    QGroupBox* MMTabSheetFontGroupBox = nullptr;
    QCheckBox* MMTabSheetFontCheckBox = nullptr;
    TFontNameCombo* MMTabSheetFontNameCombo = nullptr;
    QLabel* MMTabSheetFontSizeLabel = nullptr;
    QSpinBox* MMTabSheetFontSizeEdit = nullptr;

    QGroupBox* SearchingGroupBox = nullptr;
    QLabel* MaxTabSheetLabel = nullptr;
    QSpinBox* MaxTabSheetEdit = nullptr;
    QLabel* MaxHistoryCountLabel = nullptr;
    QSpinBox* MaxHistoryCountEdit = nullptr;
    QLabel* DefNearSearchEditLabel = nullptr;
    QSpinBox* DefNearSearchEdit = nullptr;

    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;

private:
    void FormCreate();
};
