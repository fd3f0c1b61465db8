#pragma once
// Small encrypted databases for the key tests: one table T with one value, written with a
// passphrase and read back with a passphrase or a raw key.
#include "core/SQLiteDatabase.h"

#include <QFile>
#include <QString>

inline QString WriteKeyedPackage(const QString& APath, const QByteArray& APassphrase, const QString& AValue)
{
    QFile::remove(APath);
    TSQLiteDatabase Db;
    Db.Open(APath, APassphrase, true);
    Db.Exec(QStringLiteral("CREATE TABLE T (V TEXT); INSERT INTO T VALUES ('") + AValue + QStringLiteral("')"));
    return APath;
}

// The value stored in the package; raises EDatabaseError when AKey does not open it.
inline QString ReadKeyedValue(const QString& APath, const QByteArray& AKey)
{
    TSQLiteDatabase Db;
    Db.Open(APath, AKey);
    TSQLiteQuery Query(Db, QStringLiteral("SELECT V FROM T"));
    return Query.Next() ? Query.AsText(0) : QString();
}
