// Loading synonym files: the grammar, the store it builds, and every load error.
#include "SynonymTestSupport.h"

#include "core/Errors.h"
#include "synonyms/TriggerSearch.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Scans for the exact key, which is the lower-case trigger text followed by two level digits, such
// as "headache63". Null when no trigger has that key, so callers assert on the result before they
// use it.
const TAdvMMSynonymTrigger* FindTrigger(const TSynonymTriggerList& AList, const QString& AKey)
{
    for (int I = 0; I < AList.Count(); ++I)
        if (AList.Strings(I) == AKey)
            return AList.Objects(I);
    return nullptr;
}

// Bullet keys keep the letter case of the file, unlike trigger keys: "Migraine04", not
// "migraine04".
const TAdvMMSynonymBullet* FindBullet(const TAdvMMSynonymParams& AParams, const QString& AKey)
{
    const int Index = AParams.BulletList.IndexOf(AKey);
    return Index < 0 ? nullptr : AParams.BulletList.Objects(Index);
}

// Turns a trigger's links into bullet keys, so that a test can compare them without knowing index
// numbers. The order is that of the links.
QStringList LinkedBullets(const TAdvMMSynonymParams& AParams, const TAdvMMSynonymTrigger& ATrigger)
{
    QStringList Result;
    for (const TSynonymBulletLink& Link : ATrigger.BulletIndexes.ToVector())
        Result.append(AParams.BulletList.Strings(Link.BulletIndex));
    return Result;
}

TEST(SynonymFile, ExampleLineBuildsBulletsAndTriggers)
{
    // Levels are a bit mask with bit N-1 for level N, written as two decimal digits at the end of
    // the key: [1] gives 01, [3] gives 04, [6] gives 32, and no bracket gives 63, all six levels.
    // The leading "|" makes the other fragments of the line triggers too, except "skull pain",
    // which has level 6 alone.
    auto Params = CompileSynonyms(QStringLiteral("|Headache; [1] cephalalgia; [3] ~Migraine; [6] skull pain"));
    const QStringList AllBullets = {"Headache63", "Migraine04", "cephalalgia01", "skull pain32"};
    EXPECT_EQ(Strings(Params->BulletList), AllBullets);
    EXPECT_EQ(Strings(Params->SortedSynonymTriggerList), QStringList({"headache63", "migraine04"}));
    EXPECT_EQ(Strings(Params->MaskedSynonymTriggerList), QStringList({"*cephalalgia*01"}));

    // Each trigger of the line links to all four bullets, its own included, in the plain and
    // masked lists and in their NODC counterparts.
    for (const TSynonymTriggerList* List : {&Params->SortedSynonymTriggerList, &Params->SortedSynonymTriggerListNODC,
                                            &Params->MaskedSynonymTriggerList, &Params->MaskedSynonymTriggerListNODC})
        for (int I = 0; I < List->Count(); ++I)
            EXPECT_EQ(LinkedBullets(*Params, *List->Objects(I)), AllBullets);

    const TAdvMMSynonymTrigger* Headache = FindTrigger(Params->SortedSynonymTriggerList, QStringLiteral("headache63"));
    ASSERT_NE(Headache, nullptr);
    // A capital first letter followed by small ones makes a prefix trigger, which stays in the
    // plain list and is marked by HasWildcard instead of asterisks in its key.
    EXPECT_TRUE(Headache->HasWildcard);
    EXPECT_EQ(Headache->WordCount, 1);
    EXPECT_EQ(Headache->TriggerLevels, 63);
    // Only the link to the bullet with follow definitions carries the bullet.
    for (const TSynonymBulletLink& Link : Headache->BulletIndexes.ToVector())
        EXPECT_EQ(Link.FollowBullet != nullptr, Params->BulletList.Strings(Link.BulletIndex) == QStringLiteral("Migraine04"));

    const TAdvMMSynonymBullet* Migraine = FindBullet(*Params, QStringLiteral("Migraine04"));
    ASSERT_NE(Migraine, nullptr);
    EXPECT_TRUE(Migraine->FollowIsDefined);
    EXPECT_EQ(Migraine->FollowTriggerText, QStringLiteral("migraine04"));
    // "Migraine" is no masked trigger, so the index stored for its follow counts in
    // SortedSynonymTriggerList; IntObject tells which list an index belongs to.
    EXPECT_FALSE(Migraine->FollowTriggerHasMask);
    ASSERT_EQ(Migraine->FollowTriggerIndexes->Count(), 1);
    EXPECT_EQ(Params->SortedSynonymTriggerList.Strings(Migraine->FollowTriggerIndexes->Values(0)), QStringLiteral("migraine04"));
    EXPECT_EQ(Migraine->FollowTriggerIndexes->IntObject(0), 0);  // a plain trigger
}

