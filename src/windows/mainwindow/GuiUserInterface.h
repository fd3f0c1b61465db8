#pragma once
// The user-interface port of the window program: Qt message boxes, the wait window, a
// progress dialog with Cancel, and the file dialogs. File filters are shown in Qt's form, for
// example "MM search results (*.mms)"; a filter in the pair form "text|patterns|..." is
// translated (QtFileFilter).
#include "windows/mainwindow/WaitForm.h"
#include "core/UserInterface.h"
#include "windows/textviews/ProgressForm.h"

#include <QPointer>

// AFilter in Qt's form: "text|patterns" pairs become "text (patterns)" entries separated by
// ";;" (a text that already names the patterns is kept); a filter without "|" is returned
// unchanged.
QString QtFileFilter(const QString& AFilter);

class TGuiUserInterface : public TUserInterface {
public:
    TGuiUserInterface();
    ~TGuiUserInterface() override;
    TGuiUserInterface(const TGuiUserInterface&) = delete;
    TGuiUserInterface& operator=(const TGuiUserInterface&) = delete;

    // The window that owns the boxes and dialogs (the main window once it exists).
    void SetOwner(QWidget* AOwner) { FOwner = AOwner; }
    // The folder the file dialogs open in.
    void SetFileFolder(const QString& AFolder) { FFileFolder = AFolder; }

    void ShowError(const QString& AMessage) override;
    void ShowInfo(const QString& AMessage) override;
    bool AskYesNo(const QString& AMessage) override;
    // A dialog with a password field (object name "PassphraseDialog").
    bool AskPassphrase(const QString& AMessage, QByteArray& APassphrase) override;

    bool WaitStart(const QString& AMessage) override;
    void WaitSetMsg(const QString& AMessage) override;
    bool WaitEnd() override;
    // The wait window while one is shown, else null.
    TWaitForm* WaitForm() const { return FWaitForm; }

    void ProgressStart(const QString& ACaption) override;
    void ProgressSet(int APercent) override;
    bool ProgressCancelled() override;
    void ProgressEnd() override;
    // The progress window while a run shows it, else null.
    TProgressForm* ProgressForm() const { return FProgress; }

    QString ChooseOpenFile(const QString& ACaption, const QString& AFilter) override;
    QString ChooseSaveFile(const QString& ACaption, const QString& AFilter) override;

    void ProcessEvents() override;

private:
    QPointer<QWidget> FOwner;
    QString FFileFolder;
    // Owned here, but children of the owner window, which may delete them first.
    QPointer<TWaitForm> FWaitForm;
    QPointer<TProgressForm> FProgress;
    bool FWaitCursor = false;  // the hourglass of a progress run is shown
};
