// The package catalog against real installations: encrypted packages, base data and
// config.db3 written by the test installation builder.
#include "core/ConfigStore.h"
#include "core/KeyStore.h"
#include "packages/PackageCatalog.h"
#include "packages/PackageMaintenance.h"
#include "packages/RemedyCatalogue.h"
#include "support/ScriptedUI.h"
#include "support/TestInstallation.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Engine parts the catalog needs, built for one installation after it was written.
struct TCatalogRig {
    // AInst must have been written before, as the key store is loaded from its folder here.
    // Catalog is declared last and so is destroyed first, while the UI, keys and configuration it
    // was given still exist.
    explicit TCatalogRig(const TTestInstallation& AInst) : Config(AInst.Path())
    {
        Keys.Load(AInst.Path());
        Catalog = std::make_unique<TPackageCatalog>(AInst.Path(), Keys, UI, Config);
    }
    TScriptedUI UI;
    TKeyStore Keys;
    TConfigStore Config;
    std::unique_ptr<TPackageCatalog> Catalog;
};

// Copies the strings into a Qt list, so that a whole list can be compared at once and a failure
// prints all of it. Ints does the same for numbers.
QStringList Strings(const TSimpleSortStringList& AList)
{
    QStringList Result;
    for (int I = 0; I < AList.Count(); ++I)
        Result << AList.Strings(I);
    return Result;
}

QList<int> Ints(const TIntList& AList)
{
    QList<int> Result;
    for (int I = 0; I < AList.Count(); ++I)
        Result << AList[I];
    return Result;
}

// The text has FragId 1 and contains the library's title. Several packages may use the same LibId
// and FragId, and the title then tells which of them an answer came from.
void AddLibraryWithText(TTestPackage& APackage, int ALibId, const QString& ATitle, int AOrder)
{
    APackage.Libraries.append({ALibId, QStringLiteral("Author"), ATitle, 1, AOrder});
    APackage.Fragments.append({ALibId, 1, QString(), "<html><body><p>Text of " + ATitle.toUtf8() + "</p></body></html>"});
}

}  // namespace

// Package 2 is listed but its file is absent, and number 3 is not listed at all. Both leave an
// empty slot, but only the listed one is reported.
TEST(PackageConnection, MissingPackageLeavesEmptySlotsAndAttachesTheOthers)
{
    TTestInstallation Inst;
    Inst.Remedies = {{1, "Aconitum napellus", "Acon.", "1"}};
    AddLibraryWithText(Inst.AddPackage(1), 1, "Main", 1);
    Inst.AddPackage(2).Present = false;
    TTestPackage& Fourth = Inst.AddPackage(4);
    Fourth.Compiled = 1;
    AddLibraryWithText(Fourth, 7, "Fourth", 2);
    Inst.Write();
    TCatalogRig Rig(Inst);
    TPackageCatalog& Cat = *Rig.Catalog;

    Cat.ReconnectDatabases();

    ASSERT_EQ(Rig.UI.Errors, QStringList{QStringLiteral("MM package file \"%1\" does not exist.").arg(Inst.FilePath("mm2.db3"))});
    // The slot of a package is its MMID minus 1, so the lists are as long as the highest MMID.
    // Package 4 sits at index 3, and the gaps are kept as empty strings; closing them would shift
    // every later package.
    EXPECT_EQ(Strings(Cat.GlobalDataPathList),
              (QStringList{Inst.FilePath("mm1.db3"), QString(), QString(), Inst.FilePath("mm4.db3")}));
    EXPECT_EQ(Strings(Cat.GlobalMMPackNameList), (QStringList{"Package 1", QString(), QString(), "Package 4"}));
    EXPECT_EQ(Cat.GlobalDataPathList.IntObject(3), 1);
    EXPECT_EQ(Cat.GlobalMMPackNameList.IntObject(0), 0);
    // Package 1 is the main database of the connection, so it is not among the additional ids,
    // which name the attached packages only.
    EXPECT_EQ(Ints(Cat.GlobalAdditionalMMIds), QList<int>{4});
    EXPECT_EQ(Ints(Cat.GlobalCompiledMMPackIDList), QList<int>{4});
    EXPECT_EQ(Cat.GlobalSMemoryList.size(), 4u);
    EXPECT_EQ(Cat.GlobalPMemoryList.size(), 4u);
    EXPECT_EQ(Cat.GetMMPackName(4), "Package 4");
    EXPECT_EQ(Cat.GetMMPackName(2), QString());
    // Numbers outside 1 to 4 give an empty name, the same answer as for the empty slot of package
    // 2, and not an error.
    EXPECT_EQ(Cat.GetMMPackName(0), QString());
    EXPECT_EQ(Cat.GetMMPackName(5), QString());

    // Package 4 is reachable as MMAddData4, its texts through the table name.
    EXPECT_EQ(Cat.ReadFragmentText(4, 7, 1), QByteArray("<html><body><p>Text of Fourth</p></body></html>"));
    // Captions come from the library list, which is loaded in a step of its own after connecting;
    // ReadFragmentText above works without it.
    Cat.LoadLibraryList();
    EXPECT_EQ(Cat.GetLibraryCaption(4, 7), "Author: Fourth");

    // Every reconnect reports the missing file again.
    Cat.ReconnectDatabases();
    EXPECT_EQ(Rig.UI.Errors.size(), 2);
    // Reconnecting builds the list anew: a list that was only appended to would now hold 4 twice.
    EXPECT_EQ(Ints(Cat.GlobalAdditionalMMIds), QList<int>{4});
}