TEST(SynonymFile, CommentsEmptyFragmentsAndTheSlashLine)
{
    // The three comment lines and the blank one add nothing, but a line with just "/" is kept as a
    // bullet. Empty fragments between semicolons are skipped, and both "fear" lines share their
    // bullets.
    auto Params = CompileSynonyms(QStringLiteral("// comment\n/*comment\n//\n   \n/\n;fear; dread\nfear;;dread; ; terror"));
    EXPECT_EQ(Strings(Params->BulletList), QStringList({"/63", "dread63", "fear63", "terror63"}));
    // "/" has no word characters, so its trigger text is empty, the key is the level digits alone
    // and WordCount is 0.
    EXPECT_EQ(Strings(Params->SortedSynonymTriggerList), QStringList({"63"}));
    EXPECT_EQ(Params->SortedSynonymTriggerListNODC.Count(), 1);
    EXPECT_EQ(Params->SortedSynonymTriggerList.Objects(0)->WordCount, 0);
    const TAdvMMSynonymTrigger* Fear = FindTrigger(Params->MaskedSynonymTriggerList, QStringLiteral("*fear*63"));
    ASSERT_NE(Fear, nullptr);
    EXPECT_EQ(LinkedBullets(*Params, *Fear), QStringList({"dread63", "fear63", "terror63"}));

    // A file without any bullets loads without an error and leaves the lists empty.
    auto OnlyComments = CompileSynonyms(QStringLiteral("// one\n/* two */\n\n"));
    EXPECT_EQ(OnlyComments->BulletList.Count(), 0);
    EXPECT_EQ(OnlyComments->SortedSynonymTriggerList.Count(), 0);
    EXPECT_EQ(OnlyComments->MaskedSynonymTriggerList.Count(), 0);
}

// One line of a synonym file and the full keys expected in the bullet, plain trigger and masked
// trigger lists. The lists are compared whole and in order, so an extra entry fails as well;
// capitals sort before small letters.
struct TLineCase {
    const char* Text;
    QStringList Bullets;
    QStringList Plain;
    QStringList Masked;
};

TEST(SynonymFile, FragmentForms)
{
    // Digits in a leading bracket add up, so [12] is 1 + 2 = 03 and [1 6] is 1 + 32 = 33, while a
    // bracket at the end stays text. A fragment containing a slash, backslash or angle bracket is
    // dropped, as is "- fear", and "dread" does not become a trigger in its place. Without a
    // leading "|", the first fragment and those with their own "|" are triggers. "headachE", small
    // but for its last letter, is a suffix trigger with just a leading asterisk.
    const TLineCase Cases[] = {
        {"[12] fear", {"fear03"}, {}, {"*fear*03"}},
        {"fear [12]", {"fear [12]63"}, {}, {"*fear*63"}},
        {"[] fear", {"fear00"}, {}, {"*fear*00"}},
        {"|Fear; x/y; -; a<b; c>d; e\\f; dread", {"Fear63", "dread63"}, {"fear63"}, {"*dread*63"}},
        {"- fear; dread", {"dread63"}, {}, {}},
        {"-fear; dread", {"-fear63", "dread63"}, {"-fear63"}, {}},
        {"fear; dread", {"dread63", "fear63"}, {}, {"*fear*63"}},
        {"fear; |Dread", {"Dread63", "fear63"}, {"dread63"}, {"*fear*63"}},
        {"|Fear; [6] terror; [1 6] panic", {"Fear63", "panic33", "terror32"}, {"fear63"}, {"*panic*33"}},
        {"[6] |Fear; dread", {"Fear32", "dread63"}, {}, {"*dread*63"}},
        {"|HEADACHE; headachE", {"HEADACHE63", "headachE63"}, {"headache63"}, {"*headache63"}},
        {"~|Fear; |~Dread", {"Dread63", "Fear63"}, {"dread63", "fear63"}, {}},
        {"|Pain; ache pain[2]~", {"Pain63", "ache pain[2]~63"}, {"pain63"}, {"*ache* *pain63"}},
        {"[1] |Chill; [1] Chill", {"Chill01"}, {"chill01"}, {}},
    };
    // Each case is compiled into a store of its own, so bullets and triggers of one line cannot
    // leak into the next.
    for (const TLineCase& Case : Cases) {
        auto Params = CompileSynonyms(QString::fromUtf8(Case.Text));
        EXPECT_EQ(Strings(Params->BulletList), Case.Bullets) << Case.Text;
        EXPECT_EQ(Strings(Params->SortedSynonymTriggerList), Case.Plain) << Case.Text;
        EXPECT_EQ(Strings(Params->MaskedSynonymTriggerList), Case.Masked) << Case.Text;
    }
}

