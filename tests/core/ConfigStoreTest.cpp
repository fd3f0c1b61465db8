// The configuration store on real config.db3 files: opening, loading and saving options.
#include "core/ConfigStore.h"
#include "core/Errors.h"
#include "core/KeyStore.h"
#include "support/TestInstallation.h"

#include <gtest/gtest.h>
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>
#include <functional>
#include <optional>

namespace {

// Every key with the values a fresh installation holds.
QList<QPair<QString, QString>> InstalledRows()
{
    // Fields not assigned here keep the record's defaults. MMSynonyms3, for instance, is later
    // expected in the file as FALSE.
    TMMProgramOptionsItem Item;
    Item.AutoSuggest = true;
    Item.MMNormalFontName = QStringLiteral("DejaVu Serif");
    Item.MMHeadingFontName = QStringLiteral("DejaVu Sans");
    Item.MMListFontName = QStringLiteral("DejaVu Sans");
    Item.MMTabSheetFontName = QStringLiteral("DejaVu Sans");
    Item.MMNormalFontSize = 11;
    Item.MMDisplayZoomValue = 100;
    Item.MMSearchFirstUpper = true;
    Item.MMSynonyms1 = true;
    QList<QPair<QString, QString>> Rows;
    // Taking the keys from ProgramOptionKeys gives each of them a row, with its text made by the
    // same function that the row cases compare against.
    for (const QString& Key : ProgramOptionKeys())
        Rows.append({Key, ProgramOptionText(Item, Key)});
    return Rows;
}

// Changes rows that are already in the list. A key without a row is not added, so a new row has to
// be appended by the test itself.
void SetRow(QList<QPair<QString, QString>>& ARows, const QString& AKey, const QString& AValue)
{
    for (auto& Row : ARows)
        if (Row.first == AKey)
            Row.second = AValue;
}

void RemoveRow(QList<QPair<QString, QString>>& ARows, const QString& AKey)
{
    ARows.removeIf([&](const auto& Row) { return Row.first == AKey; });
}

// The stored value of a key, read through a second connection.
std::optional<QString> StoredValue(const TTestInstallation& AInst, const QString& AKey)
{
    // The connection lives for this one call and sees what has been committed, not what a store
    // holds in memory. A missing row gives nullopt, which differs from a row with an empty text.
    TSQLiteDatabase Db;
    Db.Open(AInst.FilePath(QStringLiteral("config.db3")));
    TSQLiteQuery Query(Db, QStringLiteral("SELECT ValueStr FROM Options WHERE PropertyName=?"));
    Query.BindText(1, AKey);
    if (!Query.Next())
        return std::nullopt;
    return Query.AsText(0);
}

// A test edits Rows first, then calls WriteInstallation to put them into config.db3, and then
// OpenStore. Later edits of Rows reach the file with the next WriteInstallation.
class ConfigStoreTest : public ::testing::Test {
protected:
    void WriteInstallation()
    {
        Inst.Options = Rows;
        Inst.WriteConfig();
    }
    std::optional<QString> Stored(const QString& AKey) { return StoredValue(Inst, AKey); }
    TConfigStore& OpenStore()
    {
        // Assigning the new store destroys the previous one, so a reference from an earlier
        // OpenStore call must not be used after this.
        Store = std::make_unique<TConfigStore>(Inst.Path());
        Store->OpenConfigDatabase();
        return *Store;
    }

    // Members are destroyed in reverse order, so the store goes before the installation whose file
    // it has open. Keep Inst declared above Store.
    TTestInstallation Inst;
    QList<QPair<QString, QString>> Rows = InstalledRows();
    std::unique_ptr<TConfigStore> Store;
};

} // namespace

