#pragma once
// The word list window: every searchable term (indexed words and synonym trigger terms)
// in a list narrowed by the prefix typed into MMSearchEdit; the chosen term is added to the
// main window's search box. A sizeable tool window that stays on top.
#include "synonyms/WordListTerms.h"

#include <QAbstractListModel>
#include <QElapsedTimer>
#include <QIcon>
#include <QListView>
#include <QWidget>
#include <array>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStatusBar;
class TLexoraEngine;

// The terms as list rows: only the visible terms are rows, so filtering a list of 100,000
// words is one pass and one model reset. Display: the term with its first character
// upper-cased and its image; Qt::UserRole: the term itself.
class TWordListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TWordListModel(QObject* AParent = nullptr);

    TWordListTerms& Terms() { return FTerms; }
    const TWordListTerms& Terms() const { return FTerms; }
    // Call around any change of the terms or the filter.
    void BeginChange() { beginResetModel(); }
    void EndChange() { endResetModel(); }

    int rowCount(const QModelIndex& AParent = QModelIndex()) const override;
    QVariant data(const QModelIndex& AIndex, int ARole = Qt::DisplayRole) const override;

private:
    TWordListTerms FTerms;
    std::array<QIcon, 3> FImages;
};

// The list of terms: incremental search over the visible terms (forward from the focused
// one, typed text kept for 1000 ms), Enter reported as TermChosen.
class TWordTreeView : public QListView {
    Q_OBJECT
public:
    explicit TWordTreeView(QWidget* AParent = nullptr);
    void keyboardSearch(const QString& ASearch) override;

Q_SIGNALS:
    void TermChosen();

protected:
    void keyPressEvent(QKeyEvent* AEvent) override;

private:
    QString FTyped;
    QElapsedTimer FTypedTimer;
};

class TWordListForm : public QWidget {
    Q_OBJECT
public:
    // ASearchBox: the main window's search box, which receives the chosen terms.
    TWordListForm(TLexoraEngine& AEngine, QComboBox* ASearchBox, QWidget* AParent = nullptr);

    // Rebuilds the terms from the engine's DC word list and synonym trigger list, shows
    // their count and applies the filter box's text.
    void FillWordTree();

    // --- Handlers ---------------------------------------------------------------------
    void MMSearchEditChange();
    // Down arrow: focus the first visible term when none is focused, then the list.
    void MMSearchEditKeyDown();
    // Enter in MMSearchEdit and the button: the box's term goes into the search box.
    void UseSearchTermButtonClick();
    // Enter in the list and double-click: the focused term goes into MMSearchEdit.
    void WordTreeDblClick();

    const TWordListTerms& Terms() const { return FModel->Terms(); }
    TWordListModel* Model() const { return FModel; }

    QLineEdit* MMSearchEdit = nullptr;
    QPushButton* UseSearchTermButton = nullptr;
    TWordTreeView* WordTree = nullptr;
    QStatusBar* WordsStatusBar = nullptr;
    QLabel* WordsStatusPanel = nullptr;

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    TLexoraEngine& FEngine;
    QComboBox* FSearchBox;
    TWordListModel* FModel;
};
