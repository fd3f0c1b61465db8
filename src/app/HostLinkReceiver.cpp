/*
 * Listens on a local socket for one window, cuts the incoming bytes into frames and turns each
 * valid frame into a signal, then acknowledges it. Everything is driven by the event loop:
 * AcceptConnections wires up a socket and its idle timer, arrivals lead to ReadFrames, and that
 * calls Dispatch or Reject. FConnections holds the accepted sockets and is what the connection
 * limit counts. A connection is taken out through Forget before it is closed from this side, so
 * its late signals no longer reach the receiver. Register must succeed before title or activation
 * changes can reach the registry.
 */
#include "app/HostLinkReceiver.h"

#include "app/HostLinkProtocol.h"
#include "core/Errors.h"

#include <QCoreApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QVariant>

#include <algorithm>

namespace {

// Set on a connection while its frames are being handled, so a slot that runs a nested
// event loop cannot make the same frames be handled twice.
const char* const BusyProperty = "hostLinkBusy";

}  // namespace

THostLinkReceiver::THostLinkReceiver(QObject* AParent) : QObject(AParent) {}

THostLinkReceiver::~THostLinkReceiver()
{
    Unregister();
}

// An earlier registration is dropped first, and the members are set only once both the endpoint
// and the registry entry exist. If either step throws, the receiver is therefore left
// unregistered.
void THostLinkReceiver::Register(const QString& ATitle)
{
    Unregister();
    THostWindow Window = HostLinkRegistry::NewWindow(ATitle);
    auto* Server = new QLocalServer(this);
    // The option takes effect in listen(), so it has to be set before; it limits the endpoint to
    // the user running the program.
    Server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(Window.SocketPath);  // a left-over file of a dead process with our pid
    if (!Server->listen(Window.SocketPath)) {
        // The reason is copied because the server that holds it is deleted before the throw.
        const QString Reason = Server->errorString();
        delete Server;
        throw EFileError(QCoreApplication::translate("THostLinkReceiver", "Cannot open the window endpoint \"%1\": %2")
                             .arg(Window.SocketPath, Reason));
    }
    connect(Server, &QLocalServer::newConnection, this, &THostLinkReceiver::AcceptConnections);
    try {
        // Written only after the endpoint listens, so a program that finds the entry has something
        // to connect to. A failed write closes the endpoint again.
        HostLinkRegistry::Write(Window);
    } catch (...) {
        delete Server;
        QLocalServer::removeServer(Window.SocketPath);
        throw;
    }
    FServer = Server;
    FWindow = Window;
    FRegistered = true;
}

void THostLinkReceiver::Unregister()
{
    // The entry goes before the endpoint, so that other programs stop finding the window before it
    // stops answering.
    if (FRegistered)
        HostLinkRegistry::Remove(FWindow);
    FRegistered = false;
    delete FServer;  // closes the endpoint and every open connection
    FServer = nullptr;
    FConnections.clear();
}

bool THostLinkReceiver::MarkActivated()
{
    FWindow.Activated = HostLinkRegistry::NextActivationStamp();
    return Rewrite();
}

bool THostLinkReceiver::SetTitle(const QString& ATitle)
{
    // The new title stays in FWindow even if the write fails, and the next successful Rewrite
    // carries it. The socket path is unchanged, so open connections go on.
    FWindow.Title = ATitle;
    return Rewrite();
}

bool THostLinkReceiver::Rewrite()
{
    if (!FRegistered)
        return false;
    try {
        HostLinkRegistry::Write(FWindow);
        return true;
    } catch (const EMMError&) {
        return false;
    }
}

void THostLinkReceiver::SetLimits(int AMaxConnections, int AIdleTimeoutMs)
{
    // Values below 1 are raised to 1. Timers of connections already open keep their old interval.
    FMaxConnections = std::max(AMaxConnections, 1);
    FIdleTimeoutMs = std::max(AIdleTimeoutMs, 1);
}

qint64 THostLinkReceiver::BufferedBytes() const
{
    qint64 Bytes = 0;
    for (const QLocalSocket* Socket : FConnections)
        Bytes += Socket->bytesAvailable();
    return Bytes;
}

void THostLinkReceiver::AcceptConnections()
{
    while (QLocalSocket* Socket = FServer->nextPendingConnection()) {
        // With the default of 16, a seventeenth connection is aborted without entering
        // FConnections; the loop goes on to the other pending ones.
        if (FConnections.size() >= FMaxConnections) {
            Socket->abort();
            Socket->deleteLater();
            Q_EMIT FrameRejected(QStringLiteral("more than %1 connections at once").arg(FMaxConnections));
            continue;
        }
        FConnections.insert(Socket);
        // Room for exactly one largest frame, 12 + 1048576 bytes. With a smaller buffer such a
        // frame would never be fully available and ReadFrames would wait until the idle timer
        // dropped it.
        Socket->setReadBufferSize(HostLink::HeaderSize + HostLink::MaxDataSize);
        // Restarted by every arrival: a connection that falls silent is dropped.
        auto* Idle = new QTimer(Socket);
        Idle->setSingleShot(true);
        Idle->setInterval(FIdleTimeoutMs);
        connect(Idle, &QTimer::timeout, this, [this, Socket, Idle] {
            if (Socket->property(BusyProperty).toBool())
                return Idle->start();  // its frame is being handled (a slot may show a box)
            Reject(Socket, Socket->bytesAvailable() > 0
                               ? QStringLiteral("frame left unfinished for %1 ms").arg(FIdleTimeoutMs)
                               : QStringLiteral("connection idle for %1 ms").arg(FIdleTimeoutMs));
        });
        connect(Socket, &QLocalSocket::readyRead, this, [this, Socket, Idle] {
            Idle->start();
            ReadFrames(Socket);
        });
        connect(Socket, &QLocalSocket::disconnected, this, [this, Socket] { ConnectionClosed(Socket); });
        // Covers sockets deleted along with the server. The pointer serves only as a key here, as
        // the socket part of the object is already destroyed.
        connect(Socket, &QObject::destroyed, this, [this, Socket] { FConnections.remove(Socket); });
        Idle->start();
        ReadFrames(Socket);  // data may have arrived before the slots were connected
    }
}