// The packages are added as 1, 3, 2, so the expected 2, 3 shows that attaching follows the MMID
// and not the order of adding.
TEST(PackageConnection, UnionStatementCoversMainAndAttachedPackagesInOrder)
{
    TTestInstallation Inst;
    Inst.AddPackage(1);
    Inst.AddPackage(3);
    Inst.AddPackage(2);
    Inst.Write();
    TCatalogRig Rig(Inst);
    Rig.Catalog->ReconnectDatabases();

    EXPECT_EQ(Ints(Rig.Catalog->GlobalAdditionalMMIds), (QList<int>{2, 3}));
    // One SELECT is made per package. {MMID} becomes its number, and {DB} becomes nothing for
    // package 1 or the prefix "MMAddData2." for package 2. The ORDER BY is added once at the end,
    // where SQL applies it to the whole union.
    EXPECT_EQ(Rig.Catalog->BuildUnionStatement("SELECT LibId, {MMID} AS MMID FROM {DB}Library", "LibId"),
              "SELECT LibId, 1 AS MMID FROM Library UNION ALL SELECT LibId, 2 AS MMID FROM MMAddData2.Library"
              " UNION ALL SELECT LibId, 3 AS MMID FROM MMAddData3.Library ORDER BY LibId");
    EXPECT_EQ(TPackageCatalog::TableName(1, "LibText"), "LibText");
    EXPECT_EQ(TPackageCatalog::TableName(12, "LibText"), "MMAddData12.LibText");
}

// These faults lie in the package list itself, so they are thrown and not reported through the UI,
// unlike a fault in a single package file.
TEST(PackageConnection, BadPackageListRaisesAndOpensNothing)
{
    struct TCase {
        const char* Name;
        QList<int> MMIds;
        QString Message;
    };
    const QList<TCase> Cases = {
        {"no row", {}, "No materia medica package is installed yet."},
        {"first row not 1", {2, 3}, "Unexpected error #15411"},
        {"MMID twice", {1, 2, 2}, "MMID 2 appears more than once in MMPacks."},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TTestInstallation Inst;
        for (int MMId : Case.MMIds)
            Inst.AddPackage(MMId);
        Inst.Write();
        TCatalogRig Rig(Inst);
        try {
            Rig.Catalog->ReconnectDatabases();
            ADD_FAILURE() << "no error";
        } catch (const EMMError& E) {
            // The cast finds the special type only for the empty list. The other two cases must
            // not have it, or the fronts would tell the user that nothing is installed.
            EXPECT_EQ(E.Message(), Case.Message);
            // An empty package list is a state of its own, which the fronts explain.
            EXPECT_EQ(dynamic_cast<const ENoPackagesInstalled*>(&E) != nullptr, Case.MMIds.isEmpty());
        }
        EXPECT_FALSE(Rig.Catalog->IsConnected());
        EXPECT_TRUE(Rig.UI.Errors.isEmpty());
    }
}

