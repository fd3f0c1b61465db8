#pragma once
// File > "New package from files...": the book's title, author and year, the files and
// folders its texts come from, and whether texts that name no remedy become new remedies.
// OK is enabled once there is a title and a source.
#include "packages/PackageBuilder.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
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

    QLineEdit* TitleEdit = nullptr;
    QLineEdit* AuthorEdit = nullptr;
    QSpinBox* YearEdit = nullptr;
    QListWidget* SourceList = nullptr;
    QCheckBox* AddRemediesCheck = nullptr;
    QCheckBox* SkipBadCheck = nullptr;
    QPushButton* AddFilesButton = nullptr;
    QPushButton* AddFolderButton = nullptr;
    QPushButton* RemoveSourceButton = nullptr;
    QDialogButtonBox* Buttons = nullptr;

private:
    void AddFilesClick();
    void AddFolderClick();
    void RemoveSourceClick();
    void UpdateButtons();
};
