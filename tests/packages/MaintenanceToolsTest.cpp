// The text maintenance tools on real installations: the HTML import with its file names,
// the marker pass over stored texts, and the misspellings report.
#include "text/IndexerTestSupport.h"
#include "text/TextTestSupport.h"

#include "core/Errors.h"
#include "packages/MaintenanceTools.h"
#include "text/FragmentScan.h"

#include <QDir>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Line ends are mixed: one CR LF between the paragraphs, plain LF elsewhere. The import test needs
// that mixture to show that the stored file has CR LF throughout.
const QByteArray AconitumHtml =
    "<html><head><title>Aconitum</title></head>\n<body>\n<h2>Mind</h2>\n"
    "<p>Great fear of death. Restless at night.</p>\r\n<p>Thirst for cold water.</p>\n</body></html>\n";

// An engine over a written installation with package 1, connected and with its text lists
// loaded, as after start-up.
struct TToolsRig : TIndexerRig {
    explicit TToolsRig(const TTestInstallation& AInst) : TIndexerRig(AInst)
    {
        Engine->TextLists().LoadAbbreviationLists(Path, {});
    }
    // Returns void because ASSERT_TRUE leaves a function with a plain return; a failure ends this
    // helper, not the calling test. The QFile destructor flushes and closes the file, so the
    // import finds the full bytes.
    void WriteImportFile(const QString& AName, const QByteArray& ABytes)
    {
        ASSERT_TRUE(QDir(Path).mkpath(QStringLiteral("Export")));
        QFile File(ImportFolder(Path) + QLatin1Char('/') + AName);
        ASSERT_TRUE(File.open(QIODevice::WriteOnly));
        File.write(ABytes);
    }
    qint64 Rows(const char* ATable, int ALibId, int AFragId)
    {
        return Engine->Packages().Database().QueryInt(
            QStringLiteral("SELECT COUNT(*) FROM %1 WHERE LibId=%2 AND FragId=%3").arg(QLatin1String(ATable)).arg(ALibId).arg(AFragId));
    }
    QString Title(int ALibId, int AFragId)
    {
        TSQLiteQuery Query(Engine->Packages().Database(), QStringLiteral("SELECT FragTitle FROM LibData WHERE LibId=? AND FragId=?"));
        Query.BindInt(1, ALibId);
        Query.BindInt(2, AFragId);
        return Query.Next() ? Query.AsText(0) : QString();
    }
};

class MaintenanceTools : public ::testing::Test {
protected:
    MaintenanceTools()
    {
        AddTextPackage(Inst, 1, {Html({"Fever."})});
        Inst.Write();
    }
    TTestInstallation Inst;
};

struct TFileNameCase {
    const char* FileName;
    const char* Title;
    int LibId;
    int FragId;
};

TEST(ImportFileName, TitleLibIdAndFragIdFromTheEnd)
{
    // The numbers are taken from the end of the name, and the title is what stands before them,
    // without folder, extension and the part up to the first #. Head#Pain#Left_1_2.HTM therefore
    // gives Pain#Left, 1 and 2: the second # stays. An empty title is accepted.
    const TFileNameCase Cases[] = {
        {"Aconitum napellus_12_345.htm", "Aconitum napellus", 12, 345},
        {"Mind#Aconitum_7_1203.html", "Aconitum", 7, 1203},
        {"Head#Pain#Left_1_2.HTM", "Pain#Left", 1, 2},
        {"/some/folder/Sulphur_3_40.htm", "Sulphur", 3, 40},
        {"_5_6.htm", "", 5, 6},
    };
    for (const TFileNameCase& Case : Cases) {
        const TImportFileName Name = ParseImportFileName(QString::fromUtf8(Case.FileName));
        EXPECT_EQ(Name.Title, QString::fromUtf8(Case.Title)) << Case.FileName;
        EXPECT_EQ(Name.LibId, Case.LibId) << Case.FileName;
        EXPECT_EQ(Name.FragId, Case.FragId) << Case.FileName;
    }
}