TEST(SynonymFile, PartFollowKeepsItsWordAndResolvesAtItsOwnLevel)
{
    // "pain" exists at level 1 and at level 2. The [2] inside the bullet picks pain02, although
    // the bullet itself has level 1 and its key ends in 01.
    auto Params = CompileSynonyms(QStringLiteral("[1] |Pain; ache\n[2] |Pain; soreness\nhead; [1] Head pain[2]~"));
    const TAdvMMSynonymBullet* Bullet = FindBullet(*Params, QStringLiteral("Head pain[2]~01"));
    ASSERT_NE(Bullet, nullptr);
    // A "~" behind a word follows that word alone, so the follow of the whole bullet stays
    // undefined and the target is kept in the part follow list.
    EXPECT_FALSE(Bullet->FollowIsDefined);
    ASSERT_TRUE(Bullet->PartFollowTriggerIndexesList);
    ASSERT_EQ(Bullet->PartFollowTriggerIndexesList->size(), 1u);
    const TAdvMMSynonymFollowTrigger& Follow = *Bullet->PartFollowTriggerIndexesList->front();
    EXPECT_EQ(Follow.FollowTriggerText, QStringLiteral("pain02"));
    ASSERT_EQ(Follow.FollowTriggerIndexes.Count(), 1);
    EXPECT_EQ(Params->SortedSynonymTriggerList.Strings(Follow.FollowTriggerIndexes.Values(0)), QStringLiteral("pain02"));
}

TEST(SynonymFile, TriggerOnTwoLinesIsOneTriggerKeepingTheFirstLinesKind)
{
    // The key is the same for both lines, so the second adds its links to the existing trigger but
    // does not change its kind. "FEAR" in capitals is an exact trigger, which is why "fears" finds
    // nothing, although "Fear" alone would have matched it as a prefix.
    auto Params = CompileSynonyms(QStringLiteral("FEAR; dread\n|Fear; terror"));
    EXPECT_EQ(Strings(Params->SortedSynonymTriggerList), QStringList({"fear63"}));
    const TAdvMMSynonymTrigger* Fear = Params->SortedSynonymTriggerList.Objects(0);
    EXPECT_FALSE(Fear->HasWildcard);
    EXPECT_EQ(LinkedBullets(*Params, *Fear), QStringList({"FEAR63", "Fear63", "dread63", "terror63"}));
    EXPECT_EQ(Lookup(*Params, QStringLiteral("fear")), QStringList({"FEAR", "Fear", "dread", "terror"}));
    EXPECT_TRUE(Lookup(*Params, QStringLiteral("fears")).isEmpty());
}

TEST(SynonymFile, BulletIdentityIsTextAndLevels)
{
    // The first and third lines share dread01, while level 2 makes dread02 a bullet of its own:
    // three heads and two dreads give five entries.
    auto Params = CompileSynonyms(QStringLiteral("|Fear; [1] dread\n|Panic; [2] dread\n|Terror; [1] dread"));
    EXPECT_EQ(Strings(Params->BulletList), QStringList({"Fear63", "Panic63", "Terror63", "dread01", "dread02"}));
}

