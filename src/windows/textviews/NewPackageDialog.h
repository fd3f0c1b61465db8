#pragma once
// File > "New package from files...": the book's title, author and year, the files and
// folders its texts come from, and whether texts that name no remedy become new remedies.
// The preview lists every text with the remedy it goes to (and by which rule) or "chapter";
// a text can be filed under another remedy or made a chapter before building. OK is enabled
// once there is a title and a source.
#include "packages/PackageBuilder.h"

#include <QDialog>
#include <functional>

class QCheckBox;
class QComboBox;
class QDialogButtonBox;
class QTableWidget;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;

class TNewPackageDialog : public QDialog {
    Q_OBJECT
public:
    explicit TNewPackageDialog(QWidget* AParent = nullptr);

    // What the person filled in; OutFile and Passphrase are left to the caller.
    TPackageBuildRequest Request() const;
    // Appends files or folders to the source list (the add buttons' work); a first folder
    // also proposes its name as the title.
    void AddSources(const QStringList& APaths);

    // What the preview runs (a dry run of the build, errors shown by the caller; nullopt when
    // it failed) and the remedy names it offers; without them the dialog has no preview.
    using TPreviewer = std::function<std::optional<TPackageBuildResult>(const TPackageBuildRequest&)>;
    void SetPreview(TPreviewer APreviewer, const QStringList& ARemedyNames);
    // Runs the preview and fills the table.
    void PreviewClick();
    // The selected text goes to the remedy in RemedyCombo, or becomes a chapter.
    void SetRemedyClick();
    void MakeChapterClick();

    QLineEdit* TitleEdit = nullptr;
    QLineEdit* AuthorEdit = nullptr;
    QSpinBox* YearEdit = nullptr;
    QListWidget* SourceList = nullptr;
    QCheckBox* AddRemediesCheck = nullptr;
    QCheckBox* SkipBadCheck = nullptr;
    QPushButton* AddFilesButton = nullptr;
    QPushButton* AddFolderButton = nullptr;
    QPushButton* RemoveSourceButton = nullptr;
    QPushButton* PreviewButton = nullptr;
    QTableWidget* PreviewTable = nullptr;  // File, Title, Remedy, Found by
    QComboBox* RemedyCombo = nullptr;
    QPushButton* SetRemedyButton = nullptr;
    QPushButton* ChapterButton = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    void AddFilesClick();
    void AddFolderClick();
    void RemoveSourceClick();
    void UpdateButtons();
    void ShowPreview(const TPackageBuildResult& AResult);
    void SetRow(int ARow, const QString& ARemedy, const QString& ARule);

    TPreviewer FPreviewer;
    QHash<QString, TTextChoice> FChoices;
};
