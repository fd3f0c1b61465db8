#pragma once
// A list of the installed font families sorted by name, optionally only the fixed-pitch
// ones. A stored name that is not installed stays the choice: it is listed first, marked
// "(not installed)", until another font is picked.
#include <QComboBox>

class TFontNameCombo : public QComboBox {
    Q_OBJECT
public:
    explicit TFontNameCombo(QWidget* AParent = nullptr);

    // Selects AName (an empty name selects nothing).
    void SetFontName(const QString& AName);
    // The chosen family: the picked entry, else the name set last.
    QString FontName() const { return FChosen; }

    void SetFixedPitchOnly(bool AFixedPitchOnly);
    bool FixedPitchOnly() const { return FFixedPitchOnly; }
    // True when the chosen name is not an installed font.
    bool ChosenIsMissing() const;

private:
    void Fill();
    QString FChosen;
    bool FFixedPitchOnly = false;
};