TEST(SynonymFile, FollowIsSetOnceAndFollowedOnlyFromItsOwnLine)
{
    auto Params = CompileSynonyms(QStringLiteral("|Dread; panic\nfear; [1] ~Dread\nTerror; [1] Dread"));
    const TAdvMMSynonymBullet* Dread = FindBullet(*Params, QStringLiteral("Dread01"));
    ASSERT_NE(Dread, nullptr);
    EXPECT_TRUE(Dread->FollowIsDefined);
    EXPECT_EQ(Lookup(*Params, QStringLiteral("fear")), QStringList({"Dread", "fear", "panic"}));
    EXPECT_EQ(Lookup(*Params, QStringLiteral("terror")), QStringList({"Dread", "Terror"}));
}

TEST(SynonymFile, FoldedTriggerListsHaveFoldedKeysAndOwnRecords)
{
    // Each trigger is stored a second time with its accents removed. The two versions are separate
    // records, so a pointer or index from one list must not be used for the other.
    auto Params = CompileSynonyms(QStringLiteral("|Céphalée; migraine\n|fièvre; fever"));
    EXPECT_EQ(Strings(Params->SortedSynonymTriggerList), QStringList({"céphalée63"}));
    EXPECT_EQ(Strings(Params->SortedSynonymTriggerListNODC), QStringList({"cephalee63"}));
    EXPECT_EQ(Strings(Params->MaskedSynonymTriggerListNODC), QStringList({"*fever*63", "*fievre*63", "*migraine*63"}));
    EXPECT_NE(Params->SortedSynonymTriggerList.Objects(0), Params->SortedSynonymTriggerListNODC.Objects(0));
}

// A faulty synonym text and the complete message expected for it.
struct TErrorCase {
    const char* Text;
    const char* Message;
};

TEST(SynonymFile, LoadErrors)
{
    // 003 means that no trigger text is left to follow, as for "123", since digits are no word
    // characters; the key 12363 is "123" plus the levels 63. 003a is a missing plain trigger, 003b
    // a missing masked one and 003c the missing target of a part follow. A target with the same
    // text still counts as missing when no level is shared: dread01 does not serve dread02. The
    // bracket messages contain "\n\r", in that order.
    const TErrorCase Cases[] = {
        {"[12 fear; dread", "Error loading fragment: [12 fear\n\rUnclosed level bracket"},
        {"fear; pain[2~", "Error loading fragment: pain[2~\n\rUnclosed level bracket"},
        {"|Pain; ache [2]~", "003: Undefined follow trigger text for bullet: ache [2]~63"},
        {"fear; ~ 123", "003: Undefined follow trigger text for bullet: 12363"},
        {"fear; ~Dread", "003a: Undefined follow trigger: dread63"},
        {"[1] |Dread; fear\nfear; [2] ~Dread", "003a: Undefined follow trigger: dread02"},
        {"fear; ~dread", "003b: Undefined follow trigger: *dread*63"},
        {"fear; night terror~", "003c: Undefined follow trigger: terror63 (night terror~63)"},
        {"[1] |Pain; ache\nfear; night pain[4]~", "003c: Undefined follow trigger: pain08 (night pain[4]~63)"},
    };
    for (const TErrorCase& Case : Cases) {
        try {
            CompileSynonyms(QString::fromUtf8(Case.Text));
            // A non-fatal failure, so the remaining cases still run.
            ADD_FAILURE() << "no error for " << Case.Text;
        } catch (const EMMError& E) {
            EXPECT_EQ(E.Message(), QString::fromUtf8(Case.Message)) << Case.Text;
        }
    }
    // In a file, an empty follow text already ends in the 003 message, so this check is reached by
    // calling ResolveFollowTrigger directly.
    TSynonymTriggerList List;
    TSOIntList Targets;
    try {
        ResolveFollowTrigger(List, QString(), false, Targets);
        ADD_FAILURE() << "no error for an empty follow text";
    } catch (const EMMError& E) {
        EXPECT_EQ(E.Message(), QStringLiteral("Empty follow trigger"));
    }
}

// WriteOnly truncates, so repeated calls replace the file, and leaving the function closes it
// before it is parsed. A failed ASSERT returns from this helper alone; the calling test carries
// on.
void WriteFile(const QString& APath, const QByteArray& AData)
{
    QFile File(APath);
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_EQ(File.write(AData), AData.size());
}

