#pragma once
// Exceptions raised by the engine. Every error carries the message the user sees.
#include <QByteArray>
#include <QString>
#include <exception>

class EMMError : public std::exception {
public:
    explicit EMMError(QString AMessage) : FMessage(std::move(AMessage)), FUtf8(FMessage.toUtf8()) {}
    const QString& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FUtf8.constData(); }

private:
    QString FMessage;
    QByteArray FUtf8;
};

// Index, count and capacity failures of the integer and string lists.
class EListError : public EMMError {
public:
    using EMMError::EMMError;
};

// A text that must be an integer and is not.
class EConvertError : public EMMError {
public:
    using EMMError::EMMError;
};

// A failure reported by SQLite; the message carries the result code (" 26 " for a wrong key).
class EDatabaseError : public EMMError {
public:
    EDatabaseError(QString AMessage, int ACode) : EMMError(std::move(AMessage)), FCode(ACode) {}
    int Code() const noexcept { return FCode; }

private:
    int FCode;
};

// A file that cannot be read, written, or whose contents are damaged.
class EFileError : public EMMError {
public:
    using EMMError::EMMError;
};

// The installation lists no package at all (an empty MMPacks table): a normal state of a new
// installation, which the fronts explain in their own words.
class ENoPackagesInstalled : public EMMError {
public:
    using EMMError::EMMError;
};
