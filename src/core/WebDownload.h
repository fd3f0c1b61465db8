#pragma once
// One HTTP download, synchronous for the caller while the event loop keeps running.
#include "core/Errors.h"

#include <QByteArray>
#include <QString>

// Limits of one download: an overall deadline for the whole transfer (a server that sends a
// byte now and then would otherwise keep it alive forever) and a cap on the body, checked
// while it is read.
struct TWebLimits {
    int DeadlineMs = 120000;
    qint64 MaxBytes = 64 * 1024 * 1024;
};

// A download stopped by one of its limits; the message says which.
class EWebLimitError : public EFileError {
public:
    using EFileError::EFileError;
};

// An HTTP error status or a network failure raises EFileError, a limit EWebLimitError, and
// any existing target is left untouched. The file is written while the body arrives (checked
// file writer).
bool GetFileFromWeb(const QString& AAddress, const QString& ATargetFile, const TWebLimits& ALimits = TWebLimits());
QByteArray GetStrFromWeb(const QString& AAddress, const TWebLimits& ALimits = TWebLimits());
