/*
 * Collects what is needed to build a package from text files and shows beforehand where each text
 * would go. Added or removed sources, a placement chosen by hand and the new-remedies box lead to
 * PreviewClick, which hands a copy of Request() marked DryRun to the callback from SetPreview and
 * fills the table from the result. Choices made on table rows are kept in FChoices by file path
 * and travel with each later request. The dialog builds nothing itself: its OK button only
 * accepts, and Request() gives the entries. UpdateButtons derives the state of the buttons from
 * the widgets, so it has to run after changes to them.
 */
#include "windows/textviews/NewPackageDialog.h"

#include "text/readers/SourceReaders.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QHeaderView>
#include <QTableWidget>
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

// Returns the widget with its own type, so creating, naming and assigning it fit in one
// expression.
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
    setWindowTitle(tr("New package from files"));

    TitleEdit = Named(new QLineEdit(this), "TitleEdit");
    AuthorEdit = Named(new QLineEdit(this), "AuthorEdit");
    YearEdit = Named(new QSpinBox(this), "YearEdit");
    YearEdit->setRange(0, QDate::currentDate().year() + 1);
    // The special text shows in place of the minimum, so a year of 0 in the request means that
    // none was given.
    YearEdit->setSpecialValueText(tr("(none)"));
    YearEdit->setValue(0);
    auto* Form = new QFormLayout;
    Form->addRow(tr("&Title:"), TitleEdit);
    Form->addRow(tr("&Author:"), AuthorEdit);
    Form->addRow(tr("&Year:"), YearEdit);

    SourceList = Named(new QListWidget(this), "SourceList");
    // Several sources can be marked, and RemoveSourceClick removes them together.
    SourceList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    AddFilesButton = Named(new QPushButton(tr("Add &files..."), this), "AddFilesButton");
    AddFolderButton = Named(new QPushButton(tr("Add f&older..."), this), "AddFolderButton");
    RemoveSourceButton = Named(new QPushButton(tr("&Remove"), this), "RemoveSourceButton");
    auto* SourceButtons = new QVBoxLayout;
    SourceButtons->addWidget(AddFilesButton);
    SourceButtons->addWidget(AddFolderButton);
    SourceButtons->addWidget(RemoveSourceButton);
    SourceButtons->addStretch();
    auto* Sources = new QHBoxLayout;
    Sources->addWidget(SourceList, 1);
    Sources->addLayout(SourceButtons);

    auto* Hint = new QLabel(tr("Formats: %1. Folders are read with their sub-folders, in name order; a book in "
                               "one file is split at its remedy or chapter headings. A text whose heading, "
                               "title, first line or file name names a remedy becomes that remedy's text, the "
                               "others chapters; the preview below shows where each text goes.")
                                .arg(SourceFormatList()),
                            this);
    Hint->setWordWrap(true);
    AddRemediesCheck =
        Named(new QCheckBox(tr("Add texts that name no known remedy as new &remedies"), this), "AddRemediesCheck");
    PreviewButton = Named(new QPushButton(tr("&Preview"), this), "PreviewButton");
    PreviewTable = Named(new QTableWidget(0, 4, this), "PreviewTable");
    PreviewTable->setHorizontalHeaderLabels({tr("File"), tr("Title"), tr("Remedy"), tr("Found by")});
    PreviewTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    // The handlers for a placement work on currentRow alone, so only one row may be selected at a
    // time.
    PreviewTable->setSelectionMode(QAbstractItemView::SingleSelection);
    PreviewTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PreviewTable->horizontalHeader()->setStretchLastSection(true);
    PreviewTable->verticalHeader()->hide();
    RemedyCombo = Named(new QComboBox(this), "RemedyCombo");
    // Must come before the completer calls below: a combo box that is not editable has no
    // completer.
    RemedyCombo->setEditable(true);
    // Typed text does not join the list, so findText can tell a listed remedy from a mere entry.
    RemedyCombo->setInsertPolicy(QComboBox::NoInsert);
    RemedyCombo->completer()->setCompletionMode(QCompleter::PopupCompletion);
    RemedyCombo->completer()->setFilterMode(Qt::MatchContains);
    RemedyCombo->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    SetRemedyButton = Named(new QPushButton(tr("Fi&le under this remedy"), this), "SetRemedyButton");
    ChapterButton = Named(new QPushButton(tr("Make a &chapter"), this), "ChapterButton");
    auto* Choice = new QHBoxLayout;
    Choice->addWidget(PreviewButton);
    Choice->addWidget(RemedyCombo, 1);
    Choice->addWidget(SetRemedyButton);
    Choice->addWidget(ChapterButton);
    SkipBadCheck =
        Named(new QCheckBox(tr("&Skip the bad files of a folder (they are listed) instead of stopping"), this),
              "SkipBadCheck");
    Buttons = Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this), "Buttons");
    Buttons->button(QDialogButtonBox::Ok)->setText(tr("&Build and install"));

    auto* Layout = new QVBoxLayout(this);
    Layout->addLayout(Form);
    Layout->addWidget(new QLabel(tr("Files and folders:"), this));
    Layout->addLayout(Sources, 1);
    Layout->addWidget(Hint);
    Layout->addWidget(AddRemediesCheck);
    Layout->addWidget(SkipBadCheck);
    Layout->addWidget(new QLabel(tr("Where the texts go:"), this));
    Layout->addWidget(PreviewTable, 2);
    Layout->addLayout(Choice);
    Layout->addWidget(Buttons);
    resize(820, 640);

    connect(AddFilesButton, &QPushButton::clicked, this, &TNewPackageDialog::AddFilesClick);
    connect(AddFolderButton, &QPushButton::clicked, this, &TNewPackageDialog::AddFolderClick);
    connect(RemoveSourceButton, &QPushButton::clicked, this, &TNewPackageDialog::RemoveSourceClick);
    connect(TitleEdit, &QLineEdit::textChanged, this, &TNewPackageDialog::UpdateButtons);
    connect(SourceList, &QListWidget::itemSelectionChanged, this, &TNewPackageDialog::UpdateButtons);
    connect(PreviewButton, &QPushButton::clicked, this, &TNewPackageDialog::PreviewClick);
    connect(SetRemedyButton, &QPushButton::clicked, this, &TNewPackageDialog::SetRemedyClick);
    connect(ChapterButton, &QPushButton::clicked, this, &TNewPackageDialog::MakeChapterClick);
    // Selecting a row offers its present remedy in the combo box. For a chapter the box keeps its
    // text, so a remedy picked earlier can be used for the next row.
    connect(PreviewTable, &QTableWidget::itemSelectionChanged, this, [this] {
        const int Row = PreviewTable->currentRow();
        // The remedy's name is kept beside the shown text, which is "chapter" (translated) for none.
        const QString Remedy = Row >= 0 ? PreviewTable->item(Row, 2)->data(Qt::UserRole).toString() : QString();
        if (!Remedy.isEmpty())
            RemedyCombo->setCurrentText(Remedy);
        UpdateButtons();
    });
    // SetRemedyButton depends on the typed text naming a listed remedy, so it is checked again at
    // each change.
    connect(RemedyCombo, &QComboBox::currentTextChanged, this, &TNewPackageDialog::UpdateButtons);
    // The option can change where texts go, so a preview on show is made again; with an empty
    // table there is nothing to refresh.
    connect(AddRemediesCheck, &QCheckBox::toggled, this, [this] {
        if (PreviewTable->rowCount() > 0)
            PreviewClick();
    });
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
    // Each list item's text is the source path itself, in the order of adding.
    for (int I = 0; I < SourceList->count(); ++I)
        Request.Sources << SourceList->item(I)->text();
    Request.AddRemedies = AddRemediesCheck->isChecked();
    // Placements chosen by hand go into previews and into the accepted request alike, so both
    // describe the same arrangement.
    Request.Choices = FChoices;
    Request.SkipBad = SkipBadCheck->isChecked();
    return Request;
}

