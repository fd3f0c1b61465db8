/*
 * Lets the user edit the excluded words of one package as plain lines and stores the differences.
 * EditExcludedWords loads the old list, fills the dialog and, after OK, compares the lines with
 * the old list and passes only the changes to ModifyExcludeWordList.
 */
#include "windows/options/ExcludeWordsForm.h"

#include "packages/ExcludedWords.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TExcludeWordsForm::TExcludeWordsForm(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("ExcludeWordsForm"));
    setWindowTitle(tr("Edit excluded words for MM package"));

    WordsMemo = new QPlainTextEdit(this);
    WordsMemo->setObjectName(QStringLiteral("WordsMemo"));
    WordsMemo->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    WordsMemo->setLineWrapMode(QPlainTextEdit::NoWrap);
    OKButton = new QPushButton(tr("OK"), this);
    OKButton->setObjectName(QStringLiteral("OKButton"));
    OKButton->setDefault(false);
    // QDialog would otherwise make a focused button its default for Enter; with this off on both
    // buttons, Enter does not close the dialog by accident.
    OKButton->setAutoDefault(false);
    CancelButton = new QPushButton(tr("Cancel"), this);
    CancelButton->setObjectName(QStringLiteral("CancelButton"));
    CancelButton->setAutoDefault(false);

    auto* Buttons = new QHBoxLayout;
    Buttons->addStretch(1);
    Buttons->addWidget(OKButton);
    Buttons->addWidget(CancelButton);
    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(WordsMemo, 1);
    Layout->addLayout(Buttons);
    resize(360, 420);

    connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);
    connect(CancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

void TExcludeWordsForm::SetWords(const QStringList& AWords)
{
    WordsMemo->setPlainText(AWords.join(QLatin1Char('\n')));
}

QStringList TExcludeWordsForm::Lines() const
{
    // Empty text gives one empty string, not an empty list, and a final line break adds an empty
    // entry: "a", "b" and a break give three lines.
    return WordsMemo->toPlainText().split(QLatin1Char('\n'));
}

bool EditExcludedWords(TSQLiteDatabase& ADatabase, int AMMId, QWidget* AParent)
{
    TSimpleSortStringList Old;
    // Sorting and duplicates are set before loading, so they apply to each word as it is added.
    Old.SetSorted(true);
    Old.SetDuplicates(TDuplicates::Accept);
    LoadExcludeWordList(ADatabase, Old, AMMId, true);
    QStringList Words;
    for (int I = 0; I < Old.Count(); ++I)
        Words.append(Old.Strings(I));

    TExcludeWordsForm Form(AParent);
    Form.SetWords(Words);
    // False means cancelled here, before anything is written; after OK the result is that of
    // ModifyExcludeWordList.
    if (Form.exec() != QDialog::Accepted)
        return false;
    TSimpleSortStringList Changes;
    ExcludedWordChanges(Old, Form.Lines(), Changes);
    return ModifyExcludeWordList(ADatabase, Changes, AMMId);
}
