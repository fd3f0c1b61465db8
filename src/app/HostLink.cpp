/*
 * Finds the host's window among the registered windows and sends it framed messages over a local
 * socket, waiting for the answer to each one. A send runs in a fixed order: the size check, the
 * connection, then one Request per frame on that same connection. Rubric text is built separately
 * and passes through SendTextToHost, which adds the zero byte and picks the window. Nothing is
 * kept between calls, so each send looks up the window and connects anew. Failures to deliver
 * surface as EMMError, while a missing host is shown to the user and returned as false.
 */
#include "app/HostLink.h"

#include "app/HostLinkProtocol.h"
#include "core/Errors.h"
#include "core/UserInterface.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QLocalSocket>

#include <cmath>

namespace {

const QString HostTitle = QStringLiteral("Vantrel");
// Windows of the host's project in its development environment carry this word.
const QString DevelopmentEnvironmentWord = QStringLiteral("Studio");
constexpr int MaxTitleLength = 255;
constexpr int FollowUpTimeoutMs = 2000;

// Clamps to 0 because Qt's waitFor functions take a negative time as "wait without limit".
int Remaining(const QDeadlineTimer& ADeadline)
{
    return int(std::max<qint64>(0, ADeadline.remainingTime()));
}

// Sends one request frame on an open connection and waits for its acknowledgement.
void Request(QLocalSocket& ASocket, const THostWindow& AWindow, quint32 AMessage, quint32 ADataKind,
             const QByteArray& AData, int ATimeoutMs)
{
    // One deadline covers both the writing and the wait for the answer, so a slow write leaves
    // less time for the acknowledgement.
    const QDeadlineTimer Deadline(ATimeoutMs);
    // AText names the window as %1.
    auto Fail = [&](const char* AText) {
        // QT_TRANSLATE_NOOP only marks a text for translation; the lookup happens here, in the
        // same "HostLink" context.
        return EMMError(QCoreApplication::translate("HostLink", AText).arg(AWindow.Title));
    };
    const auto NoAnswer = [&] {
        return EMMError(QCoreApplication::translate("HostLink", "The window \"%1\" did not answer within %2 ms.")
                            .arg(AWindow.Title, QString::number(ATimeoutMs)));
    };
    ASocket.write(HostLink::EncodeFrame(AMessage, ADataKind, AData));
    // waitForBytesWritten may return after part of the frame has gone out, so it is repeated until
    // the buffer is empty.
    while (ASocket.bytesToWrite() > 0)
        if (!ASocket.waitForBytesWritten(Remaining(Deadline)))
            throw EMMError(QCoreApplication::translate("HostLink", "The window \"%1\" did not take the message: %2.")
                               .arg(AWindow.Title, ASocket.errorString()));
    while (ASocket.bytesAvailable() < HostLink::AckSize) {
        if (Deadline.hasExpired())
            throw NoAnswer();
        // The wait can fail although the answer has arrived, for instance when the peer closes
        // right after it, so the byte count is tested again. A closed connection without an answer
        // is how the receiver refuses a frame; an open one means it is merely late.
        if (!ASocket.waitForReadyRead(Remaining(Deadline)) && ASocket.bytesAvailable() < HostLink::AckSize) {
            if (ASocket.state() != QLocalSocket::ConnectedState)
                throw Fail(QT_TRANSLATE_NOOP("HostLink", "The window \"%1\" refused the message."));
            throw NoAnswer();
        }
    }
    char Ack[HostLink::AckSize];
    // The answer repeats the message number, which ties it to this request when several follow
    // each other on one connection.
    if (ASocket.read(Ack, HostLink::AckSize) != HostLink::AckSize || HostLink::ReadUInt32(Ack) != AMessage)
        throw Fail(QT_TRANSLATE_NOOP("HostLink", "The window \"%1\" gave a wrong answer."));
}

// The connection has its own time allowance: a delivery with 10000 ms may spend up to that on
// connecting and as much again in Request.
void Connect(QLocalSocket& ASocket, const THostWindow& AWindow, int ATimeoutMs)
{
    ASocket.connectToServer(AWindow.SocketPath);
    if (ASocket.state() != QLocalSocket::ConnectedState && !ASocket.waitForConnected(ATimeoutMs))
        throw EMMError(QCoreApplication::translate("HostLink", "The window \"%1\" cannot be reached: %2")
                           .arg(AWindow.Title, ASocket.errorString()));
}

// Runs before connecting, so an oversized message costs no connection; the receiver applies the
// same limit to the announced length.
void CheckSize(const THostWindow& AWindow, const QByteArray& AData)
{
    if (quint64(AData.size()) > HostLink::MaxDataSize)
        throw EMMError(
            QCoreApplication::translate(
                "HostLink", "The message for the window \"%1\" is %2 bytes long; at most %3 bytes can be sent.")
                .arg(AWindow.Title)
                .arg(AData.size())
                .arg(HostLink::MaxDataSize));
}

}  // namespace