// Call this before previews are wanted: until a previewer is set, PreviewClick does nothing and
// the preview button and the remedy box stay disabled.
void TNewPackageDialog::SetPreview(TPreviewer APreviewer, const QStringList& ARemedyNames)
{
    FPreviewer = std::move(APreviewer);
    RemedyCombo->clear();
    RemedyCombo->addItems(ARemedyNames);
    // Filling an empty combo box makes its first entry current; clearing the text keeps that
    // remedy from looking like the user's choice.
    RemedyCombo->setCurrentText(QString());
    UpdateButtons();
}

void TNewPackageDialog::PreviewClick()
{
    if (!FPreviewer)
        return;
    TPackageBuildRequest Preview = Request();
    Preview.Title = Preview.Title.isEmpty() ? QStringLiteral("Preview") : Preview.Title;
    Preview.DryRun = true;
    // An empty result leaves the table as it was.
    if (const std::optional<TPackageBuildResult> Result = FPreviewer(Preview))
        ShowPreview(*Result);
}

void TNewPackageDialog::ShowPreview(const TPackageBuildResult& AResult)
{
    // Going through zero rows drops the old items together with the selection; setting the new
    // count alone would keep both.
    PreviewTable->setRowCount(0);
    PreviewTable->setRowCount(static_cast<int>(AResult.Texts.size()));
    for (int Row = 0; Row < AResult.Texts.size(); ++Row) {
        const TBuiltText& Text = AResult.Texts[Row];
        auto* File = new QTableWidgetItem(QFileInfo(Text.File).fileName());
        // The cell shows only the file name, so the full path is stored beside it. SetRemedyClick
        // and MakeChapterClick use it as the key, which keeps files of the same name in different
        // folders apart.
        File->setData(Qt::UserRole, Text.File);
        File->setToolTip(Text.File);
        PreviewTable->setItem(Row, 0, File);
        PreviewTable->setItem(Row, 1, new QTableWidgetItem(Text.Title));
        //: the preview's remedy column for a text that becomes a chapter of the book
        SetRow(Row, Text.Remedy ? Text.RemedyName : tr("chapter"), Text.Rule);
        // Has to follow SetRow, which puts a fresh item without data into this column. An empty
        // name marks a chapter whatever the language of the shown word.
        PreviewTable->item(Row, 2)->setData(Qt::UserRole, Text.Remedy ? Text.RemedyName : QString());
    }
    PreviewTable->resizeColumnsToContents();
    UpdateButtons();
}