// A package whose key is wrong or missing (or that is no database) is reported by name and
// left out; every other package is attached and reads (for the main package, the connection
// stands on an empty package in memory).
TEST(PackageConnection, WrongKeyOrNoDatabaseNamesThePackage)
{
    // With KeyListed false, the package's own key is not entered in the key store, so opening
    // falls back on the default key, which does not fit. RawFile replaces the database with plain
    // bytes. Attached lists the ids expected afterwards, and package 1 is never among them.
    struct TCase {
        const char* Name;
        int BadMMId;
        QByteArray Key;
        bool KeyListed;
        QByteArray RawFile;
        QList<int> Attached;
    };
    const QList<TCase> Cases = {
        {"main package, wrong key", 1, "another-key", false, {}, {2, 3}},
        {"attached package, wrong key", 2, "another-key", false, {}, {3}},
        {"last package, wrong key", 3, "another-key", false, {}, {2}},
        {"attached package, no key at all", 2, "key-of-its-own", false, {}, {3}},
        {"main package, not a database", 1, {}, false, QByteArray(4096, 'x'), {2, 3}},
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        TTestInstallation Inst;
        AddLibraryWithText(Inst.AddPackage(1), 1, "Main", 1);
        AddLibraryWithText(Inst.AddPackage(2), 1, "Second", 2);
        AddLibraryWithText(Inst.AddPackage(3), 1, "Third", 3);
        // The packages were added as 1, 2, 3, so the index is the MMID minus 1. The changes have
        // to come before Inst.Write(), which creates the files.
        TTestPackage& Bad = Inst.Packages[Case.BadMMId - 1];
        Bad.Key = Case.Key;
        Bad.KeyListed = Case.KeyListed;
        Bad.RawFile = Case.RawFile;
        Inst.Write();
        // This replaces the key store that Write() has just made, and must come before the rig is
        // built, since the rig loads the keys in its constructor.
        if (QByteArray(Case.Name).contains("no key at all")) {
            // Only entries of the other packages: no default key either.
            TKeyStore::Write(Inst.Path(), {{QStringLiteral("package.mm1.db3"), Inst.DefaultKey},
                                           {QStringLiteral("package.mm3.db3"), Inst.DefaultKey}});
        }
        TCatalogRig Rig(Inst);
        const QString Message =
            QStringLiteral("Package \"mm%1.db3\" cannot be opened: wrong key or not a package.").arg(Case.BadMMId);
        // Even an unreadable main package does not raise here, whereas a main package whose file
        // is missing does, as MissingMainPackageOpensNothing shows.
        ASSERT_NO_THROW(Rig.Catalog->ReconnectDatabases());
        ASSERT_EQ(Rig.UI.Errors.size(), 1);
        EXPECT_TRUE(Rig.UI.Errors[0].startsWith(QStringLiteral("MM package \"Package %1\" is left out: ").arg(Case.BadMMId)))
            << qPrintable(Rig.UI.Errors[0]);
        EXPECT_TRUE(Rig.UI.Errors[0].contains(QStringLiteral("mm%1.db3").arg(Case.BadMMId))) << qPrintable(Rig.UI.Errors[0]);
        EXPECT_EQ(Ints(Rig.Catalog->GlobalAdditionalMMIds), Case.Attached);
        EXPECT_TRUE(Rig.Catalog->PackagePath(Case.BadMMId).isEmpty());
        EXPECT_EQ(Rig.Catalog->GlobalCompiledMMPackIDList.IndexOf(Case.BadMMId), -1);
        // The others still read.
        Rig.Catalog->LoadLibraryList();
        // Package 1 is added unless it is the bad one, because Attached leaves it out. With
        // package 2 bad, Attached is {3} and the readable packages are 1 and 3.
        QList<int> Readable = Case.Attached;
        if (Case.BadMMId != 1)
            Readable.prepend(1);
        for (const int MMId : Readable)
            EXPECT_FALSE(Rig.Catalog->GetLibraryCaption(MMId, 1).isEmpty()) << MMId;
        // No libraries of the package left out.
        const auto& Libraries = Rig.Catalog->GlobalLibrariesList;
        // The list may end before the bad package's slot, for instance when package 3 is left out,
        // so the size is compared first; otherwise the index could run past the end.
        EXPECT_TRUE(static_cast<size_t>(Case.BadMMId) > Libraries.size() || !Libraries[Case.BadMMId - 1]);
    }
}

