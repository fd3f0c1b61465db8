#pragma once
// The link to the host repertorisation program: finding its window, delivering copy-data
// messages to a window, and the rubric that a result page sends to the host.
// The receiving side (the window's own endpoint and the RemId requests it gets) is
// THostLinkReceiver; the wire format is in HostLinkProtocol.h.
#include "app/HostLinkRegistry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

class TUserInterface;

// The error shown when no host window is registered (translated where it is shown).
inline constexpr const char* HostNotRunningMessage =
    QT_TRANSLATE_NOOP("HostLink", "Vantrel is not running, please run it and try again.");

// Default time a sender waits for a window to acknowledge a copy-data message.
constexpr int HostLinkTimeoutMs = 10000;

// True for a title the host's main window carries: it begins with "Vantrel", does not
// contain "Studio" (the host's project opened in the development environment the host is
// built with has windows titled like that), and is exactly "Vantrel" or begins with
// "Vantrel -". Only the first 255 characters of the title are looked at.
bool IsHostWindowTitle(const QString& ATitle);

// The host's window: the first registered window, most recently activated first, with a
// host title. Throws EFileError when the window registry folder is unsafe.
std::optional<THostWindow> FindHostWindow();

// The most recently activated registered window whose title is exactly ATitle.
std::optional<THostWindow> FindWindowByTitle(const QString& ATitle);

// Delivers one copy-data message to AWindow and waits until the window has handled it.
// Throws EMMError naming the window when it cannot be reached, refuses the message, or
// does not acknowledge it within ATimeoutMs.
void DeliverCopyData(const THostWindow& AWindow, quint32 ADataKind, const QByteArray& AData,
                     int ATimeoutMs = HostLinkTimeoutMs);

// DeliverCopyData, then asks the window to restore itself if minimised and to come to the
// foreground. Those two requests follow a delivered message on a best-effort basis; their
// failure is not an error.
void CopyDataToWindow(const THostWindow& AWindow, quint32 ADataKind, const QByteArray& AData,
                      int ATimeoutMs = HostLinkTimeoutMs);

// Sends an 8-bit text with its terminating zero byte (data kind 0) to the host window.
// Without a host window, shows HostNotRunningMessage through AUI and returns false.
// Delivery failures throw as in DeliverCopyData.
bool SendTextToHost(const QByteArray& AText, TUserInterface& AUI);

// A top-level node of a result tree as the host rubric needs it.
struct THostRubricNode {
    int RemId = -1;
    int ChildCount = 0;  // matching texts under the node
};

// The rubric text for a result page grouped by remedy: the search text with every ";"
// turned into ",", then ";", then "RemId;grade;" for each node in order whose RemId lies in
// 1..9999. With AExportWithGrades the grade is 3 raised to (children / largest children
// count), rounded, so it runs from 1 to 3; without it every grade is 1. The text is in the
// locale's 8-bit encoding, without the zero byte.
QByteArray HostRubricText(const QString& ASearchStr, const QList<THostRubricNode>& ANodes, bool AExportWithGrades);

// Sends HostRubricText to the host (SendTextToHost). False when the host is not running.
bool SendRemediesToHost(const QString& ASearchStr, const QList<THostRubricNode>& ANodes, bool AExportWithGrades,
                        TUserInterface& AUI);