// The table owns its items and deletes the ones replaced here, so pointers to the old cells of
// columns 2 and 3 must not be kept.
void TNewPackageDialog::SetRow(int ARow, const QString& ARemedy, const QString& ARule)
{
    PreviewTable->setItem(ARow, 2, new QTableWidgetItem(ARemedy));
    PreviewTable->setItem(ARow, 3, new QTableWidgetItem(ARule));
}

void TNewPackageDialog::SetRemedyClick()
{
    const int Row = PreviewTable->currentRow();
    // MatchFixedString compares the whole text without regard to case: " arnica " is trimmed and
    // finds "Arnica", while "arn" finds nothing and the click has no effect.
    const int Remedy = RemedyCombo->findText(RemedyCombo->currentText().trimmed(), Qt::MatchFixedString);
    if (Row < 0 || Remedy < 0)
        return;
    // Stores the list's spelling of the name, not the typed one. The flag is false for a remedy
    // and true for a chapter.
    FChoices.insert(PreviewTable->item(Row, 0)->data(Qt::UserRole).toString(), {false, RemedyCombo->itemText(Remedy)});
    // The whole list again: another text of that remedy becomes a chapter, and says so.
    PreviewClick();
    // The new preview has dropped the selection. Selecting the row again keeps the user's place
    // and brings the combo box in line with the new result.
    PreviewTable->selectRow(Row);
}

void TNewPackageDialog::MakeChapterClick()
{
    const int Row = PreviewTable->currentRow();
    if (Row < 0)
        return;
    // A chapter carries no remedy name, only the flag.
    FChoices.insert(PreviewTable->item(Row, 0)->data(Qt::UserRole).toString(), {true, QString()});
    PreviewClick();
    PreviewTable->selectRow(Row);
}

// Takes paths of files and folders alike. The preview runs whenever the list holds a source, even
// if none of APaths was new.
void TNewPackageDialog::AddSources(const QStringList& APaths)
{
    for (const QString& Path : APaths) {
        // An empty path comes from a cancelled folder dialog; a path already listed is not added
        // twice.
        if (Path.isEmpty() || !SourceList->findItems(Path, Qt::MatchExactly).isEmpty())
            continue;
        SourceList->addItem(Path);
        // The first folder added while the title is blank lends its name: "/texts/Herbal" gives
        // "Herbal". Files do not, and a title already typed is kept.
        if (TitleEdit->text().trimmed().isEmpty() && QFileInfo(Path).isDir())
            TitleEdit->setText(QFileInfo(Path).fileName());
    }
    // Needed before the preview, since PreviewClick updates the buttons only when it gets a
    // result.
    UpdateButtons();
    if (SourceList->count() > 0)
        PreviewClick();
}

void TNewPackageDialog::AddFilesClick()
{
    AddSources(QFileDialog::getOpenFileNames(this, tr("Add text files"), QString(),
                                             tr("Texts (%1);;All files (*)").arg(SourceFilePatterns())));
}

void TNewPackageDialog::AddFolderClick()
{
    AddSources({QFileDialog::getExistingDirectory(this, tr("Add a folder of text files"))});
}

void TNewPackageDialog::RemoveSourceClick()
{
    // Deleting a list item also takes it out of its list widget; selectedItems returns a separate
    // list, so the loop is not disturbed.
    qDeleteAll(SourceList->selectedItems());
    UpdateButtons();
    // Rows of removed sources must not stay on show when no source is left or the preview gives no
    // result.
    PreviewTable->setRowCount(0);
    if (SourceList->count() > 0)
        PreviewClick();
}

void TNewPackageDialog::UpdateButtons()
{
    RemoveSourceButton->setEnabled(!SourceList->selectedItems().isEmpty());
    PreviewButton->setEnabled(FPreviewer && SourceList->count() > 0);
    // A table can keep a current row after its selection is cleared, so both are asked.
    const bool Picked = PreviewTable->currentRow() >= 0 && !PreviewTable->selectedItems().isEmpty();
    SetRemedyButton->setEnabled(Picked && RemedyCombo->findText(RemedyCombo->currentText().trimmed(), Qt::MatchFixedString) >= 0);
    ChapterButton->setEnabled(Picked);
    RemedyCombo->setEnabled(FPreviewer != nullptr);
    // A title of blanks counts as none. Author, year and a preview are not required.
    Buttons->button(QDialogButtonBox::Ok)->setEnabled(!TitleEdit->text().trimmed().isEmpty() && SourceList->count() > 0);
}