// Packages keyed by passphrases (the page key derived from each file's salt, ahead of
// opening) read the same as with the passphrase given to the library itself.
TEST(PackageConnection, PassphraseKeysOpenEveryPackage)
{
    // Each package has a passphrase of its own and a text naming its book, so a key used for the
    // wrong package or a read from the wrong one would both show.
    TTestInstallation Inst;
    for (int MMId = 1; MMId <= 3; ++MMId) {
        TTestPackage& Package = Inst.AddPackage(MMId);
        AddLibraryWithText(Package, 1, QStringLiteral("Book %1").arg(MMId), MMId);
        Package.Key = "passphrase of package " + QByteArray::number(MMId);
    }
    Inst.Write();
    TCatalogRig Rig(Inst);
    Rig.Catalog->ReconnectDatabases();
    // Two attached packages and the main one make three. The assertion stops the test here, before
    // texts are read from packages that are not connected.
    ASSERT_EQ(Rig.Catalog->GlobalAdditionalMMIds.Count(), 2);
    for (int MMId = 1; MMId <= 3; ++MMId)
        EXPECT_EQ(Rig.Catalog->ReadFragmentText(MMId, 1, 1),
                  "<html><body><p>Text of Book " + QByteArray::number(MMId) + "</p></body></html>");
}

TEST(PackageConnection, MissingBaseDataIsReportedByName)
{
    TTestInstallation Inst;
    Inst.AddPackage(1);
    Inst.WriteBase = false;
    Inst.Write();
    TCatalogRig Rig(Inst);
    try {
        Rig.Catalog->ReconnectDatabases();
        ADD_FAILURE() << "no error";
    } catch (const EFileError& E) {
        EXPECT_TRUE(E.Message().contains(Inst.FilePath("base.db3"))) << E.what();
    }
    // SQLite creates a missing file by default when it opens one. An empty base.db3 left here
    // would hide the real fault at the next start.
    EXPECT_FALSE(QFile::exists(Inst.FilePath("base.db3")));
}

// Package 2 is intact, yet nothing is opened: the missing main file is reported once through the
// UI and then the connection as a whole is refused.
TEST(PackageConnection, MissingMainPackageOpensNothing)
{
    TTestInstallation Inst;
    Inst.AddPackage(1).Present = false;
    Inst.AddPackage(2);
    Inst.Write();
    TCatalogRig Rig(Inst);
    EXPECT_THROW(Rig.Catalog->ReconnectDatabases(), EMMError);
    EXPECT_EQ(Rig.UI.Errors.size(), 1);
    EXPECT_FALSE(Rig.Catalog->IsConnected());
}

// The text starts with a UTF-8 byte order mark and holds é as two bytes. Comparing bytes shows
// that reading neither strips the mark nor recodes the text. An unknown FragId or LibId gives an
// empty result and no error.
TEST(PackageConnection, FragmentTextIsReturnedAsStored)
{
    const QByteArray Bom = "\xEF\xBB\xBF<html><body><p>Caf\xC3\xA9.</p></body></html>";
    TTestInstallation Inst;
    TTestPackage& Main = Inst.AddPackage(1);
    Main.Libraries = {{3, "A", "B"}};
    Main.Fragments = {{3, 5, "", Bom}};
    Inst.Write();
    TCatalogRig Rig(Inst);
    Rig.Catalog->ReconnectDatabases();

    EXPECT_EQ(Rig.Catalog->ReadFragmentText(1, 3, 5), Bom);
    EXPECT_TRUE(Rig.Catalog->ReadFragmentText(1, 3, 6).isEmpty());
    EXPECT_TRUE(Rig.Catalog->ReadFragmentText(1, 4, 5).isEmpty());
}

namespace {

// A translator needs an application object to be installed in.
void EnsureCatalogTestApplication()
{
    // QCoreApplication keeps references to argc and argv, so they must live as long as the
    // application does; static storage ensures that. An application that exists already is used as
    // it is, because a process may have only one.
    static int Argc = 1;
    static char Name[] = "test_packages";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication* App = QCoreApplication::instance() ? nullptr : new QCoreApplication(Argc, Argv);
    (void)App;
}

// Stands in for a catalogue of another language: the texts of the package contexts come back
// marked with their context, placeholders untouched.
class TContextMarkingTranslator : public QTranslator {
public:
    // A translator with no file loaded counts as empty, and installTranslator returns false for an
    // empty one, which would fail the assertion in the test below.
    bool isEmpty() const override { return false; }
    QString translate(const char* AContext, const char* ASource, const char* ADisambiguation, int AN) const override
    {
        Q_UNUSED(ADisambiguation);
        Q_UNUSED(AN);
        // Only exact context names are marked, so a message produced under another context stays
        // in English and the comparison fails. The empty result at the end tells Qt that there is
        // no translation here.
        for (const char* Context : {"TPackageCatalog", "TPackageMaintenance", "RemedyCatalogue"})
            if (qstrcmp(AContext, Context) == 0)
                return QLatin1Char('[') + QLatin1String(AContext) + QLatin1String("] ") + QString::fromUtf8(ASource);
        return {};
    }
};

}  // namespace

