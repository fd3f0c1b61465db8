// The host link frame reader: the input sent as the bytes of one connection to a registered
// receiver, as another program would send them, then the connection closed. The receiver
// must handle or refuse every frame and close the connection; a connection it does not let
// go of within a few seconds counts as a finding.
#include "FuzzSupport.h"
#include "app/HostLinkProtocol.h"
#include "app/HostLinkReceiver.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

THostLinkReceiver* Receiver = nullptr;
qsizetype Delivered = 0;  // data bytes of the copy-data messages of the current input
int Connections = 0;      // connections the receiver's endpoint has taken

void RunEventsUntilClosed()
{
    QElapsedTimer Timer;
    Timer.start();
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (Connections > 0 && Receiver->findChildren<QLocalSocket*>().isEmpty())
            return;
        if (Timer.elapsed() > 5000)
            Fuzz::Fail("the receiver keeps a closed connection open");
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* AArgc, char*** AArgv)
{
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(Fuzz::ScratchDir().path()));
    Fuzz::InitQt(AArgc, AArgv);
    Receiver = new THostLinkReceiver;
    Receiver->Register(QStringLiteral("Lexora fuzz"));
    QObject::connect(Receiver, &THostLinkReceiver::CopyDataReceived, [](quint32, const QByteArray& AData) {
        if (AData.size() > qsizetype(HostLink::MaxDataSize))
            Fuzz::Fail("a frame larger than the limit was delivered");
        Delivered += AData.size();
    });
    QLocalServer* Server = Receiver->findChild<QLocalServer*>();
    if (!Server)
        Fuzz::Fail("the receiver has no endpoint");
    QObject::connect(Server, &QLocalServer::newConnection, [] { ++Connections; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* AData, size_t ASize)
{
    Delivered = 0;
    Connections = 0;
    {
        QLocalSocket Client;
        Client.connectToServer(Receiver->Window().SocketPath);
        if (!Client.waitForConnected(5000))
            Fuzz::Fail("cannot connect to the receiver", Client.errorString());
        if (ASize > 0) {
            Client.write(reinterpret_cast<const char*>(AData), static_cast<qint64>(ASize));
            while (Client.bytesToWrite() > 0 && Client.state() == QLocalSocket::ConnectedState)
                Client.waitForBytesWritten(100);
        }
        Client.disconnectFromServer();
    }
    RunEventsUntilClosed();
    if (Delivered > static_cast<qsizetype>(ASize))
        Fuzz::Fail("the receiver delivered more data than was sent");
    return 0;
}
