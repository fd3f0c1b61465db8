// Building packages from the user's own text files: where texts go, the stored rows, and what
// bad input, an existing file and a cancel leave behind (nothing).
#include "packages/PackageBuilder.h"

#include "core/SQLiteDatabase.h"
#include "packages/RemedyMatching.h"
#include "support/ChildProcess.h"
#include "support/ScriptedUI.h"
#include "support/SourceSamples.h"
#include "support/TestInstallation.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Missing parent folders are created first, so a test can name a file such as "a/zz.txt" directly.
// WriteOnly truncates, so writing the same path again replaces the old content. The ASSERT macros
// leave only this helper: after a failure here the calling test still goes on.
void WriteText(const QString& APath, const QByteArray& ABytes)
{
    QDir().mkpath(QFileInfo(APath).path());
    QFile File(APath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(ABytes), ABytes.size());
}

// Each test gets a fresh installation, a source folder and a separate output folder. Because
// nothing but the builder's output belongs in Out, listing that folder shows whatever a failed or
// cancelled build left behind.
class PackageBuilderTest : public ::testing::Test {
protected:
    // The installation has to be on disk before BuildPackage runs, because the builder is given
    // only its path. A test that changes Inst.Remedies afterwards must call Inst.Write() again.
    // The default request takes the whole source folder; tests change single fields of it.
    void SetUp() override
    {
        Inst.Remedies = {{1, "Aconitum napellus", "Acon."}, {2, "Belladonna", "Bell."}};
        Inst.Write();
        Request.OutFile = Out.filePath(QStringLiteral("notes.db3"));
        Request.Title = QStringLiteral("My Notes");
        Request.Author = QStringLiteral("A. Reader");
        Request.Year = 2026;
        Request.Passphrase = "test passphrase";
        Request.Sources = {Sources.path()};
    }
    QString Source(const char* AName) const { return Sources.filePath(QLatin1String(AName)); }
    // The (FragId, title) rows of LibData and the FragInfo orders of the built package.
    QStringList Rows(const QString& ASql) const
    {
        // The finished file is opened anew with the request's passphrase on each call, so the rows
        // come from what was stored and not from the builder's memory. It also proves that the
        // file opens with that passphrase.
        TSQLiteDatabase Package;
        Package.Open(Request.OutFile, Request.Passphrase);
        TSQLiteQuery Query(Package, ASql);
        QStringList Rows;
        // Only columns 0 and 1 are read. A query for one value therefore selects a dummy '' as the
        // second column, and one for more values joins them with || in SQL.
        while (Query.Next())
            Rows << Query.AsText(0) + QLatin1Char('|') + Query.AsText(1);
        return Rows;
    }
    // Hidden files are listed too, so a leftover temporary file with a leading dot would also be
    // seen.
    QStringList OutFolder() const { return QDir(Out.path()).entryList(QDir::Files | QDir::Hidden); }

    TTestInstallation Inst;
    QTemporaryDir Sources;
    QTemporaryDir Out;
    TScriptedUI UI;
    TPackageBuildRequest Request;
};