// The errors a person sees in a message box come out in the installed language, one
// sentence each with its names filled in; without a catalogue they stay English.
TEST(PackageConnection, ErrorsComeOutInTheInstalledLanguage)
{
    // Must come before installTranslator, which needs an application object. The installation
    // below is written once and shared by all cases, while each case gets a rig of its own.
    EnsureCatalogTestApplication();
    TTestInstallation Inst;
    AddLibraryWithText(Inst.AddPackage(1), 1, "Main", 1);
    TTestPackage& Second = Inst.AddPackage(2);
    AddLibraryWithText(Second, 1, "Second", 2);
    Second.Key = "another-key";
    Second.KeyListed = false;
    Inst.Write();
    const QString TextFile = Inst.FilePath(QStringLiteral("notes.db3"));
    {
        // The inner block closes the file at its end, so its content is on disk before a case
        // offers it as a package.
        QFile File(TextFile);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write("This is a text file, not a database.\n");
    }

    // Error provokes one fault and returns its message, or "accepted" if none came, which then
    // fails the comparison. In the first case the marked text has two marks, because the outer
    // sentence includes the message of the inner error, itself translated.
    const struct {
        const char* Name;
        std::function<QString(TCatalogRig&)> Error;
        QString English;
        QString Marked;
    } Cases[] = {
        {"a package that its key does not open",
         [](TCatalogRig& ARig) {
             ARig.Catalog->ReconnectDatabases();
             return ARig.UI.Errors.join(QLatin1Char('\n'));
         },
         QStringLiteral(
             "MM package \"Package 2\" is left out: Package \"mm2.db3\" cannot be opened: wrong key or not a "
             "package."),
         QStringLiteral(
             "[TPackageCatalog] MM package \"Package 2\" is left out: [TPackageCatalog] Package \"mm2.db3\" cannot "
             "be opened: wrong key or not a package.")},
        {"a text file offered as a package",
         [&Inst, &TextFile](TCatalogRig& ARig) {
             ARig.Config.OpenConfigDatabase();
             try {
                 TPackageMaintenance(Inst.Path(), ARig.Config, ARig.Keys).AddMMPackage(TextFile);
             } catch (const EMMError& E) {
                 return E.Message();
             }
             return QStringLiteral("accepted");
         },
         TextFile + QStringLiteral(" is not a valid MM package."),
         QStringLiteral("[TPackageMaintenance] ") + TextFile + QStringLiteral(" is not a valid MM package.")},
        {"a damaged remedy catalogue",
         [](TCatalogRig&) {
             try {
                 // The damaged row is the second line, so the comment line above it counts in the
                 // reported number.
                 ParseRemedyCatalogue("# remedies\n1\tAconitum\n", QStringLiteral("own.tsv"));
             } catch (const EFileError& E) {
                 return E.Message();
             }
             return QStringLiteral("accepted");
         },
         QStringLiteral("The remedy catalogue \"own.tsv\" is damaged at line 2."),
         QStringLiteral("[RemedyCatalogue] The remedy catalogue \"own.tsv\" is damaged at line 2.")},
    };
    TContextMarkingTranslator Marking;
    // The English pass has to come first: once installed, the translator stays active until it is
    // removed after the loop. The same cases run in both passes, so the two texts differ only in
    // the marks.
    for (const bool Translated : {false, true}) {
        if (Translated) {
            ASSERT_TRUE(QCoreApplication::installTranslator(&Marking));
        }
        for (const auto& Case : Cases) {
            SCOPED_TRACE(std::string(Case.Name) + (Translated ? ", translated" : ", English"));
            TCatalogRig Rig(Inst);
            EXPECT_EQ(Case.Error(Rig).toStdString(), (Translated ? Case.Marked : Case.English).toStdString());
        }
    }
    QCoreApplication::removeTranslator(&Marking);
}
