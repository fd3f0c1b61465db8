#pragma once
// Whole files for tests: written (with their folder) and read back.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

inline void WriteTestFile(const QString& APath, const QByteArray& ABytes)
{
    QDir().mkpath(QFileInfo(APath).path());
    QFile File(APath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly)) << qPrintable(APath);
    ASSERT_EQ(File.write(ABytes), ABytes.size()) << qPrintable(APath);
}

// The file's bytes; empty when it cannot be read.
inline QByteArray TestFileBytes(const QString& APath)
{
    QFile File(APath);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}