// The files are written in another order than their paths sort in, so the chapter numbers show
// that the builder goes by path: a/zz.txt becomes the first chapter and c/second.md the second.
// Titles need not equal a remedy name to match: "Notes on Aconite" finds remedy 1 and "BELLADONNA"
// finds remedy 2.
TEST_F(PackageBuilderTest, RemedyTextsChaptersInFileOrderAndTheLibrary)
{
    WriteText(Source("b/acon.md"), "# Notes on Aconite\n\nFear.\n");
    WriteText(Source("a/zz.txt"), "Preface\n\nWritten for students.\n");
    WriteText(Source("a/bell.html"), "<title>BELLADONNA</title><p>Heat.</p>");
    WriteText(Source("c/second.md"), "# Aconitum napellus\n\nMore fear.\n");  // the same remedy again
    WriteText(Source("c/image.png"), "PNG");
    const TPackageBuildResult Result = BuildPackage(Request, Inst.Path(), UI);

    EXPECT_EQ(Result.RemedyTexts, 2);
    EXPECT_EQ(Result.Chapters, 2);
    // "Aconitum napellus" does name a remedy, but b/acon.md has already taken FragId 1. The later
    // text is kept as a chapter and its title is listed here beside the one that matched nothing.
    EXPECT_EQ(Result.Unmatched, (QStringList{QStringLiteral("Preface"), QStringLiteral("Aconitum napellus")}));
    // A remedy text is stored under its RemId, while chapters count up from 100001, which keeps
    // the two ranges apart in the same FragId column.
    EXPECT_EQ(Rows(QStringLiteral("SELECT FragId, FragTitle FROM LibData WHERE LibId=1 ORDER BY FragId")),
              (QStringList{QStringLiteral("1|Notes on Aconite"), QStringLiteral("2|BELLADONNA"), QStringLiteral("100001|Preface"),
                           QStringLiteral("100002|Aconitum napellus")}));
    // Only chapters have a FragInfo row, and their order starts at 1: FragId 100002 has order 2.
    EXPECT_EQ(Rows(QStringLiteral("SELECT FragId, FragOrder FROM FragInfo ORDER BY FragId")),
              (QStringList{QStringLiteral("100001|1"), QStringLiteral("100002|2")}));
    // The second column joins title, year and enabled flag, so the closing 1 in "My Notes 2026 1"
    // means that the new library is enabled.
    EXPECT_EQ(Rows(QStringLiteral("SELECT LibAuthor, LibTitle || ' ' || LibYear || ' ' || LibEnabled FROM Library")),
              (QStringList{QStringLiteral("A. Reader|My Notes 2026 1")}));
    EXPECT_EQ(Rows(QStringLiteral("SELECT MMName, '' FROM MMInfo")), (QStringList{QStringLiteral("My Notes|")}));
    ASSERT_EQ(Result.Notes.size(), 2);
    EXPECT_TRUE(Result.Notes[0].contains(QStringLiteral("image.png"))) << qPrintable(Result.Notes[0]);
    EXPECT_TRUE(Result.Notes[1].contains(QStringLiteral("names the same remedy as"))) << qPrintable(Result.Notes[1]);
    EXPECT_EQ(OutFolder(), QStringList{QStringLiteral("notes.db3")});
}

