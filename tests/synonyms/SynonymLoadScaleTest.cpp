// Large synonym files, as a web update may deliver them: loading costs a bounded number of key
// comparisons per fragment (n log n, not n squared) and memory in proportion to the file.
#include "SynonymTestSupport.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// A number written in letters only (digits are no word characters): 0 "a", 25 "z", 26 "ba".
QString Code(int ANumber)
{
    QString Result;
    do {
        Result.prepend(QChar(u'a' + ANumber % 26));
        ANumber /= 26;
    } while (ANumber > 0);
    return Result;
}

// Generator of the two file shapes that used to grow quadratically.
struct TSynonymFileGenerator {
    // ALines lower-case "|" lines, each with a "~" follow of its own head trigger, a follow of
    // one of ATopics topic lines and fillers of many words up to about ABytesPerLine bytes:
    //   |~headX; ~topicT; Xa alpha beta ...; Xb alpha beta ...
    // then the topic lines "|topicT; topic bullet T one; topic bullet T two".
    static QByteArray TriggerLines(int ALines, int ATopics, int ABytesPerLine)
    {
        QByteArray Out;
        Out.reserve(qsizetype(ALines) * (ABytesPerLine + 200));
        const QByteArray Words = " alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron";
        for (int L = 0; L < ALines; ++L) {
            const QByteArray Line = Code(L).toLatin1();
            const qsizetype Start = Out.size();
            Out += "|~head" + Line + "; ~topic" + Code(L % ATopics).toLatin1();
            for (int F = 0; Out.size() - Start < ABytesPerLine; ++F)
                Out += "; " + Line + "x" + Code(F).toLatin1() + Words;
            Out += '\n';
        }
        for (int T = 0; T < ATopics; ++T) {
            const QByteArray Topic = Code(T).toLatin1();
            Out += "|topic" + Topic + "; topic bullet " + Topic + " one; topic bullet " + Topic + " two\n";
        }
        return Out;
    }

    // One "|" line with ABullets lower-case bullets: every bullet is a trigger of every bullet.
    static QByteArray BulletLine(int ABullets)
    {
        QByteArray Out = "|";
        for (int B = 0; B < ABullets; ++B)
            Out += (B ? "; bullet" : "bullet") + Code(B).toLatin1();
        return Out + '\n';
    }
};

uint64_t Comparisons(const TAdvMMSynonymParams& AParams)
{
    uint64_t Result = 0;
    const TSynonymSortStringList* Lists[] = {&AParams.BulletList, &AParams.SortedSynonymTriggerList,
                                             &AParams.SortedSynonymTriggerListNODC, &AParams.MaskedSynonymTriggerList,
                                             &AParams.MaskedSynonymTriggerListNODC};
    for (const TSynonymSortStringList* List : Lists)
        Result += List->Comparisons();
    return Result;
}