TEST(ImportFileName, NamesWithoutTwoNumbersAreConversionErrors)
{
    // In turn: no number, one number, an empty first number, and a first number beyond the 32-bit
    // int range. The last one must raise an error and not wrap round to some other LibId.
    for (const char* FileName : {"Aconitum.htm", "Aconitum_12.htm", "Aconitum__5.htm", "Aconitum_99999999999_1.htm"})
        EXPECT_THROW(ParseImportFileName(QString::fromUtf8(FileName)), EConvertError) << FileName;
}

TEST_F(MaintenanceTools, ImportStoresTheMarkedFileUnderItsNumbers)
{
    TToolsRig Rig(Inst);
    Rig.WriteImportFile(QStringLiteral("Mind#Aconitum_7_1203.html"), AconitumHtml);
    const QList<TImportedFile> Imported = ImportRemediesFromHTML(Rig.Engine->Packages(), Rig.Engine->TextLists(), Rig.Engine->AppPath());
    ASSERT_EQ(Imported.size(), 1);
    EXPECT_EQ(Imported[0].Name.Title, QStringLiteral("Aconitum"));

    EXPECT_EQ(Rig.Title(7, 1203), QStringLiteral("Aconitum"));
    const QByteArray File = FileBytes(ImportFolder(Rig.Path) + QStringLiteral("/Mind#Aconitum_7_1203.html"));
    const QString Text = QString::fromUtf8(File);
    EXPECT_TRUE(Text.contains(Marks("death.|"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(QStringLiteral("<!--^h1-->")));
    EXPECT_TRUE(Text.contains(QStringLiteral("<!--^s1-->")));
    EXPECT_FALSE(Text.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));  // CR LF line ends only
    EXPECT_EQ(Rig.Engine->Packages().ReadFragmentText(1, 7, 1203), File);
}

TEST_F(MaintenanceTools, ImportingTwiceKeepsOneRowEach)
{
    TToolsRig Rig(Inst);
    Rig.WriteImportFile(QStringLiteral("Aconitum_7_1203.htm"), AconitumHtml);
    ImportRemediesFromHTML(Rig.Engine->Packages(), Rig.Engine->TextLists(), Rig.Engine->AppPath());
    // The second import starts from the file the first one has already marked, so this copy is the
    // state that must survive. The row counts show that a text with the same LibId and FragId is
    // replaced, not added again.
    const QByteArray First = FileBytes(ImportFolder(Rig.Path) + QStringLiteral("/Aconitum_7_1203.htm"));
    ImportRemediesFromHTML(Rig.Engine->Packages(), Rig.Engine->TextLists(), Rig.Engine->AppPath());
    EXPECT_EQ(Rig.Rows("LibData", 7, 1203), 1);
    EXPECT_EQ(Rig.Rows("LibText", 7, 1203), 1);
    // Both passes give the same text when they run again.
    EXPECT_EQ(FileBytes(ImportFolder(Rig.Path) + QStringLiteral("/Aconitum_7_1203.htm")), First);
}

TEST_F(MaintenanceTools, BadFileNameEndsTheImportAndEarlierFilesStay)
{
    TToolsRig Rig(Inst);
    Rig.WriteImportFile(QStringLiteral("Aconitum_7_1.htm"), AconitumHtml);
    Rig.WriteImportFile(QStringLiteral("Belladonna_7_2.htm"), AconitumHtml);
    // Zincum.htm sorts after the two good names, so both are stored by the time its name fails to
    // parse. The import is not rolled back as a whole, and the bad file keeps its bytes because
    // the error comes before it is rewritten.
    Rig.WriteImportFile(QStringLiteral("Zincum.htm"), AconitumHtml);
    Rig.WriteImportFile(QStringLiteral("notes.txt"), "not imported");
    EXPECT_THROW(ImportRemediesFromHTML(Rig.Engine->Packages(), Rig.Engine->TextLists(), Rig.Engine->AppPath()), EConvertError);
    EXPECT_EQ(Rig.Title(7, 1), QStringLiteral("Aconitum"));
    EXPECT_EQ(Rig.Title(7, 2), QStringLiteral("Belladonna"));
    EXPECT_EQ(FileBytes(ImportFolder(Rig.Path) + QStringLiteral("/Zincum.htm")), AconitumHtml);
}

TEST_F(MaintenanceTools, TitleWithApostropheIsStoredAsWritten)
{
    TToolsRig Rig(Inst);
    Rig.WriteImportFile(QStringLiteral("Hahnemann's notes_2_9.htm"), AconitumHtml);
    ImportRemediesFromHTML(Rig.Engine->Packages(), Rig.Engine->TextLists(), Rig.Engine->AppPath());
    EXPECT_EQ(Rig.Title(2, 9), QStringLiteral("Hahnemann's notes"));
}

TEST(ReprocessMMTexts, MarksTheChosenLibraryAndLeavesMarkedTextsUnchanged)
{
    TTextLists Lists;
    QString Marked = QString::fromUtf8(Html({"Fear of death.", "Thirst."}));
    // Marks the text in place, so fragment 158/1 goes into the package as one that has been
    // processed before. The later comparison with Marked shows that another pass leaves it as it
    // is.
    ProcessFragmentText(Lists, 158, 1, nullptr, Marked);
    const QByteArray Plain = Html({"Restless at night."});

    TTestInstallation Inst;
    TTestPackage& Package = AddTextPackage(Inst, 1, {Plain});
    Package.Fragments.append({158, 1, QString(), Marked.toUtf8()});
    Package.Fragments.append({158, 2, QString(), Plain});
    Package.Fragments.append({5, 3, QString(), Plain});
    Inst.Write();
    TToolsRig Rig(Inst);

    // Without a library argument the pass takes library 158. The result 2 counts the texts gone
    // through, not those changed: 158/1 comes out identical and is still counted. Library 5 is
    // left alone until it is named, and a library without texts gives 0.
    EXPECT_EQ(ReprocessMMTexts(Rig.Engine->Packages(), Rig.Engine->TextLists()), 2);
    TPackageCatalog& Catalog = Rig.Engine->Packages();
    EXPECT_EQ(Catalog.ReadFragmentText(1, 158, 1), Marked.toUtf8());
    const QString Reprocessed = QString::fromUtf8(Catalog.ReadFragmentText(1, 158, 2));
    EXPECT_TRUE(Reprocessed.contains(QStringLiteral("<!--^p1-->"))) << Reprocessed.toStdString();
    EXPECT_EQ(Catalog.ReadFragmentText(1, 5, 3), Plain);

    EXPECT_EQ(ReprocessMMTexts(Rig.Engine->Packages(), Rig.Engine->TextLists(), 5), 1);
    EXPECT_NE(Catalog.ReadFragmentText(1, 5, 3), Plain);
    EXPECT_EQ(ReprocessMMTexts(Rig.Engine->Packages(), Rig.Engine->TextLists(), 77), 0);
}

// A sorted DC word list with IDs 1.. and the counters in the same order.
struct TCountedWords {
    // Words have to be passed in sorted order. The ID is taken from Counter.Count() before the
    // count is added, so the first word gets ID 1 and its count lands at index 0; in another order
    // the sorted list and the counters would no longer run in parallel.
    TCountedWords(std::initializer_list<std::pair<const char*, int>> AWords)
    {
        List.SetSorted(true);
        for (const auto& [Word, Count] : AWords) {
            List.AddInt(QString::fromUtf8(Word), Counter.Count() + 1);
            Counter.Add(Count);
        }
    }
    QString Report() const { return SuspectedMisspellingsReport(List, Counter); }
    TSimpleSortStringList List;
    TIntList Counter;
};

struct TReportCase {
    const char* Label;
    TCountedWords Words;
    const char* Expected;
};

TEST(SuspectedMisspellings, RareWordsOneEditFromAFrequentWord)
{
    // A word is reported with a count of at most 10 and a frequent neighbour at least 100 times as
    // common: 300 to 3 is reported, 297 to 3 is not, and 11 is too many even against 90000. Two
    // swapped letters count as one edit. An added plural s, a different first letter and the
    // four-letter pair cold and colt are passed over.
    const TReportCase Cases[] = {
        {"typo", {{"fever", 900}, {"feverr", 3}}, "<searchtext>feverr</searchtext>\n\r<replacetext>fever</replacetext>\n\r"},
        {"plural s", {{"remedy", 500}, {"remedys", 2}}, ""},
        {"count 11", {{"fever", 90000}, {"feverr", 11}}, ""},
        {"count 10", {{"fever", 1000}, {"feverr", 10}}, "<searchtext>feverr</searchtext>\n\r<replacetext>fever</replacetext>\n\r"},
        {"ratio 99", {{"fever", 297}, {"feverr", 3}}, ""},
        {"ratio 100", {{"fever", 300}, {"feverr", 3}}, "<searchtext>feverr</searchtext>\n\r<replacetext>fever</replacetext>\n\r"},
        {"transposition", {{"thirst", 400}, {"thrist", 1}}, "<searchtext>thrist</searchtext>\n\r<replacetext>thirst</replacetext>\n\r"},
        {"two edits", {{"thirst", 400}, {"thirzz", 1}, {"thurst", 1}}, "<searchtext>thurst</searchtext>\n\r<replacetext>thirst</replacetext>\n\r"},
        {"short words", {{"cold", 900}, {"colt", 1}}, ""},
        {"other first letter", {{"fever", 900}, {"lever", 1}}, ""},
    };
    for (const TReportCase& Case : Cases)
        EXPECT_EQ(Case.Words.Report(), QString::fromUtf8(Case.Expected)) << Case.Label;
}

TEST(SuspectedMisspellings, EntriesFollowTheListOrder)
{
    // fevers is rare enough at 900 to 1, but it is fever with an s and gets no entry.
    const TCountedWords Words{{"chill", 800}, {"chilll", 2}, {"fever", 900}, {"feverr", 3}, {"fevers", 1}};
    EXPECT_EQ(Words.Report(), QStringLiteral("<searchtext>chilll</searchtext>\n\r<replacetext>chill</replacetext>\n\r"
                                             "<searchtext>feverr</searchtext>\n\r<replacetext>fever</replacetext>\n\r"));
}

TEST(SuspectedMisspellings, CountersThatDoNotCoverTheListAreAnError)
{
    TCountedWords Words{{"fever", 900}, {"feverr", 3}};
    // One counter is left for two words. The report must raise an error here and not read past the
    // end of the counters.
    Words.Counter.SetCount(1);
    EXPECT_THROW(Words.Report(), EMMError);
}

TEST(SuspectedMisspellings, ReportOfAnIndexedPackageIsWrittenToWerrors)
{
    QByteArray Fevers;
    for (int I = 0; I < 300; ++I)
        Fevers += "Fever. ";
    TTestInstallation Inst;
    AddTextPackage(Inst, 1, {Html({Fevers.constData(), "Feverr at night."})});
    Inst.Write();
    {
        // The inner block ends the indexing rig before the next one opens the same installation,
        // so the report reads the word index from disk and not from the state of the engine that
        // built it.
        TIndexerRig Indexer(Inst);
        ASSERT_TRUE(Indexer.Index(1));
    }
    TToolsRig Rig(Inst);
    const QString Path = WriteSuspectedMisspellings(Rig.Engine->WordIndex(), Rig.Engine->UI(), Rig.Engine->AppPath());
    EXPECT_EQ(Path, Inst.Path() + QStringLiteral("/werrors.txt"));
    EXPECT_EQ(FileBytes(Path), QByteArray("<searchtext>feverr</searchtext>\n\r<replacetext>fever</replacetext>\n\r"));
    EXPECT_EQ(Rig.UI.WaitCount, 1);
}

}  // namespace
