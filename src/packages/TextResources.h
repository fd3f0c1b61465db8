#pragma once
// What a package's text may load while it is shown: a text is data from outside, so it may
// show the installation's own pictures and nothing else. A resource is loaded only when its
// name is a local path (relative ones taken from the installation's folder) that leads, all
// links resolved, to a regular file inside that folder of at most MaxTextResourceSize bytes.
// Remote addresses, data and other schemes, paths outside the folder, devices, FIFOs,
// sockets and folders are not loaded. Opening never blocks (a FIFO is refused before it is
// opened, and the file is opened without waiting).
#include <QByteArray>
#include <QString>
#include <QUrl>

inline constexpr qint64 MaxTextResourceSize = 8 * 1024 * 1024;

// The bytes of the resource AName, or empty when it may not be loaded (AReason, when given,
// then says why).
QByteArray ReadTextResource(const QString& AAppPath, const QUrl& AName, QString* AReason = nullptr);
