#pragma once
// Zip archives made in memory with libzip for the synonym update tests.
#include <QByteArray>
#include <QList>
#include <QPair>

// Entries (name, contents) compressed with deflate, in the order given.
QByteArray BuildZip(const QList<QPair<QByteArray, QByteArray>>& AEntries);