// Resident memory of this process in bytes.
qint64 ResidentBytes()
{
    QFile Statm(QStringLiteral("/proc/self/statm"));
    if (!Statm.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> Fields = Statm.readAll().split(' ');
    return Fields.size() > 1 ? Fields[1].toLongLong() * sysconf(_SC_PAGESIZE) : -1;
}

// Fragments of the file: each ";"-separated part of a line.
qint64 FragmentCount(const QByteArray& AFile)
{
    return AFile.count(';') + AFile.count('\n');
}

struct TLoadCost {
    uint64_t Comparisons = 0;
    qint64 ResidentGrowth = 0;
};

TLoadCost Load(TAdvMMSynonymParams& AParams, const QByteArray& AFile)
{
    const QStringList Lines = DecodeSynonymFileLines(AFile);
    const qint64 Before = ResidentBytes();
    CompileSynonymLines(AParams, Lines);
    return {Comparisons(AParams), ResidentBytes() - Before};
}

// n log2 n comparisons with a generous factor; the old loader needed about n * n.
void ExpectNearLinear(const TLoadCost& ACost, qint64 AFragments, qint64 AFileBytes)
{
    const double Fragments = static_cast<double>(AFragments);
    EXPECT_LT(static_cast<double>(ACost.Comparisons), 40.0 * Fragments * std::log2(Fragments))
        << ACost.Comparisons << " comparisons for " << AFragments << " fragments";
#if !defined(__SANITIZE_ADDRESS__)
    // The address sanitizer keeps freed memory resident, so memory is checked without it.
    EXPECT_LT(ACost.ResidentGrowth, 48 * AFileBytes + (64 << 20))
        << ACost.ResidentGrowth << " bytes resident for a file of " << AFileBytes << " bytes";
#endif
}

TEST(SynonymLoadScale, TwentyThousandLowerCaseTriggerLinesWithFollows)
{
    const QByteArray File = TSynonymFileGenerator::TriggerLines(20000, 100, 1250);
    ASSERT_GT(File.size(), 25'000'000);
    TAdvMMSynonymParams Params;
    const TLoadCost Cost = Load(Params, File);
    ExpectNearLinear(Cost, FragmentCount(File), File.size());

    // Every fragment of a "|" line is a masked trigger; "~headX" follows its own trigger.
    EXPECT_EQ(Params.SortedSynonymTriggerList.Count(), 0);
    EXPECT_EQ(Params.MaskedSynonymTriggerList.Count(), Params.BulletList.Count());
    const TAdvMMSynonymBullet* Head =
        Params.BulletList.Objects(Params.BulletList.IndexOf(QStringLiteral("headbcd63")));
    ASSERT_NE(Head, nullptr);
    ASSERT_TRUE(Head->FollowIsDefined);
    ASSERT_EQ(Head->FollowTriggerIndexes->Count(), 1);
    EXPECT_EQ(Params.MaskedSynonymTriggerList.Strings(Head->FollowTriggerIndexes->Values(0)), QStringLiteral("*headbcd*63"));

    // Line 731 ("bcd") leads to its own bullets and, through "~topicbf", to topic 31's and
    // to the other lines that name that topic (each "~topicbf" is a trigger of its line).
    const QStringList Found = Lookup(Params, QStringLiteral("headbcd"));
    for (const char* Text : {"headbcd", "bcdxa alpha beta gamma delta epsilon zeta eta theta iota kappa lambda mu nu xi omicron",
                             "topicbf", "topic bullet bf one", "topic bullet bf two", "headbfz"})
        EXPECT_TRUE(Found.contains(QString::fromLatin1(Text))) << Text;
    EXPECT_FALSE(Found.contains(QStringLiteral("headbce")));
}

TEST(SynonymLoadScale, OneLineWithTenThousandBullets)
{
    const QByteArray File = TSynonymFileGenerator::BulletLine(10000);
    TAdvMMSynonymParams Params;
    const TLoadCost Cost = Load(Params, File);
    ExpectNearLinear(Cost, FragmentCount(File), File.size());

    EXPECT_EQ(Params.BulletList.Count(), 10000);
    EXPECT_EQ(Params.MaskedSynonymTriggerList.Count(), 10000);
    // All 20,000 trigger records share the line's one list of links.
    const TAdvMMSynonymTrigger* First = Params.MaskedSynonymTriggerList.Objects(0);
    EXPECT_EQ(First->BulletIndexes.LineCount(), 1);
    EXPECT_EQ(First->BulletIndexes.ToVector().size(), 10000u);
    const QStringList Found = Lookup(Params, QStringLiteral("bulletpqr"));
    EXPECT_EQ(Found.size(), 10000);
    EXPECT_EQ(Found.first(), QStringLiteral("bulleta"));
}

// The follow log of one lookup: the " ~  follow via:" lines.
QStringList FollowsLogged(TAdvMMSynonymParams& AParams, const QString& ATerm)
{
    QString Log;
    AParams.SynonymsList.Clear();
    LookupSynonyms(AParams, AParams.SynonymsList, 63, nullptr, 1, false, ATerm, {&Log, 0});
    QStringList Result;
    for (const QString& Line : Log.split(QStringLiteral("\r\n")))
        if (Line.startsWith(QStringLiteral(" ~  follow via:")))
            Result.append(Line);
    return Result;
}

TEST(SynonymLoadScale, TriggerOnManyLinesMergesTheirLinksOnce)
{
    // "fear" stands on 2,000 lines. "Panic" is linked from line 1 without a follow and from
    // the later lines as "~Panic" with one: for each trigger the first line that links the
    // bullet decides whether it is followed.
    QByteArray File = "|Panic; horror\n";
    for (int L = 0; L < 2000; ++L)
        File += "|fear; Dread; own" + Code(L).toLatin1() + (L == 0 ? "" : "; ~Panic") + "\n";
    TAdvMMSynonymParams Params;
    const TLoadCost Cost = Load(Params, File);
    ExpectNearLinear(Cost, FragmentCount(File), File.size());

    ASSERT_EQ(Params.MaskedSynonymTriggerList.Strings(0), QStringLiteral("*fear*63"));
    const TAdvMMSynonymTrigger* Fear = Params.MaskedSynonymTriggerList.Objects(0);
    EXPECT_EQ(Fear->BulletIndexes.LineCount(), 2000);
    const std::vector<TSynonymBulletLink> Links = Fear->BulletIndexes.ToVector();
    ASSERT_EQ(Links.size(), 2000u + 3u);  // the own bullets, fear, Dread and Panic, each once
    for (size_t I = 1; I < Links.size(); ++I)
        EXPECT_LT(Links[I - 1].BulletIndex, Links[I].BulletIndex);

    // From "fear" the Panic bullet is followed (to "horror"); from "panic" it is not.
    const QStringList Found = Lookup(Params, QStringLiteral("fear"));
    EXPECT_EQ(Found.size(), 2000 + 4);
    EXPECT_TRUE(Found.contains(QStringLiteral("horror")));
    EXPECT_EQ(FollowsLogged(Params, QStringLiteral("fear")), QStringList({QStringLiteral(" ~  follow via: \"panic\" ")}));
    EXPECT_TRUE(FollowsLogged(Params, QStringLiteral("panic")).isEmpty());
    EXPECT_EQ(Lookup(Params, QStringLiteral("panic")).size(), 1999 + 4);
}

}  // namespace
