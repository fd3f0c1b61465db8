#pragma once
// Find in the displayed text (Ctrl+F and the Find button): a bar under the text view with
// the text to find, next / previous, match case and a close button. It opens filled with
// the first 30 characters of the view's selection. Enter finds the next match, Shift+Enter
// the previous one, Esc closes the bar.
#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QTextBrowser;
class QToolButton;

class TFindBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int SelectionPrefixLength = 30;

    TFindBar(QTextBrowser* AView, QWidget* AParent);

    // Shows the bar, takes the selection's first characters when there is a selection, and
    // puts the focus in the text box.
    void OpenFindBar();
    // Selects the next (previous) match in the view, going round at the end; false and
    // "Not found" when there is none.
    bool FindNext(bool ABackward = false);

    QLineEdit* FindEdit = nullptr;
    QToolButton* NextButton = nullptr;
    QToolButton* PreviousButton = nullptr;
    QCheckBox* MatchCaseBox = nullptr;
    QToolButton* CloseButton = nullptr;
    QLabel* FindStatus = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    QTextBrowser* FView;
};
