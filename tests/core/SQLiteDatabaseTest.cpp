/*
 * Checks that opening a database with a wrong key gives an error recognisable by its message, and
 * that the table lookup finds real tables.
 */
#include "core/Errors.h"
#include "core/SQLiteDatabase.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(SQLiteDatabaseTest, WrongDatabaseKeyIsRecognisedAndTablesAreFound)
{
    EXPECT_TRUE(SQLiteIncorrectPassword(QStringLiteral("SQLite error 26 : file is not a database")));
    // Code 260 begins with the digits of 26, so a plain prefix match would be wrong.
    EXPECT_FALSE(SQLiteIncorrectPassword(QStringLiteral("SQLite error 260 : x")));
    EXPECT_FALSE(SQLiteIncorrectPassword(QStringLiteral("SQLite error 1 : no such table")));

    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("pack.db3"));
    {
        // The inner scope destroys this object before the file is opened again.
        TSQLiteDatabase Database;
        Database.Open(Name, "right key", true);
        Database.Exec(QStringLiteral("CREATE TABLE Fragments (Id INTEGER); CREATE VIEW Frags AS SELECT * FROM Fragments"));
    }
    TSQLiteDatabase Database;
    try {
        Database.Open(Name, "wrong key");
        ADD_FAILURE() << "wrong key accepted";
    } catch (const EDatabaseError& E) {
        EXPECT_TRUE(SQLiteIncorrectPassword(E.Message())) << E.what();
    }
    // The same object must be usable after its failed Open.
    Database.Open(Name, "right key");
    EXPECT_TRUE(SQLiteTableExists(Database, QStringLiteral("Fragments")));
    EXPECT_FALSE(SQLiteTableExists(Database, QStringLiteral("Frags")));
    EXPECT_FALSE(SQLiteTableExists(Database, QStringLiteral("Missing")));
    // The quote must stay part of the name looked up and not end the SQL text.
    EXPECT_FALSE(SQLiteTableExists(Database, QStringLiteral("x' OR name='Fragments")));
}

}  // namespace
