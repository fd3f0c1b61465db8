#pragma once
// Two or three remedies side by side, section by section: for each section that one of them
// has, their texts from one chosen book, or from every enabled book stacked by book.
#include <QList>
#include <QPair>
#include <QWidget>

class QComboBox;
class QTextBrowser;
class TLexoraEngine;

class TRemedyPairView : public QWidget {
    Q_OBJECT
public:
    // AFirstRemId: the remedy the first choice starts on (0: the first in the list).
    TRemedyPairView(TLexoraEngine& AEngine, int AFirstRemId, const QStringList& ASearchWords, QWidget* AParent = nullptr);

    // Compares the chosen remedies (the third when one is chosen) in the chosen book.
    void CompareChosen();
    QComboBox& RemedyChoice(int AIndex) const { return *FRemedies[AIndex]; }
    QComboBox& BookChoice() const { return *FBook; }
    QTextBrowser& Result() const { return *FResult; }

private:
    TLexoraEngine& FEngine;
    QStringList FWords;
    QList<QComboBox*> FRemedies;
    QComboBox* FBook = nullptr;
    QTextBrowser* FResult = nullptr;
    QList<QPair<int, int>> FBooks;  // by book choice index - 1
};
