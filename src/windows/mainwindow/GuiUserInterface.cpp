/*
 * Carries out the program's questions, messages and progress display with Qt widgets, blocking the
 * caller for modal ones and returning at once for the wait and progress windows. Those two stay
 * open between calls and are held in guarded pointers, so a call without a window does nothing or
 * returns false. Calls that open or close them also run the event loop, so other handlers may run
 * before they return.
 */
#include "windows/mainwindow/GuiUserInterface.h"
#include "windows/mainwindow/InterfaceTexts.h"
#include "windows/mainwindow/WaitForm.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace {

// Runs the box modally and returns the button that ended it. A null AOwner gives a box without a
// parent.
QMessageBox::StandardButton ShowBox(QWidget* AOwner, QMessageBox::Icon AIcon, const QString& AMessage,
                                    QMessageBox::StandardButtons AButtons, QMessageBox::StandardButton ADefault)
{
    QMessageBox Box(AIcon, QLatin1String(ApplicationTitle), DisplayLineBreaks(AMessage), AButtons, AOwner);
    Box.setDefaultButton(ADefault);
    return static_cast<QMessageBox::StandardButton>(Box.exec());
}

}  // namespace

// Walks the parts two at a time: "Text|*.txt;*.md|All (*.*)|*.*" becomes "Text (*.txt *.md);;All
// (*.*)". Pairs with empty patterns are left out, and an empty text is replaced by the patterns.
QString QtFileFilter(const QString& AFilter)
{
    if (!AFilter.contains(QLatin1Char('|')))
        return AFilter;
    const QStringList Parts = AFilter.split(QLatin1Char('|'));
    QStringList Entries;
    // Testing I + 1 drops a last part that has no partner and keeps the index in range.
    for (qsizetype I = 0; I + 1 < Parts.size(); I += 2) {
        const QString Text = Parts[I].trimmed();
        const QString Patterns = QString(Parts[I + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')).simplified();
        if (Patterns.isEmpty())
            continue;
        if (Text.contains(QLatin1Char('(')))
            Entries << Text;  // already names its patterns
        else
            Entries << (Text.isEmpty() ? Patterns : Text) + QStringLiteral(" (") + Patterns + QLatin1Char(')');
    }
    return Entries.join(QStringLiteral(";;"));
}

TGuiUserInterface::TGuiUserInterface() = default;
TGuiUserInterface::~TGuiUserInterface()
{
    // If the owner window went first, both pointers are already null and delete does nothing.
    delete FWaitForm.data();
    delete FProgress.data();
}

void TGuiUserInterface::ShowError(const QString& AMessage)
{
    ShowBox(FOwner, QMessageBox::Critical, AMessage, QMessageBox::Ok, QMessageBox::Ok);
}

void TGuiUserInterface::ShowInfo(const QString& AMessage)
{
    ShowBox(FOwner, QMessageBox::Information, AMessage, QMessageBox::Ok, QMessageBox::Ok);
}

bool TGuiUserInterface::AskYesNo(const QString& AMessage)
{
    // Enter answers Yes, the default button; Escape or closing the box counts as No.
    return ShowBox(FOwner, QMessageBox::Warning, AMessage, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes) ==
           QMessageBox::Yes;
}

bool TGuiUserInterface::AskPassphrase(const QString& AMessage, QByteArray& APassphrase)
{
    QInputDialog Dialog(FOwner);
    Dialog.setObjectName(QStringLiteral("PassphraseDialog"));
    Dialog.setWindowTitle(QLatin1String(ApplicationTitle));
    Dialog.setLabelText(DisplayLineBreaks(AMessage));
    Dialog.setTextEchoMode(QLineEdit::Password);
    // An empty entry is treated like Cancel, and APassphrase keeps its old value in both cases.
    if (Dialog.exec() != QDialog::Accepted || Dialog.textValue().isEmpty())
        return false;
    APassphrase = Dialog.textValue().toUtf8();
    return true;
}

bool TGuiUserInterface::WaitStart(const QString& AMessage)
{
    // Starts are not counted: a second start returns false and keeps the first message, and a
    // single WaitEnd closes the window.
    if (FWaitForm)
        return false;
    FWaitForm = new TWaitForm(FOwner, AMessage);
    FWaitForm->show();
    // Paints right away, since the caller's work may keep the event loop from running for a while.
    FWaitForm->repaint();
    QCoreApplication::processEvents();
    return true;
}

void TGuiUserInterface::WaitSetMsg(const QString& AMessage)
{
    if (FWaitForm)
        FWaitForm->SetMessage(AMessage);
}

bool TGuiUserInterface::WaitEnd()
{
    if (!FWaitForm)
        return false;
    FWaitForm->hide();
    // Deleting also clears the guarded pointer, which lets the next WaitStart create a new window.
    delete FWaitForm.data();
    QCoreApplication::processEvents();
    return true;
}

// The progress window of a run, with the hourglass cursor while it lasts. Its question on
// closing is this port's Yes/No box.
void TGuiUserInterface::ProgressStart(const QString& ACaption)
{
    // Ends a run that is still open, so its window is not leaked and its cursor is taken off the
    // stack.
    ProgressEnd();
    // The callback captures this, so the window must not outlive this object; the destructor
    // deletes it for that reason.
    FProgress = new TProgressForm(FOwner, [this](const QString& AQuestion) { return AskYesNo(AQuestion); });
    FProgress->SetCaption(ACaption);
    FProgress->show();
    if (!FWaitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        FWaitCursor = true;
    }
    QCoreApplication::processEvents();
}

void TGuiUserInterface::ProgressSet(int APercent)
{
    if (FProgress)
        FProgress->SetGaugeValue(APercent);
}

bool TGuiUserInterface::ProgressCancelled()
{
    return FProgress && FProgress->CancelRequested();
}

void TGuiUserInterface::ProgressEnd()
{
    if (FProgress) {
        FProgress->SetFinished();
        FProgress->close();
        delete FProgress.data();
    }
    // Kept apart from the window's branch: if the owner already deleted the window, the cursor
    // must still be restored. Override cursors form a stack, so the one push needs exactly one
    // pop, and the flag makes repeated calls harmless.
    if (FWaitCursor) {
        QApplication::restoreOverrideCursor();
        FWaitCursor = false;
    }
}

QString TGuiUserInterface::ChooseOpenFile(const QString& ACaption, const QString& AFilter)
{
    // Returns an empty string when the user cancels.
    return QFileDialog::getOpenFileName(FOwner, ACaption, FFileFolder, QtFileFilter(AFilter));
}

QString TGuiUserInterface::ChooseSaveFile(const QString& ACaption, const QString& AFilter)
{
    return QFileDialog::getSaveFileName(FOwner, ACaption, FFileFolder, QtFileFilter(AFilter));
}

void TGuiUserInterface::ProcessEvents()
{
    QCoreApplication::processEvents();
}
