#pragma once
// The information balloon of the search box: a title and a rich text under the anchor
// control, hidden after its time, at a click on it, or when a modal dialog blocks the main
// window. It never takes the focus. Its colours come from the palette (ChooseColourRoles).
// A suggestion line (the text after the last "<br>", the query with its suggested words) is
// a link: a click on it reports the query in SuggestionClicked and hides the balloon.
#include <QFrame>
#include <QTimer>

class QLabel;

class TSearchBalloon : public QFrame {
    Q_OBJECT
public:
    static constexpr int VisibleMs = 30000;

    explicit TSearchBalloon(QWidget* AParent);

    // Shows ATitle and AText (rich text) below AAnchor for AVisibleMs milliseconds.
    void ShowBalloon(QWidget* AAnchor, const QString& ATitle, const QString& AText, int AVisibleMs = VisibleMs);

    QString Title() const;
    QString Text() const;  // as shown (rich text)
    QString Suggestion() const { return FSuggestion; }  // the query of the suggestion line, "" without

Q_SIGNALS:
    void SuggestionClicked(const QString& AQuery);

protected:
    void mousePressEvent(QMouseEvent* AEvent) override;
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;
    void changeEvent(QEvent* AEvent) override;

private:
    void ChooseColourRoles();

    QLabel* FTitle = nullptr;
    QLabel* FText = nullptr;
    QTimer FHideTimer;
    QString FSuggestion;
};
