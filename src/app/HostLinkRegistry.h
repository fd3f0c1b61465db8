#pragma once
// The registry of top-level windows that take part in the host link. Each window writes one
// registration file (title, socket path, process id, activation stamp) into a per-user
// folder that only the user can enter, so only the user's own processes find and reach it:
//   $XDG_RUNTIME_DIR/lexora-windows, else /tmp/lexora-windows-<uid>, mode 0700.
#include <QList>
#include <QString>
#include <QtGlobal>

// One registered top-level window.
struct THostWindow {
    QString Title;
    QString SocketPath;        // the window's local-socket endpoint
    qint64 Pid = 0;            // the process that owns the window
    qint64 Activated = 0;      // stamp of its last activation; larger is more recent
    QString RegistrationFile;  // the registration file describing it
};

namespace HostLinkRegistry {

// The registry folder for this user (not created, not checked).
QString Folder();

// Creates the registry folder when missing and checks that it is a real folder owned by
// this user that neither group nor others can access. Returns its path; throws EFileError
// naming the folder and what is wrong.
QString EnsureFolder();

// A new registration for a window of this process titled ATitle: unique socket and
// registration file names in the registry folder, stamped as just activated. Nothing is
// written yet. Throws EFileError when the folder fails the checks of EnsureFolder.
THostWindow NewWindow(const QString& ATitle);

// A stamp later than every stamp this process handed out before.
qint64 NextActivationStamp();

// Writes (or replaces) the registration file of AWindow.RegistrationFile. Throws EFileError.
void Write(const THostWindow& AWindow);

// Removes a window's registration file; removes its socket file too when that lies in the
// registry folder.
void Remove(const THostWindow& AWindow);

// Every live registered window, most recently activated first. Registrations whose process
// is gone or whose endpoint refuses connections, and unreadable registration files, are
// removed on the way. Throws EFileError when the folder fails the checks of EnsureFolder.
QList<THostWindow> EnumTopLevelWindows();

}  // namespace HostLinkRegistry