bool IsHostWindowTitle(const QString& ATitle)
{
    const QString Title = ATitle.left(MaxTitleLength);
    if (!Title.startsWith(HostTitle) || Title.contains(DevelopmentEnvironmentWord))
        return false;
    // The blank before the hyphen matters: the host's name followed by " - Case" passes, followed
    // by "-Case" it does not.
    return Title == HostTitle || Title.startsWith(HostTitle + QStringLiteral(" -"));
}

std::optional<THostWindow> FindHostWindow()
{
    for (const THostWindow& Window : HostLinkRegistry::EnumTopLevelWindows())
        if (IsHostWindowTitle(Window.Title))
            return Window;
    return std::nullopt;
}

std::optional<THostWindow> FindWindowByTitle(const QString& ATitle)
{
    for (const THostWindow& Window : HostLinkRegistry::EnumTopLevelWindows())
        if (Window.Title == ATitle)
            return Window;
    return std::nullopt;
}

void DeliverCopyData(const THostWindow& AWindow, quint32 ADataKind, const QByteArray& AData, int ATimeoutMs)
{
    CheckSize(AWindow, AData);
    QLocalSocket Socket;
    Connect(Socket, AWindow, ATimeoutMs);
    Request(Socket, AWindow, HostLink::MsgCopyData, ADataKind, AData, ATimeoutMs);
}

void CopyDataToWindow(const THostWindow& AWindow, quint32 ADataKind, const QByteArray& AData, int ATimeoutMs)
{
    CheckSize(AWindow, AData);
    QLocalSocket Socket;
    Connect(Socket, AWindow, ATimeoutMs);
    Request(Socket, AWindow, HostLink::MsgCopyData, ADataKind, AData, ATimeoutMs);
    try {
        // Both requests share one try block: if the restore request fails, bring-to-front is not
        // sent, so a late restore answer cannot be mistaken for its own.
        Request(Socket, AWindow, HostLink::MsgRestore, 0, {}, FollowUpTimeoutMs);
        Request(Socket, AWindow, HostLink::MsgBringToFront, 0, {}, FollowUpTimeoutMs);
    } catch (const EMMError&) {
        // The message itself has been handled; a window that ignores the requests to come
        // forward is no failure of the send.
    }
}

bool SendTextToHost(const QByteArray& AText, TUserInterface& AUI)
{
    const std::optional<THostWindow> Host = FindHostWindow();
    if (!Host) {
        AUI.ShowError(QCoreApplication::translate("HostLink", HostNotRunningMessage));
        return false;
    }
    QByteArray Data = AText;
    // QByteArray::size() does not count the array's implicit terminator, so the zero must be
    // appended to be sent: "abc" travels as 4 data bytes, an empty text as 1.
    Data.append('\0');
    CopyDataToWindow(*Host, HostLink::DataKindText, Data);
    return true;
}

// With grades, the search "a;b" and the nodes (12, 4 children), (-1, 9 children), (30, 2 children)
// give "a,b;12;3;30;2;". The node with RemId -1 is left out and its 9 children do not count
// towards the maximum.
QByteArray HostRubricText(const QString& ASearchStr, const QList<THostRubricNode>& ANodes, bool AExportWithGrades)
{
    auto IsRemedy = [](const THostRubricNode& ANode) { return ANode.RemId >= 1 && ANode.RemId <= 9999; };

    QString Text = ASearchStr;
    // The semicolon separates the fields, so one inside the search text would shift every field
    // after it.
    Text.replace(QLatin1Char(';'), QLatin1Char(','));
    Text += QLatin1Char(';');

    double Factor = 1.0;
    if (AExportWithGrades) {
        int Max = 0;
        for (const THostRubricNode& Node : ANodes)
            if (IsRemedy(Node))
                Max = std::max(Max, Node.ChildCount);
        // Without any children the division below would be by zero; with 1, each node gets 3 to
        // the power 0, which is grade 1.
        if (Max == 0)
            Max = 1;
        // For a largest count of 4 the factor is about 1.316: 1 child gives 1.316, rounded to 1; 2
        // give 1.73, rounded to 2; 4 give 3.
        Factor = std::pow(10.0, std::log10(3.0) / Max);  // the Max-th root of 3
    }
    for (const THostRubricNode& Node : ANodes) {
        if (!IsRemedy(Node))
            continue;
        const long Grade = AExportWithGrades ? std::lround(std::pow(Factor, Node.ChildCount)) : 1;
        Text += QStringLiteral("%1;%2;").arg(Node.RemId).arg(Grade);
    }
    return Text.toLocal8Bit();
}

bool SendRemediesToHost(const QString& ASearchStr, const QList<THostRubricNode>& ANodes, bool AExportWithGrades,
                        TUserInterface& AUI)
{
    return SendTextToHost(HostRubricText(ASearchStr, ANodes, AExportWithGrades), AUI);
}
