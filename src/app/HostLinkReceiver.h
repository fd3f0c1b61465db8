#pragma once
// The receiving end of the host link for one top-level window: a local-socket endpoint
// registered under the window's title. Other programs find it by title and deliver
// copy-data messages, restore and bring-to-front requests to it. Every frame is checked
// before it is acted on; a frame that breaks the protocol is ignored and its connection
// dropped. Each handled request is acknowledged after the connected slots have run, so a
// sender that waits for the acknowledgement knows the message has been handled.
//
// What other programs may cost the window is bounded: at most MaxConnections connections at
// once (a further one is closed at once), and a connection on which nothing arrives for
// IdleTimeoutMs (a frame left half sent, or no frame at all) is dropped. Senders connect,
// send and wait for the answer at once, so neither limit touches them; together the limits
// bound the data buffered for partial frames to MaxConnections frames.
//
// Use in a main window:
//   FHostLink.Register("Lexora");
//   connect(&FHostLink, &THostLinkReceiver::RemedyRequested, this, &...::ShowRemedyFromHost);
//   connect(&FHostLink, &THostLinkReceiver::RestoreRequested, ...);      // showNormal() if minimised
//   connect(&FHostLink, &THostLinkReceiver::BringToFrontRequested, ...); // raise(), activateWindow()
//   and call FHostLink.MarkActivated() whenever the window becomes active.
#include "app/HostLinkRegistry.h"

#include <QByteArray>
#include <QObject>
#include <QSet>
#include <QString>

class QLocalServer;
class QLocalSocket;

class THostLinkReceiver : public QObject {
    Q_OBJECT
public:
    explicit THostLinkReceiver(QObject* AParent = nullptr);
    ~THostLinkReceiver() override;  // unregisters

    // Opens the endpoint and registers the window titled ATitle (replacing an earlier
    // registration of this receiver). Throws EFileError naming what failed.
    void Register(const QString& ATitle);
    // Removes the registration and closes the endpoint. Safe to call when not registered.
    void Unregister();
    bool IsRegistered() const { return FRegistered; }

    static constexpr int DefaultMaxConnections = 16;
    static constexpr int DefaultIdleTimeoutMs = 5000;
    // Changes the limits for connections accepted from now on (tests shorten the time).
    void SetLimits(int AMaxConnections, int AIdleTimeoutMs);
    // Open connections, and the bytes received on them that wait for the rest of a frame.
    int ConnectionCount() const { return static_cast<int>(FConnections.size()); }
    qint64 BufferedBytes() const;
    const THostWindow& Window() const { return FWindow; }

    // Records that the window became the active one, so that enumeration lists it first.
    // False when the registration could not be updated.
    bool MarkActivated();
    // Changes the registered title. False when the registration could not be updated.
    bool SetTitle(const QString& ATitle);

Q_SIGNALS:
    // A copy-data message of any data kind.
    void CopyDataReceived(quint32 ADataKind, const QByteArray& AData);
    // A copy-data message of the remedy kind with at least 4 bytes: the RemId it carries.
    void RemedyRequested(int ARemId);
    void RestoreRequested();
    void BringToFrontRequested();
    // A frame was refused and its connection dropped (for diagnostics).
    void FrameRejected(const QString& AReason);

private:
    void AcceptConnections();
    void ReadFrames(QLocalSocket* ASocket);
    void ConnectionClosed(QLocalSocket* ASocket);
    void Reject(QLocalSocket* ASocket, const QString& AReason);
    void Dispatch(quint32 AMessage, quint32 ADataKind, const QByteArray& AData);
    bool Rewrite();

    void Forget(QLocalSocket* ASocket);

    QLocalServer* FServer = nullptr;
    QSet<QLocalSocket*> FConnections;
    int FMaxConnections = DefaultMaxConnections;
    int FIdleTimeoutMs = DefaultIdleTimeoutMs;
    THostWindow FWindow;
    bool FRegistered = false;
};
