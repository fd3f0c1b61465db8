#pragma once
// The cipher of the word list file: Blowfish in 8-bit cipher feedback mode keyed with the
// SHA-1 digest of the password, written as Base64. Failures of the cipher library raise EMMError.
#include <QByteArray>

QByteArray EncodeString(const QByteArray& ASourceUtf8, const QByteArray& APassword);
QByteArray DecodeString(const QByteArray& AText, const QByteArray& APassword);
