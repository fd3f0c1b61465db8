#pragma once
// Wire format of the link between top-level windows of cooperating programs (Lexora and
// the host), carried over local sockets.
//
// A request frame is three 32-bit little-endian fields followed by the data:
//   message number, data kind, data length, data bytes.
// The message number says what is asked: a copy-data delivery (data kind and bytes as the
// sender gives them), a restore request or a bring-to-front request (both without data).
// The receiver answers every request it has handled with the 4-byte little-endian message
// number; a frame it cannot accept gets no answer and its connection is dropped.
#include <QByteArray>
#include <QtEndian>
#include <QtGlobal>

#include <optional>

namespace HostLink {

// Message numbers. Copy-data keeps the number of the window message it stands for.
constexpr quint32 MsgCopyData = 0x004A;
constexpr quint32 MsgRestore = 0x0101;       // restore the window if it is minimised
constexpr quint32 MsgBringToFront = 0x0102;  // raise and activate the window

constexpr int HeaderSize = 12;
constexpr int AckSize = 4;
// Largest data a frame may carry; larger announced lengths are refused before reading.
constexpr quint32 MaxDataSize = 1024 * 1024;

// Data kinds used by Lexora and the host.
constexpr quint32 DataKindText = 0;    // 8-bit text with its terminating zero byte
constexpr quint32 DataKindRemedy = 2;  // a RemId, 32-bit little-endian, first in the data

inline bool IsKnownMessage(quint32 AMessage)
{
    return AMessage == MsgCopyData || AMessage == MsgRestore || AMessage == MsgBringToFront;
}

inline void AppendUInt32(QByteArray& ABytes, quint32 AValue)
{
    char Buffer[4];
    qToLittleEndian(AValue, Buffer);
    ABytes.append(Buffer, 4);
}

inline quint32 ReadUInt32(const char* ABytes)
{
    return qFromLittleEndian<quint32>(ABytes);
}

inline QByteArray EncodeFrame(quint32 AMessage, quint32 ADataKind, const QByteArray& AData)
{
    QByteArray Frame;
    Frame.reserve(HeaderSize + AData.size());
    AppendUInt32(Frame, AMessage);
    AppendUInt32(Frame, ADataKind);
    AppendUInt32(Frame, quint32(AData.size()));
    Frame.append(AData);
    return Frame;
}

// The RemId a copy-data message asks to show: the first 4 bytes, little-endian, of a message
// of the remedy kind. Other kinds and shorter data ask for nothing.
inline std::optional<int> RemIdFromCopyData(quint32 ADataKind, const QByteArray& AData)
{
    if (ADataKind != DataKindRemedy || AData.size() < 4)
        return std::nullopt;
    return qFromLittleEndian<qint32>(AData.constData());
}

}  // namespace HostLink