// Three kinds of source go into one library here, and they compete for the same remedies. The
// first text in path order gets the remedy's id, so the single-file book wins over the EPUB and
// the web pages.
TEST_F(PackageBuilderTest, AWebEditionABookInOneFileAndAnEpubBecomeOnePackage)
{
    Inst.Remedies.append({3, "Bryonia alba", "Bry."});
    // SetUp has already written the installation with two remedies; without this second write the
    // builder would not find Bryonia alba.
    Inst.Write();
    // A web edition in Windows-1252: three pages with the site's menu, a sidebar and a footer.
    const QByteArray Menu = "<div><a href=\"index.html\">Home</a> | <a href=\"acon.html\">Aconite</a> | <a href=\"bell.html\">Bell</a></div>";
    const QByteArray Head = "<html><head><meta charset=\"windows-1252\"><title>";
    const QByteArray Tail = "<aside>Sidebarword</aside><footer>Footerword</footer></body></html>";
    // The byte E9 is é in Windows-1252 but is not valid UTF-8 in this place, so the word survives
    // only if the declared charset is used for decoding. The two links cover both kinds: one to a
    // file of the same source folder and one to the web.
    WriteText(Source("web/acon.html"), Head + "Aconitum napellus</title></head><body>" + Menu +
                                           "<p>Anxi\xE9t\xE9 and fear; compare <a href=\"bell.html\">Belladonna</a> and "
                                           "<a href=\"https://example.org/acon\">the source</a>.</p>" + Tail);
    WriteText(Source("web/bell.html"), Head + "Belladonna</title></head><body>" + Menu + "<p>Heat and redness.</p>" + Tail);
    WriteText(Source("web/index.html"), Head + "Contents</title></head><body>" + Menu + "<p>Welcome words.</p>" + Tail);
    // A book in one file with three remedy headings; an EPUB of three chapters.
    WriteText(Source("book.html"), "<title>Keynotes</title><h1>Keynotes</h1><p>Foreword text.</p><h2>Aconitum napellus</h2><p>Sudden.</p>"
                                   "<h2>Belladonna</h2><p>Throbbing.</p><h2>Bryonia alba</h2><p>Worse from motion.</p>");
    // The second chapter has the title "Bryonia alba" but the heading "Bryonia" in its text. The
    // expected list below holds the longer form, so the chapter's title goes before the heading.
    WriteText(Source("mm.epub"), BuildEpub({{"a.xhtml", "Introduction", "<p>How to read.</p>"},
                                            {"b.xhtml", "Bryonia alba", "<h1>Bryonia</h1><p>Dry lips; see <a href=\"a.xhtml\">intro</a>.</p>"},
                                            {"c.xhtml", "Index", "<p>Index words.</p>"}}));
    const TPackageBuildResult Result = BuildPackage(Request, Inst.Path(), UI);

    // The list traces the numbering. The book gives 100001 for the text before its first remedy
    // heading, then remedies 1, 2 and 3. The EPUB gives 100002 to 100004, its Bryonia being a
    // second text. The web pages give 100005 to 100007, as Aconitum and Belladonna are taken as
    // well.
    QStringList Built;
    for (const TBuiltText& Text : Result.Texts)
        Built << QStringLiteral("%1 %2").arg(Text.FragId).arg(Text.Title);
    // book.html, then mm.epub, then web/: remedies by their ids, the rest chapters; a remedy's
    // second text is a chapter.
    EXPECT_EQ(Built, (QStringList{QStringLiteral("100001 Keynotes"), QStringLiteral("1 Aconitum napellus"), QStringLiteral("2 Belladonna"),
                                  QStringLiteral("3 Bryonia alba"), QStringLiteral("100002 Introduction"), QStringLiteral("100003 Bryonia alba"),
                                  QStringLiteral("100004 Index"), QStringLiteral("100005 Aconitum napellus"), QStringLiteral("100006 Belladonna"),
                                  QStringLiteral("100007 Contents")}));
    EXPECT_TRUE(Result.Notes.join(QLatin1Char('\n')).contains(QStringLiteral("acon.html\": read as windows-1252."))) << qPrintable(Result.Notes.join(QLatin1Char('\n')));

    // A FragId without a row gives an empty string, so a wrong number shows up as a failed text
    // check instead of a read from a query that has no row.
    const auto Stored = [&](int AFragId) {
        TSQLiteDatabase Package;
        Package.Open(Request.OutFile, Request.Passphrase);
        TSQLiteQuery Query(Package, QStringLiteral("SELECT FragText FROM LibText WHERE FragId=%1").arg(AFragId));
        return Query.Next() ? QString::fromUtf8(Query.AsBlob(0)) : QString();
    };
    // This is web/acon.html: the book's section already holds FragId 1, so the page has to be
    // looked up under its chapter number.
    const QString Acon = Stored(100005);
    EXPECT_TRUE(Acon.contains(QStringLiteral("Anxiété"))) << qPrintable(Acon);
    // One word each stands for the menu, the sidebar and the footer. The menu's "Bell" would be no
    // use as a probe, because the page's own text contains "Belladonna".
    for (const char* Chrome : {"Home", "Sidebarword", "Footerword"})
        EXPECT_FALSE(Acon.contains(QLatin1String(Chrome))) << Chrome;
    // Links: to another file of the book (its built text), to the web (kept).
    EXPECT_TRUE(Acon.contains(QStringLiteral("<a href=\"0;1;100006\">Belladonna</a>"))) << qPrintable(Acon);
    EXPECT_TRUE(Acon.contains(QStringLiteral("<a href=\"https://example.org/acon\">the source</a>"))) << qPrintable(Acon);
    // The last number of a rewritten link is the FragId its target received in this build. a.xhtml
    // became chapter 100002, just as bell.html above became 100006 and not remedy 2. Such links
    // can be completed only once the target's number is known.
    EXPECT_TRUE(Stored(100003).contains(QStringLiteral("<a href=\"0;1;100002\">intro</a>"))) << qPrintable(Stored(100003));
}

// The sample mixes real sentence ends with abbreviations. U+2021 must follow "fear." and "Hahn."
// but must not come between "Dr." and "Hahn", where a plain search for a full stop and a space
// would put it.
TEST_F(PackageBuilderTest, TextsAreStoredWithSentenceEndsAndMarkers)
{
    WriteText(Source("acon.md"), "# Aconitum napellus\n\nGreat fear. Aggr. at night; see Dr. Hahn. Thirst.\n");
    BuildPackage(Request, Inst.Path(), UI);
    TSQLiteDatabase Package;
    Package.Open(Request.OutFile, Request.Passphrase);
    TSQLiteQuery Query(Package, QStringLiteral("SELECT FragText FROM LibText WHERE FragId=1"));
    ASSERT_TRUE(Query.Next());
    const QString Text = QString::fromUtf8(Query.AsBlob(0));
    EXPECT_TRUE(Text.contains(QStringLiteral("Great fear.\u2021 ")) && Text.contains(QStringLiteral("Dr. Hahn.\u2021 <!--^s4-->Thirst.")))
        << qPrintable(Text);
    EXPECT_TRUE(Text.contains(QStringLiteral("<!--^p"))) << qPrintable(Text);
    // The source file has bare \n line ends, so a \r\n in the stored text can only come from the
    // builder.
    EXPECT_TRUE(Text.contains(QStringLiteral("\r\n"))) << "lines joined as the import joins them";
}