TEST_F(ConfigStoreTest, MissingFileIsAnErrorNamingItAndCreatesNothing)
{
    // WriteInstallation has not been called, so there is no config.db3 at this path.
    TConfigStore Config(Inst.Path());
    const QString File = Inst.FilePath(QStringLiteral("config.db3"));
    try {
        Config.OpenConfigDatabase();
        FAIL() << "no error";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(File)) << E.Message().toStdString();
    }
    EXPECT_FALSE(Config.IsConfigDatabaseOpen());
    // SQLite by default creates a missing file on opening, which would leave an empty database
    // behind. The absence of the file shows that the store prevents this.
    EXPECT_FALSE(QFile::exists(File));
    EXPECT_THROW(Config.ConfigDatabase(), EDatabaseError);
}

TEST_F(ConfigStoreTest, MissingTableIsAnErrorNamingTheTableAndNothingIsWritten)
{
    for (const char* Table : {"Options", "SearchHistory", "MMPacks", "MMPacks_Backup"}) {
        SCOPED_TRACE(Table);
        // The round before dropped a table, so the installation is written again to have just one
        // table missing each time.
        WriteInstallation();
        {
            // The inner scope closes this connection before the bytes are read, so the snapshot
            // already contains the DROP.
            TSQLiteDatabase Db;
            Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
            Db.Exec(QStringLiteral("DROP TABLE %1").arg(QLatin1String(Table)));
        }
        QFile File(Inst.FilePath(QStringLiteral("config.db3")));
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        const QByteArray Before = File.readAll();
        File.close();

        TConfigStore Config(Inst.Path());
        try {
            Config.OpenConfigDatabase();
            FAIL() << "no error";
        } catch (const EDatabaseError& E) {
            EXPECT_TRUE(E.Message().contains(QStringLiteral("\"%1\"").arg(QLatin1String(Table))))
                << E.Message().toStdString();
        }
        EXPECT_FALSE(Config.IsConfigDatabaseOpen());
        ASSERT_TRUE(File.open(QIODevice::ReadOnly));
        // Comparing all bytes catches any write during the failed open, including one that would
        // recreate the missing table.
        EXPECT_EQ(File.readAll(), Before);
    }
}

TEST_F(ConfigStoreTest, NotADatabaseIsAnErrorNamingTheFile)
{
    QFile File(Inst.FilePath(QStringLiteral("config.db3")));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    // The file exists but lacks the SQLite header, so the failure is expected as EDatabaseError,
    // unlike the EFileError for a missing file.
    File.write(QByteArray(4096, 'x'));
    File.close();
    TConfigStore Config(Inst.Path());
    try {
        Config.OpenConfigDatabase();
        FAIL() << "no error";
    } catch (const EDatabaseError& E) {
        EXPECT_TRUE(E.Message().contains(File.fileName())) << E.Message().toStdString();
    }
}