TEST(SynonymFile, ReadsTheFileInItsEncoding)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    const QString Path = Dir.path() + QStringLiteral("/mmsynonyms.cfg");

    // A folder without mmsynonyms.cfg is no error and leaves the store empty.
    TAdvMMSynonymParams Missing;
    ParseSynonymFile(Missing, Dir.path());
    EXPECT_EQ(Missing.BulletList.Count(), 0);

    // Three kinds of line end are mixed on purpose. If the lone "\r" did not end the comment line,
    // "Fièvre" would be lost as part of the comment.
    const QString Text = QStringLiteral("|Céphalée; migraine\r\n// note\r|Fièvre; fever\n");
    const QStringList Expected = {"Céphalée63", "Fièvre63", "fever63", "migraine63"};
    QStringEncoder Utf16(QStringEncoder::Utf16LE, QStringEncoder::Flag::WriteBom);
    QStringEncoder Utf8Bom(QStringEncoder::Utf8, QStringEncoder::Flag::WriteBom);
    // UTF-16 and UTF-8 with a byte order mark, then UTF-8 without one; all must give the same
    // bullets.
    const QByteArray Encodings[] = {QByteArray(Utf16.encode(Text)), QByteArray(Utf8Bom.encode(Text)), Text.toUtf8()};
    for (const QByteArray& Data : Encodings) {
        WriteFile(Path, Data);
        TAdvMMSynonymParams Params;
        ParseSynonymFile(Params, Dir.path());
        EXPECT_EQ(Strings(Params.BulletList), Expected);
        // The comment line is counted, while the final "\n" does not add an empty fourth line.
        EXPECT_EQ(Params.SynonymLines.size(), 3);
    }
}

// A damaged or hostile file is refused before it costs minutes and gigabytes: too many
// bullets in one line or in the whole file, or a file above the size limit.
TEST(SynonymFile, FilesBeyondTheCostBoundsAreRefused)
{
    // Builds "|w0;w1;w2" for three bullets, so the number of fragments equals ABullets.
    const auto Line = [](int ABullets) {
        QStringList Bullets;
        for (int I = 0; I < ABullets; ++I)
            Bullets << QStringLiteral("w%1").arg(I);
        return QStringLiteral("|") + Bullets.join(QStringLiteral(";"));
    };
    const auto Lines = [&](int ALines, int ABullets) {
        QStringList Result;
        const QString One = Line(ABullets);
        for (int I = 0; I < ALines; ++I)
            Result << One;
        return Result;
    };
    const struct {
        const char* Name;
        QStringList Lines;
        QString Message;  // empty: loads
    } Cases[] = {
        {"a line at the limit", {Line(MaxBulletsPerLine)}, QString()},
        {"a line above the limit", {QStringLiteral("// note"), Line(MaxBulletsPerLine + 1)},
         QStringLiteral("Line 2 of the synonym file has 10001 bullets; a line may have at most 10000.")},
        {"empty fragments do not count", {Line(MaxBulletsPerLine) + QString(500, QLatin1Char(';'))}, QString()},
        {"too many bullets in all", Lines(MaxSynonymBullets / MaxBulletsPerLine + 1, MaxBulletsPerLine),
         QStringLiteral("The synonym file has more than 500000 bullets (line 51); it is not loaded.")},
    };
    for (const auto& Case : Cases) {
        try {
            CheckSynonymFileCost(Case.Lines);
            EXPECT_TRUE(Case.Message.isEmpty()) << Case.Name << " was accepted";
        } catch (const EMMError& E) {
            EXPECT_EQ(E.Message(), Case.Message) << Case.Name;
        }
    }
    // Compiling checks first: nothing is built from a refused file.
    TAdvMMSynonymParams Params;
    EXPECT_THROW(CompileSynonymLines(Params, {Line(MaxBulletsPerLine + 1)}), EMMError);
    EXPECT_EQ(Params.BulletList.Count(), 0);

    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    QFile File(Dir.path() + QStringLiteral("/mmsynonyms.cfg"));
    ASSERT_TRUE(File.open(QIODevice::WriteOnly));
    ASSERT_TRUE(File.resize(MaxSynonymFileSize + 1));  // a sparse file: no disk space used
    File.close();
    try {
        ParseSynonymFile(Params, Dir.path());
        ADD_FAILURE() << "a file above the size limit was read";
    } catch (const EFileError& E) {
        // The message gives the actual size: 64 MiB, or 67108864 bytes, plus the one byte added
        // above.
        EXPECT_TRUE(E.Message().contains(QLatin1String("67108865 bytes"))) << E.what();
    }
}

}  // namespace