// With AddRemedies set, a title that matches nothing gets a row in the installation's base data
// instead of a chapter number. Remedies 1 and 2 exist, so Calendula becomes 3, and its text is
// stored under FragId 3. This build therefore changes base.db3 as well as writing the package.
TEST_F(PackageBuilderTest, UnmatchedTitlesBecomeNewRemediesWhenAsked)
{
    WriteText(Source("calendula.md"), "# Calendula officinalis\n\nWounds.\n");
    WriteText(Source("acon.md"), "# Aconitum napellus\n\nFear.\n");
    Request.AddRemedies = true;
    const TPackageBuildResult Result = BuildPackage(Request, Inst.Path(), UI);
    ASSERT_EQ(Result.AddedRemedies.size(), 1);
    EXPECT_EQ(Result.AddedRemedies[0].RemId, 3);
    EXPECT_TRUE(Result.Unmatched.isEmpty());
    TSQLiteDatabase Base;
    Base.Open(Inst.FilePath(QStringLiteral("base.db3")));
    // The abbreviation is made from the first four letters of the name and a full stop: "Calendula
    // officinalis" gives "Cale.".
    EXPECT_EQ(Base.QueryInt(QStringLiteral("SELECT COUNT(*) FROM Remedies WHERE RemId=3 AND RemName='Calendula officinalis' "
                                           "AND RemAbb='Cale.' AND Poly='0'")),
              1);
    EXPECT_EQ(Rows(QStringLiteral("SELECT FragId, FragTitle FROM LibData ORDER BY FragId")),
              (QStringList{QStringLiteral("1|Aconitum napellus"), QStringLiteral("3|Calendula officinalis")}));
}

TEST_F(PackageBuilderTest, BadInputIsRefusedAndNothingIsWritten)
{
    // Prepare runs after the common reset in the loop and adds the one thing that should make the
    // build fail. Message is compared as a substring, since the full text contains temporary
    // paths.
    struct TCase {
        const char* What;
        std::function<void()> Prepare;
        const char* Message;  // a part of the error
    };
    // The length 5 is passed to QByteArray because the constructor would otherwise stop at the NUL
    // byte, leaving a valid text "ab". The two image cases differ on purpose: a folder holding
    // only unsupported files is refused as a whole, whereas a file named directly is refused by
    // its own name.
    const TCase Cases[] = {
        {"no text file", [&] { WriteText(Source("bad.txt"), QByteArray("ab\0cd", 5)); }, "bad.txt\" is not a text file (a NUL byte"},
        {"empty file", [&] { WriteText(Source("empty.md"), ""); }, "empty.md\" is empty"},
        {"folder without texts", [&] { QFile::remove(Source("good.md")); WriteText(Source("only.png"), "x"); },
         "holds no file of a supported format (HTML (.html, .htm),"},
        {"file of another format", [&] { Request.Sources = {Source("only.png")}; WriteText(Source("only.png"), "x"); },
         "only.png\" is not in a supported format"},
        {"damaged EPUB", [&] { WriteText(Source("book.epub"), "PK no zip"); }, "book.epub\" is not a valid EPUB"},
        {"scanned PDF", [&] { WriteText(Source("scan.pdf"), BuildPdf({{}})); }, "scan.pdf\" has no text layer (a scanned book?)"},
        {"missing source", [&] { Request.Sources = {Source("missing")}; }, "missing\" does not exist"},
        {"existing package file", [&] { WriteText(Source("ok.md"), "Fine.\n"); WriteText(Request.OutFile, "old"); },
         "exists already"},
        {"no title", [&] { WriteText(Source("ok.md"), "Fine.\n"); Request.Title = QStringLiteral(" "); }, "needs a title"},
    };
    for (const TCase& C : Cases) {
        // The folder is emptied and made again at the same path, so no bad file of an earlier case
        // can cause this one's error. The request fields and the output file are reset too,
        // because some cases change them.
        QDir(Sources.path()).removeRecursively();
        QDir().mkpath(Sources.path());
        QFile::remove(Request.OutFile);
        Request.Sources = {Sources.path()};
        Request.Title = QStringLiteral("My Notes");
        // A good text stands beside the bad one, which shows that one bad file in a folder refuses
        // the whole build unless SkipBad is set.
        WriteText(Source("good.md"), "# Good\n\nText.\n");
        C.Prepare();
        // Taken after Prepare, because the case with an existing package puts a file there itself,
        // and that file must still be listed after the refusal.
        const QStringList Before = OutFolder();
        try {
            BuildPackage(Request, Inst.Path(), UI);
            ADD_FAILURE() << C.What << ": accepted";
        } catch (const EMMError& E) {
            EXPECT_TRUE(E.Message().contains(QString::fromUtf8(C.Message))) << C.What << ": " << qPrintable(E.Message());
        }
        EXPECT_EQ(OutFolder(), Before) << C.What;
    }
}

