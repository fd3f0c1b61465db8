#include "windows/textviews/NewPackageDialog.h"

#include "text/readers/SourceReaders.h"

#include <QCheckBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

template <typename T>
T* Named(T* AWidget, const char* AName)
{
    AWidget->setObjectName(QLatin1String(AName));
    return AWidget;
}

}  // namespace

TNewPackageDialog::TNewPackageDialog(QWidget* AParent) : QDialog(AParent)
{
    setObjectName(QStringLiteral("NewPackageDialog"));
    setWindowTitle(QStringLiteral("New package from files"));

    TitleEdit = Named(new QLineEdit(this), "TitleEdit");
    AuthorEdit = Named(new QLineEdit(this), "AuthorEdit");
    YearEdit = Named(new QSpinBox(this), "YearEdit");
    YearEdit->setRange(0, QDate::currentDate().year() + 1);
    YearEdit->setSpecialValueText(QStringLiteral("(none)"));
    YearEdit->setValue(0);
    auto* Form = new QFormLayout;
    Form->addRow(QStringLiteral("&Title:"), TitleEdit);
    Form->addRow(QStringLiteral("&Author:"), AuthorEdit);
    Form->addRow(QStringLiteral("&Year:"), YearEdit);

    SourceList = Named(new QListWidget(this), "SourceList");
    SourceList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AddFilesButton = Named(new QPushButton(QStringLiteral("Add &files..."), this), "AddFilesButton");
    AddFolderButton = Named(new QPushButton(QStringLiteral("Add f&older..."), this), "AddFolderButton");
    RemoveSourceButton = Named(new QPushButton(QStringLiteral("&Remove"), this), "RemoveSourceButton");
    auto* SourceButtons = new QVBoxLayout;
    SourceButtons->addWidget(AddFilesButton);
    SourceButtons->addWidget(AddFolderButton);
    SourceButtons->addWidget(RemoveSourceButton);
    SourceButtons->addStretch();
    auto* Sources = new QHBoxLayout;
    Sources->addWidget(SourceList, 1);
    Sources->addLayout(SourceButtons);

    auto* Hint = new QLabel(QStringLiteral("Formats: %1. Folders are read with their sub-folders, in name order; a book in "
                                           "one file is split at its remedy or chapter headings. A text whose title or "
                                           "file name names a remedy becomes that remedy's text, the others chapters.")
                                .arg(SourceFormatList()),
                            this);
    Hint->setWordWrap(true);
    AddRemediesCheck = Named(new QCheckBox(QStringLiteral("Add texts that name no known remedy as new &remedies"), this),
                             "AddRemediesCheck");
    SkipBadCheck = Named(new QCheckBox(QStringLiteral("&Skip the bad files of a folder (they are listed) instead of stopping"), this),
                         "SkipBadCheck");
    Buttons = Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "Buttons");
    Buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Build and install"));

    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addWidget(new QLabel(QStringLiteral("Files and folders:"), this));
    Layout->addLayout(Sources, 1);
    Layout->addWidget(Hint);
    Layout->addWidget(AddRemediesCheck);
    Layout->addWidget(SkipBadCheck);
    Layout->addWidget(Buttons);
    resize(620, 440);

    connect(AddFilesButton, &QPushButton::clicked, this, &TNewPackageDialog::AddFilesClick);
    connect(AddFolderButton, &QPushButton::clicked, this, &TNewPackageDialog::AddFolderClick);
    connect(RemoveSourceButton, &QPushButton::clicked, this, &TNewPackageDialog::RemoveSourceClick);
    connect(TitleEdit, &QLineEdit::textChanged, this, &TNewPackageDialog::UpdateButtons);
    connect(SourceList, &QListWidget::itemSelectionChanged, this, &TNewPackageDialog::UpdateButtons);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    UpdateButtons();
}

TPackageBuildRequest TNewPackageDialog::Request() const
{
    TPackageBuildRequest Request;
    Request.Title = TitleEdit->text().trimmed();
    Request.Author = AuthorEdit->text().trimmed();
    Request.Year = YearEdit->value();
    for (int I = 0; I < SourceList->count(); ++I)
        Request.Sources << SourceList->item(I)->text();
    Request.AddRemedies = AddRemediesCheck->isChecked();
    Request.SkipBad = SkipBadCheck->isChecked();
    return Request;
}

void TNewPackageDialog::AddSources(const QStringList& APaths)
{
    for (const QString& Path : APaths) {
        if (Path.isEmpty() || !SourceList->findItems(Path, Qt::MatchExactly).isEmpty())
            continue;
        SourceList->addItem(Path);
        if (TitleEdit->text().trimmed().isEmpty() && QFileInfo(Path).isDir())
            TitleEdit->setText(QFileInfo(Path).fileName());
    }
    UpdateButtons();
}

void TNewPackageDialog::AddFilesClick()
{
    AddSources(QFileDialog::getOpenFileNames(this, QStringLiteral("Add text files"), QString(),
                                             QStringLiteral("Texts (%1);;All files (*)").arg(SourceFilePatterns())));
}

void TNewPackageDialog::AddFolderClick()
{
    AddSources({QFileDialog::getExistingDirectory(this, QStringLiteral("Add a folder of text files"))});
}

void TNewPackageDialog::RemoveSourceClick()
{
    qDeleteAll(SourceList->selectedItems());
    UpdateButtons();
}

void TNewPackageDialog::UpdateButtons()
{
    RemoveSourceButton->setEnabled(!SourceList->selectedItems().isEmpty());
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(!TitleEdit->text().trimmed().isEmpty() && SourceList->count() > 0);
}