void THostLinkReceiver::Forget(QLocalSocket* ASocket)
{
    FConnections.remove(ASocket);
    // Without this, the abort() in Reject could emit disconnected and run ConnectionClosed on a
    // rejected socket. It does not cover the timer's own signal, so the timer is stopped
    // separately.
    ASocket->disconnect(this);
    if (auto* Idle = ASocket->findChild<QTimer*>())
        Idle->stop();
}

void THostLinkReceiver::ReadFrames(QLocalSocket* ASocket)
{
    if (ASocket->property(BusyProperty).toBool())
        return;
    // A connected slot may delete the socket, for example by unregistering the window; the guarded
    // pointer then becomes null.
    QPointer<QLocalSocket> Socket(ASocket);
    Socket->setProperty(BusyProperty, true);
    while (Socket && Socket->bytesAvailable() >= HostLink::HeaderSize) {
        char Header[HostLink::HeaderSize];
        // The header is only peeked at, so an incomplete frame stays whole in the buffer: of a
        // frame with 4 data bytes, 14 of 16 received bytes are left for the next arrival.
        if (Socket->peek(Header, HostLink::HeaderSize) != HostLink::HeaderSize)
            break;
        const quint32 Message = HostLink::ReadUInt32(Header);
        const quint32 DataKind = HostLink::ReadUInt32(Header + 4);
        const quint32 Length = HostLink::ReadUInt32(Header + 8);
        // The rejecting returns leave the busy mark set, so nothing more is read from a socket
        // waiting to be deleted.
        if (!HostLink::IsKnownMessage(Message))
            return Reject(Socket, QStringLiteral("unknown message %1").arg(Message));
        if (Length > HostLink::MaxDataSize)
            return Reject(Socket, QStringLiteral("data length %1 exceeds the limit of %2 bytes").arg(Length).arg(HostLink::MaxDataSize));
        if (Message != HostLink::MsgCopyData && (Length != 0 || DataKind != 0))
            return Reject(Socket, QStringLiteral("message %1 carries data").arg(Message));
        if (Socket->bytesAvailable() < HostLink::HeaderSize + qint64(Length))
            break;  // the rest of the frame has not arrived yet
        Socket->skip(HostLink::HeaderSize);
        const QByteArray Data = Socket->read(Length);
        Dispatch(Message, DataKind, Data);
        // Nothing of the receiver is touched after this either, since the slot that deleted the
        // socket may have deleted the receiver too.
        if (!Socket)
            return;
        if (Socket->state() == QLocalSocket::ConnectedState) {
            QByteArray Ack;
            HostLink::AppendUInt32(Ack, Message);
            Socket->write(Ack);
            // Pushes the acknowledgement out now; the next frame's slots may run for long before
            // the event loop gets to write.
            Socket->flush();
        }
    }
    if (Socket)
        Socket->setProperty(BusyProperty, false);
}

void THostLinkReceiver::ConnectionClosed(QLocalSocket* ASocket)
{
    // A last pass for frames that arrived before the peer closed; they are dispatched but not
    // acknowledged. Bytes still left over are reported as truncated.
    ReadFrames(ASocket);
    if (ASocket->bytesAvailable() > 0)
        Q_EMIT FrameRejected(QStringLiteral("truncated frame of %1 bytes").arg(ASocket->bytesAvailable()));
    Forget(ASocket);
    ASocket->deleteLater();
}

void THostLinkReceiver::Reject(QLocalSocket* ASocket, const QString& AReason)
{
    Forget(ASocket);
    ASocket->abort();
    ASocket->deleteLater();
    Q_EMIT FrameRejected(AReason);
}

void THostLinkReceiver::Dispatch(quint32 AMessage, quint32 ADataKind, const QByteArray& AData)
{
    switch (AMessage) {
    case HostLink::MsgCopyData:
        Q_EMIT CopyDataReceived(ADataKind, AData);
        // A remedy message raises both signals, the general one first. Data kind 2 with the bytes
        // 2C 01 00 00 requests RemId 300.
        if (const auto RemId = HostLink::RemIdFromCopyData(ADataKind, AData))
            Q_EMIT RemedyRequested(*RemId);
        break;
    case HostLink::MsgRestore:
        Q_EMIT RestoreRequested();
        break;
    case HostLink::MsgBringToFront:
        Q_EMIT BringToFrontRequested();
        break;
    default:
        break;
    }
}