// The three parts share one request: SkipBad stays set throughout, so the second part shows that
// the flag covers only files found by scanning a folder.
TEST_F(PackageBuilderTest, SkipBadListsTheBadFilesOfAFolderAndBuildsTheRest)
{
    WriteText(Source("a.md"), "# A\n\nText.\n");
    WriteText(Source("b.txt"), QByteArray("ab\0cd", 5));
    WriteText(Source("c.txt"), "");
    Request.SkipBad = true;
    const TPackageBuildResult Result = BuildPackage(Request, Inst.Path(), UI);
    EXPECT_EQ(Result.Chapters, 1);
    ASSERT_EQ(Result.Notes.size(), 2);
    EXPECT_TRUE(Result.Notes[0].contains(QStringLiteral("b.txt\" is not a text file"))) << qPrintable(Result.Notes[0]);
    EXPECT_TRUE(Result.Notes[1].contains(QStringLiteral("c.txt\" is empty"))) << qPrintable(Result.Notes[1]);

    // A bad file named on its own is never skipped.
    QFile::remove(Request.OutFile);
    Request.Sources = {Source("a.md"), Source("b.txt")};
    EXPECT_THROW(BuildPackage(Request, Inst.Path(), UI), EFileError);
    EXPECT_FALSE(QFile::exists(Request.OutFile));

    // --force replaces an existing file.
    WriteText(Request.OutFile, "old bytes");
    Request.Sources = {Source("a.md")};
    Request.Force = true;
    BuildPackage(Request, Inst.Path(), UI);
    // "A" names no remedy, so the text becomes the first chapter. That the file opens with the
    // passphrase and gives this row shows that "old bytes" was replaced.
    EXPECT_EQ(Rows(QStringLiteral("SELECT FragId, FragTitle FROM LibData")), QStringList{QStringLiteral("100001|A")});
}

TEST_F(PackageBuilderTest, CancelAndFullDiskLeaveNothingBehind)
{
    // Twenty texts of about 4000 bytes make some 80 KB, well above the limit of 20000 bytes set
    // below, and give the build enough steps to be cancelled midway. The numbers are padded to two
    // digits, t00 to t19.
    for (int I = 0; I < 20; ++I)
        WriteText(Source(qPrintable(QStringLiteral("t%1.txt").arg(I, 2, 10, QLatin1Char('0')))), QByteArray(4000, 'w') + " fever.\n");
    UI.CancelAtProgress = true;
    UI.CancelAfterPercent = 50;
    EXPECT_THROW(BuildPackage(Request, Inst.Path(), UI), EBuildCancelled);
    EXPECT_EQ(OutFolder(), QStringList());

    // The child uses the same scripted UI, so with the flag still set the build could end as
    // cancelled before it ever reached the size limit.
    UI.CancelAtProgress = false;
    // The file size limit applies to a whole process, so the build runs in a child; set here, it
    // would also hit the tests that follow.
    const TChildOutcome Outcome = RunInChild([&] {
        LimitFileSize(20000);
        BuildPackage(Request, Inst.Path(), UI);
    });
    // The build has to end with an error of its own and not be killed by the system. Only the
    // start of the message is compared, because the reason after the colon comes from the failed
    // write.
    EXPECT_EQ(Outcome.End, TChildOutcome::RaisedError) << OutcomeName(Outcome.End);
    EXPECT_TRUE(Outcome.Message.startsWith(QStringLiteral("Cannot write file \"%1\": ").arg(Request.OutFile)))
        << qPrintable(Outcome.Message);
    EXPECT_EQ(OutFolder(), QStringList());
}

}  // namespace
