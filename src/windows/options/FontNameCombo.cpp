/*
 * Lists the installed font families in a combo box and keeps the chosen name in FChosen, apart
 * from the entries, so that rebuilding the list cannot lose it. Both setters store their value
 * first and then call Fill(), which reads it. A pick by the user reaches FChosen through the index
 * signal.
 */
#include "windows/options/FontNameCombo.h"

#include <QColor>
#include <QFontDatabase>
#include <QSignalBlocker>
#include <algorithm>

TFontNameCombo::TFontNameCombo(QWidget* AParent) : QComboBox(AParent)
{
    setEditable(false);
    setMaxVisibleItems(20);
    connect(this, &QComboBox::currentIndexChanged, this, [this](int AIndex) {
        if (AIndex >= 0)
            FChosen = itemData(AIndex).toString();
    });
    Fill();
}

void TFontNameCombo::SetFontName(const QString& AName)
{
    FChosen = AName;
    Fill();
}

void TFontNameCombo::SetFixedPitchOnly(bool AFixedPitchOnly)
{
    FFixedPitchOnly = AFixedPitchOnly;
    Fill();
}

bool TFontNameCombo::ChosenIsMissing() const
{
    return !FChosen.isEmpty() && !QFontDatabase::families().contains(FChosen);
}

void TFontNameCombo::Fill()
{
    // Filling an empty combo box moves its index to 0; unblocked, that signal would overwrite
    // FChosen with the first family.
    const QSignalBlocker Blocker(this);
    clear();
    QStringList Families;
    for (const QString& Family : QFontDatabase::families())
        if (!FFixedPitchOnly || QFontDatabase::isFixedPitch(Family))
            Families.append(Family);
    std::sort(Families.begin(), Families.end(),
              [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) < 0; });
    if (ChosenIsMissing()) {
        //: a stored font family that this machine does not have
        addItem(tr("%1 (not installed)").arg(FChosen), FChosen);
        setItemData(0, QColor(Qt::darkRed), Qt::ForegroundRole);
    }
    for (const QString& Family : Families)
        addItem(Family, Family);
    // An installed proportional font hidden by the filter gives -1: nothing is selected, yet
    // FontName() still returns it.
    setCurrentIndex(FChosen.isEmpty() ? -1 : findData(FChosen));
}