TEST_F(ConfigStoreTest, LoadFillsRecordAndBackup)
{
    // These two values differ from the installed rows, and the key appended after them is one the
    // record does not know. Loading has to take over the former and pass over the latter without
    // an error.
    SetRow(Rows, QStringLiteral("MMDisplayType"), QStringLiteral("1"));
    SetRow(Rows, QStringLiteral("MMSynonyms4"), QStringLiteral("TRUE"));
    Rows.append({QStringLiteral("SomeOlderOption"), QStringLiteral("x")});
    WriteInstallation();
    TConfigStore& Config = OpenStore();
    Config.LoadOptions();
    const TMMProgramOptionsItem& Item = Config.GlobalProgramOptionsItem;
    EXPECT_EQ(Item.MMNormalFontName, QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(Item.MMNormalFontSize, 11);
    EXPECT_EQ(Item.MMDisplayType, 1);
    EXPECT_EQ(Item.MMDisplayZoomValue, 100);
    EXPECT_TRUE(Item.MMSynonyms1);
    EXPECT_TRUE(Item.MMSynonyms4);
    EXPECT_FALSE(Item.MMSynonyms2);
    EXPECT_TRUE(Config.OptionsLoaded());
    // Record and backup must agree after a load. Otherwise a later save could take untouched
    // options for changed ones.
    EXPECT_EQ(Config.GlobalProgramOptionsItemBackup, Item);
}

// One stored row each: what loading makes of it, and what is stored afterwards (after a
// change and a save where the case makes one).
TEST(ConfigStoreRows, EachStoredRowLoadsAndSaves)
{
    struct TCase {
        const char* Name;
        const char* Key;
        std::optional<QString> Row;  // the stored text; none: the row is missing
        QString Before;              // the field before loading (empty: as it is)
        QString Loaded;              // the field after loading, as text
        QString Changed;             // set and saved after loading (empty: no save)
        std::optional<QString> StoredAfter;
    };
    // In the first case the field is set to TRUE, the stored "true" loads as FALSE, and without a
    // save the file still says "true". In the second, "TRUE" loads as 0, is changed to 1 and is
    // stored as "1". Missing rows differ by key: AutoSuggest is inserted by the load alone,
    // InterfaceLanguage gets its row by the time the save is done, and MaxSRTabSheetCount stays
    // without one.
    const TCase Cases[] = {
        {"lower-case true reads false", "RunMaximized", "true", "TRUE", "FALSE", "", "true"},
        {"older search type text loads as sentences and is stored as integer", "MMSearchSentences", "TRUE", "",
         "0", "1", "1"},
        {"missing AutoSuggest is inserted as true", "AutoSuggest", std::nullopt, "", "TRUE", "", "TRUE"},
        {"existing AutoSuggest is kept", "AutoSuggest", "FALSE", "", "FALSE", "", "FALSE"},
        {"a language chosen where the row was missing is saved", "InterfaceLanguage", std::nullopt, "", "", "de", "de"},
        {"key without a row is never created", "MaxSRTabSheetCount", std::nullopt, "", "0", "12", std::nullopt},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        const QString Key = QLatin1String(Case.Key);
        TTestInstallation Inst;
        Inst.Options = InstalledRows();
        // No value means the row is taken out altogether, which is a different case from a row
        // holding an empty text.
        if (Case.Row)
            SetRow(Inst.Options, Key, *Case.Row);
        else
            RemoveRow(Inst.Options, Key);
        Inst.WriteConfig();

        TConfigStore Config(Inst.Path());
        Config.OpenConfigDatabase();
        // This is a reference into the store, so the changes made through it below are what
        // SaveOptions sees.
        TMMProgramOptionsItem& Item = Config.GlobalProgramOptionsItem;
        // Presetting the field shows that loading really overwrites it. A field that was FALSE
        // from the start would pass even if the row were ignored.
        if (!Case.Before.isEmpty()) {
            ASSERT_TRUE(SetProgramOption(Item, Key, Case.Before));
        }
        Config.LoadOptions();
        EXPECT_EQ(ProgramOptionText(Item, Key), Case.Loaded);
        if (!Case.Changed.isEmpty()) {
            ASSERT_TRUE(SetProgramOption(Item, Key, Case.Changed));
            EXPECT_TRUE(Config.SaveOptions());
        }
        // The store is still open here, so its changes must be committed for this second
        // connection to see them.
        EXPECT_EQ(StoredValue(Inst, Key), Case.StoredAfter);
    }
}

TEST_F(ConfigStoreTest, NothingChangedRunsNoStatement)
{
    WriteInstallation();
    TConfigStore& Config = OpenStore();
    Config.LoadOptions();
    // The count is taken after loading, so it covers the two calls below. If it stays the same,
    // not even an empty BEGIN and COMMIT was run, and building the update list did not touch the
    // database either.
    const qint64 Before = Config.ConfigDatabase().StatementCount();
    EXPECT_TRUE(Config.OptionUpdateStatements().isEmpty());
    EXPECT_TRUE(Config.SaveOptions());
    EXPECT_EQ(Config.ConfigDatabase().StatementCount(), Before);
}

TEST_F(ConfigStoreTest, OneChangeIsWrittenOnceInOneTransaction)
{
    WriteInstallation();
    TConfigStore& Config = OpenStore();
    Config.LoadOptions();
    // The installed value is 100, so this is the one field that differs from what was loaded.
    Config.GlobalProgramOptionsItem.MMDisplayZoomValue = 150;
    EXPECT_EQ(Config.OptionUpdateStatements(),
              QStringList{QStringLiteral("UPDATE Options SET ValueStr='150' WHERE PropertyName='MMDisplayZoomValue'")});
    const qint64 Before = Config.ConfigDatabase().StatementCount();
    EXPECT_TRUE(Config.SaveOptions());
    EXPECT_EQ(Config.ConfigDatabase().StatementCount(), Before + 3);  // BEGIN, UPDATE, COMMIT
    EXPECT_EQ(Stored(QStringLiteral("MMDisplayZoomValue")), QStringLiteral("150"));
    // A neighbouring option keeps its value, so the WHERE clause confined the update to its own
    // row.
    EXPECT_EQ(Stored(QStringLiteral("MMNormalFontSize")), QStringLiteral("11"));
}

TEST_F(ConfigStoreTest, FontNameWithApostropheRoundTrips)
{
    WriteInstallation();
    // Inside an SQL literal each apostrophe has to be doubled, or the first one would end the text
    // after the O. The doubling belongs to the statement, and the stored value has single ones
    // again.
    const QString Font = QStringLiteral("O'Neil's Serif");
    {
        TConfigStore& Config = OpenStore();
        Config.LoadOptions();
        Config.GlobalProgramOptionsItem.MMHeadingFontName = Font;
        EXPECT_EQ(Config.OptionUpdateStatements(),
                  QStringList{QStringLiteral(
                      "UPDATE Options SET ValueStr='O''Neil''s Serif' WHERE PropertyName='MMHeadingFontName'")});
        EXPECT_TRUE(Config.SaveOptions());
        Config.CloseConfigDatabase();
    }
    EXPECT_EQ(Stored(QStringLiteral("MMHeadingFontName")), Font);
    // This replaces the store used above, so the name is read back from the file and not from the
    // old record.
    TConfigStore& Again = OpenStore();
    Again.LoadOptions();
    EXPECT_EQ(Again.GlobalProgramOptionsItem.MMHeadingFontName, Font);
}

TEST_F(ConfigStoreTest, FailedUpdateRollsBackTheWholeBatch)
{
    WriteInstallation();
    {
        TSQLiteDatabase Db;
        Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
        // RAISE(ABORT) undoes the refused statement but leaves the transaction and its earlier
        // updates in place. The zoom value returns to 100 only if the store rolls back itself.
        Db.Exec(QStringLiteral("CREATE TRIGGER NoSynonyms BEFORE UPDATE ON Options WHEN NEW.PropertyName='MMSynonyms3' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    TConfigStore& Config = OpenStore();
    Config.LoadOptions();
    Config.GlobalProgramOptionsItem.MMDisplayZoomValue = 80;  // saved before the refused row
    Config.GlobalProgramOptionsItem.MMSynonyms3 = true;
    // A refused update is reported by the return value, not by an exception.
    EXPECT_FALSE(Config.SaveOptions());
    EXPECT_EQ(Stored(QStringLiteral("MMDisplayZoomValue")), QStringLiteral("100"));
    EXPECT_EQ(Stored(QStringLiteral("MMSynonyms3")), QStringLiteral("FALSE"));
    // The connection is usable afterwards: no transaction was left open.
    Config.GlobalProgramOptionsItem.MMSynonyms3 = false;
    EXPECT_TRUE(Config.SaveOptions());
    // The zoom change is written by the second save although it was not set again. A failed save
    // must therefore leave it counted as unsaved.
    EXPECT_EQ(Stored(QStringLiteral("MMDisplayZoomValue")), QStringLiteral("80"));
}

TEST_F(ConfigStoreTest, BadIntegerStopsLoadingAndTheStoreStaysUsable)
{
    // Rows are read in table order: the bad row comes before the zoom row.
    RemoveRow(Rows, QStringLiteral("MMDisplayZoomValue"));
    SetRow(Rows, QStringLiteral("MMListFontSize"), QStringLiteral("12a"));
    Rows.append({QStringLiteral("MMDisplayZoomValue"), QStringLiteral("100")});
    WriteInstallation();
    TConfigStore& Config = OpenStore();
    try {
        Config.LoadOptions();
        FAIL() << "no conversion error";
    } catch (const EConvertError& E) {
        EXPECT_TRUE(E.Message().contains(QStringLiteral("'12a' is not a valid integer value")));
        EXPECT_TRUE(E.Message().contains(QStringLiteral("MMListFontSize")));
    }
    // The zoom row is stored last with 100. The 0 shows that loading stopped at the bad row before
    // reaching it.
    EXPECT_EQ(Config.GlobalProgramOptionsItem.MMDisplayZoomValue, 0);
    EXPECT_FALSE(Config.OptionsLoaded());

    // A save after the failed load must not replace the stored values.
    Config.GlobalProgramOptionsItem.MMSearchSortByRemedy = true;
    const qint64 Before = Config.ConfigDatabase().StatementCount();
    // With no completed load the save does nothing and still returns true, so the result alone
    // does not tell whether anything was stored. The statement count and the stored text do.
    EXPECT_TRUE(Config.SaveOptions());
    EXPECT_EQ(Config.ConfigDatabase().StatementCount(), Before);
    EXPECT_EQ(Stored(QStringLiteral("MMSearchSortByRemedy")), QStringLiteral("FALSE"));

    // The row is repaired through the store's own connection, and the same store then loads
    // completely without being reopened.
    Config.ConfigDatabase().Exec(QStringLiteral("UPDATE Options SET ValueStr='12' WHERE PropertyName='MMListFontSize'"));
    Config.LoadOptions();
    EXPECT_EQ(Config.GlobalProgramOptionsItem.MMListFontSize, 12);
    EXPECT_EQ(Config.GlobalProgramOptionsItem.MMDisplayZoomValue, 100);
    EXPECT_TRUE(Config.OptionsLoaded());
}

namespace {

// A catalogue stand-in: every text of the engine's error contexts comes back marked with its
// context, so a message shows which of its parts went through the catalogue.
class TMarkingTranslator : public QTranslator {
public:
    // A null string tells Qt that this translator has no text, so other contexts fall back to
    // their source text. Placeholders such as %1 are passed through, to be filled in after
    // translation.
    QString translate(const char* AContext, const char* ASource, const char*, int) const override
    {
        const QLatin1String Context(AContext);
        if (Context != QLatin1String("TConfigStore") && Context != QLatin1String("TKeyStore") &&
            Context != QLatin1String("ProgramOptions"))
            return QString();
        return QLatin1Char('[') + Context + QLatin1Char(']') + QString::fromUtf8(ASource);
    }
};

// Installs the stand-in for one scope; removed again even when an expectation fails.
class TInstalledTranslator {
public:
    TInstalledTranslator()
    {
        // QCoreApplication keeps referring to argc and argv for as long as it lives, so they are
        // static. The application is created if there is none yet and is left in place for later
        // tests.
        static int Argc = 1;
        static char Name[] = "test_core";
        static char* Argv[] = {Name, nullptr};
        if (!QCoreApplication::instance())
            new QCoreApplication(Argc, Argv);
        QCoreApplication::installTranslator(&FTranslator);
    }
    ~TInstalledTranslator() { QCoreApplication::removeTranslator(&FTranslator); }
    // Qt holds the address of FTranslator without owning it, so the object must stay where it is
    // until the destructor has removed it.
    TInstalledTranslator(const TInstalledTranslator&) = delete;
    TInstalledTranslator& operator=(const TInstalledTranslator&) = delete;

private:
    TMarkingTranslator FTranslator;
};

}  // namespace

TEST_F(ConfigStoreTest, ErrorMessagesAreTranslatedWhenACatalogueIsInstalledAndEnglishWithout)
{
    const QString Config = Inst.FilePath(QStringLiteral("config.db3"));
    QTemporaryDir KeyFolder;
    const QString KeyFile = KeyFolder.filePath(QLatin1String(TKeyStore::FileName));
    // Prepare runs once per case, but Raise runs three times, so it has to fail in the same way on
    // each call.
    struct TCase {
        const char* Name;
        std::function<void()> Prepare;  // makes the installation fail in this way
        std::function<void()> Raise;
        QString English;
        QString Translated;
    };
    const auto OpenConfig = [&] { TConfigStore(Inst.Path()).OpenConfigDatabase(); };
    const TCase Cases[] = {
        {"missing configuration database", [&] { QFile::remove(Config); }, OpenConfig,
         QStringLiteral("Configuration database \"%1\" does not exist.").arg(Config),
         QStringLiteral("[TConfigStore]Configuration database \"%1\" does not exist.").arg(Config)},
        // Raised inside the open's error handling: it must reach the caller once, not wrapped
        // in a second "Configuration database" message.
        {"configuration database without a table",
         [&] {
             WriteInstallation();
             TSQLiteDatabase Db;
             Db.Open(Config);
             Db.Exec(QStringLiteral("DROP TABLE SearchHistory"));
         },
         OpenConfig, QStringLiteral("Configuration database \"%1\" has no table \"SearchHistory\".").arg(Config),
         QStringLiteral("[TConfigStore]Configuration database \"%1\" has no table \"SearchHistory\".").arg(Config)},
        {"option that is no integer",
         [&] {
             // Two markers are expected in the translated text of this case, because the message
             // is put together from two separately translated parts: the complaint about '12a' and
             // the naming of the option.
             SetRow(Rows, QStringLiteral("MMListFontSize"), QStringLiteral("12a"));
             WriteInstallation();
         },
         [&] {
             TConfigStore Store(Inst.Path());
             Store.OpenConfigDatabase();
             Store.LoadOptions();
         },
         QStringLiteral("'12a' is not a valid integer value for the option \"MMListFontSize\""),
         QStringLiteral("[ProgramOptions]'12a' is not a valid integer value [ProgramOptions]for the option "
                        "\"MMListFontSize\"")},
        {"missing key file", [] {},
         [&] {
             // KeyFolder is a new, empty folder, so the key file is missing without any
             // preparation.
             TKeyStore Keys;
             Keys.Load(KeyFolder.path());
             Keys.WordListPassword();
         },
         QStringLiteral("Key file \"%1\" is missing or unreadable; the word-list password is not available.")
             .arg(KeyFile),
         QStringLiteral("[TKeyStore]Key file \"%1\" is missing or unreadable; the [TKeyStore]word-list password is not "
                        "available.")
             .arg(KeyFile)},
    };
    const auto MessageOf = [](const TCase& ACase) -> QString {
        try {
            ACase.Raise();
        } catch (const EMMError& E) {
            return E.Message();
        }
        // This matches none of the expected texts, so a case that raises nothing fails in the
        // comparison.
        return QStringLiteral("(no error)");
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        C.Prepare();
        EXPECT_EQ(MessageOf(C).toStdString(), C.English.toStdString());
        {
            // The scope ends the installation of the catalogue before the last check, which shows
            // that messages are translated when raised and return to English afterwards.
            const TInstalledTranslator Catalogue;
            EXPECT_EQ(MessageOf(C).toStdString(), C.Translated.toStdString());
        }
        EXPECT_EQ(MessageOf(C).toStdString(), C.English.toStdString());
    }
}
