#pragma once
// The exclusion dialog: the excluded words of one package, one a line, edited as plain
// text; OK applies the difference to the package's table.
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;
class QPushButton;
class TSQLiteDatabase;

class TExcludeWordsForm : public QDialog {
    Q_OBJECT
public:
    explicit TExcludeWordsForm(QWidget* AParent = nullptr);

    void SetWords(const QStringList& AWords);
    QStringList Lines() const;

    QPlainTextEdit* WordsMemo = nullptr;
    QPushButton* OKButton = nullptr;
    QPushButton* CancelButton = nullptr;
};

// Edits the excluded words of package AMMId (attached to ADatabase): shows them in the
// dialog and, on OK, deletes the terms no longer listed and inserts the new ones (trimmed,
// lower case, each once). Loading errors are raised; a failing change is rolled back
// silently. True when OK was pressed and the changes were stored.
bool EditExcludedWords(TSQLiteDatabase& ADatabase, int AMMId, QWidget* AParent);
