// The fragment scan: marker mode, capture mode, and their agreement.
#include "TextTestSupport.h"

#include "text/FragmentScan.h"

#include <QRegularExpression>
#include <vector>
#include <gtest/gtest.h>

namespace {

using TPairs = std::vector<std::pair<int32_t, int32_t>>;  // (word ID, position)
struct TUnitEntry {
    int32_t Number;
    TPairs Pairs;
    bool operator==(const TUnitEntry&) const = default;
};
using TUnits = std::vector<TUnitEntry>;

// Reads a record back, checking its header and that its length accounts for every byte.
TUnits Units(const TIndexRecord& ARecord, int32_t ALibId, int32_t AFragId)
{
    const std::vector<int32_t>& V = ARecord.Values();
    EXPECT_GE(V.size(), 3u);
    EXPECT_EQ(V[0], ALibId);
    EXPECT_EQ(V[1], AFragId);
    EXPECT_EQ(V[2], ARecord.ByteLength());
    TUnits Result;
    size_t I = 3;
    while (I + 2 <= V.size()) {
        TUnitEntry Unit{V[I], {}};
        const int32_t Count = V[I + 1];
        I += 2;
        for (int32_t K = 0; K < Count && I + 2 <= V.size(); ++K, I += 2)
            Unit.Pairs.emplace_back(V[I], V[I + 1]);
        Result.push_back(Unit);
    }
    EXPECT_EQ(I, V.size());
    return Result;
}

class FragmentScan : public ::testing::Test {
protected:
    FragmentScan()
    {
        WordList.SetSorted(true);
        Excluded.SetSorted(true);
    }
    QString Marked(const QString& AText)
    {
        QString Text = AText;
        ProcessFragmentText(Lists, 3, 7, nullptr, Text);
        return Text;
    }
    // Capture mode on AText with a fresh capture over the shared word list.
    std::pair<TUnits, TUnits> Captured(const QString& AText, int32_t ALibId = 3, int32_t AFragId = 7)
    {
        TIndexCapture Capture(WordList, Counter, Excluded);
        QString Text = AText;
        ProcessFragmentText(Lists, ALibId, AFragId, &Capture, Text);
        WordCount += Capture.GlobalTempWordCount;
        CharCount += Capture.GlobalTempCharCount;
        LastSentenceBytes = QByteArray(Capture.GlobalSMemory.Data(), Capture.GlobalSMemory.ByteLength());
        return {Units(Capture.GlobalSMemory, ALibId, AFragId), Units(Capture.GlobalPMemory, ALibId, AFragId)};
    }
    int32_t ID(const char* AWord) const
    {
        const int Index = WordList.IndexOf(QString::fromUtf8(AWord));
        return Index < 0 ? -1 : static_cast<int32_t>(WordList.IntObject(Index));
    }

    TTextLists Lists;
    TSimpleSortStringList WordList;
    TIntList Counter;
    TSimpleSortStringList Excluded;
    qint64 WordCount = 0;
    qint64 CharCount = 0;
    QByteArray LastSentenceBytes;
};

const struct {
    const char* Text;
    const char* Expected;  // "|" stands for the sentence-end mark
} MarkerCases[] = {
    {"<body><p>Fever.| Chill.|</p><p>Thirst</p></body>",
     "<body><p><!--^p1--><!--^s1-->Fever.| <!--^s2-->Chill.|</p><p><!--^p2--><!--^s3-->Thirst</p></body>"},
    {"<body><p>a<br>b<br><br>c</body>",
     "<body><p><!--^p1--><!--^s1-->a<br><!--^s2-->b<br><br><!--^p2--><!--^s3-->c</body>"},
    {"<body><h2>Mind</h2><p>Anxiety</p></body>",
     "<body><h2><!--^h1--><!--^p1--><!--^s1-->Mind</h2><p><!--^p2--><!--^s2-->Anxiety</p></body>"},
    {"<body>Intro<p>More</p></body>", "<body>Intro<p><!--^p1--><!--^s1-->More</p></body>"},
    {"<body><p><br>x</body>", "<body><p><br><!--^s1-->x</body>"},
    {"<body><h2><p>x</body>", "<body><h2><p><!--^p1--><!--^s1-->x</body>"},
    {"<body><p> \r\n\t<b>x</b></body>", "<body><p> \r\n\t<b><!--^p1--><!--^s1-->x</b></body>"},
    {"<body><P class=a>x<BR />y<hr></p><H1 id=b>z</H1></body>",
     "<body><P class=a><!--^p1--><!--^s1-->x<BR /><!--^s2-->y<hr></p><H1 id=b><!--^h1--><!--^p2--><!--^s3-->z</H1></body>"},
    {"<body><p>a<br/>b</p></body>", "<body><p><!--^p1--><!--^s1-->a<br/>b</p></body>"},
    {"<body><p><!--^p1--><!--^s9-->A.| B</p></body>", "<body><p><!--^p1--><!--^s9-->A.| <!--^s10-->B</p></body>"},
    {"<body><p>Fever", "<body><p><!--^p1--><!--^s1-->Fever"},  // no "</body>": the last character stays
    {"<html><body>", "<html><body>"},
    {"<html><p>x</p></html>", "<html><p>x</p></html>"},
    {"</body><body><p>x</body>", "</body><body><p><!--^p1--><!--^s1-->x</body>"},
    {"<body><p>a > b</p></body>", "<body><p><!--^p1--><!--^s1-->a > b</p></body>"},
    {"<body><p>x<!-- note -->y</p></body>", "<body><p><!--^p1--><!--^s1-->x<!-- note -->y</p></body>"},
    // Something that only starts like a marker is no marker: it stays, and so does the tag
    // that follows it before any ">".
    {"<body><!--^h1 x--><h1>Head</h1><!--^s-x-->Text</body>",
     "<body><!--^h1 x--><h1><!--^h1--><!--^p1--><!--^s1-->Head</h1><!--^s-x-->Text</body>"},
    {"<body><p><!--^s1 -->x</p></body>", "<body><p><!--^s1 --><!--^p1--><!--^s1-->x</p></body>"},
};

}  // namespace

TEST_F(FragmentScan, MarkerModeAndItsRepetition)
{
    for (const auto& Case : MarkerCases) {
        const QString Once = Marked(Marks(Case.Text));
        EXPECT_EQ(Once.toStdString(), Marks(Case.Expected).toStdString()) << Case.Text;
        EXPECT_EQ(Marked(Once).toStdString(), Once.toStdString()) << "second run: " << Case.Text;
    }
}

TEST_F(FragmentScan, OldMarkersKeepTheirNumbersWhereTheirBoundariesAre)
{
    // A given number is used where markers are next written; a sentence marker that lost its
    // boundary is remembered but not written, and the new sentence gets the next free number.
    EXPECT_EQ(Marked(QStringLiteral("<body><p><!--^p4-->x<!--^s2-->y</p></body>")),
              QStringLiteral("<body><p><!--^p4--><!--^s3-->xy</p></body>"));
    // A marker with no boundary behind it is dropped.
    EXPECT_EQ(Marked(QStringLiteral("<body><p>x <!--^s5-->y</p></body>")),
              QStringLiteral("<body><p><!--^p1--><!--^s6-->x y</p></body>"));
}

TEST_F(FragmentScan, BrokenMarkersAreErrorsNamingTheFragment)
{
    const struct {
        const char* Text;
        const char* Message;
    } Cases[] = {
        {"<body><p><!--^s1 x</body>", "Unexpected error evaluating parsing data"},
        {"<body><p>x</p></body><!--^h", "Unexpected error evaluating parsing data"},
        {"<body><p><!--^s-->x</p></body>", "Marker \"<!--^s-->\" has no valid number"},
        {"<body><p><!--^p99999999999-->x</p></body>", "has no valid number"},
        // Closed only by a later marker's "-->" (the first ">" ends no "-->"): marker mode would
        // move that marker and then refuse its own text.
        {"<body><!--^h1-x<h1>Head</h1><!--^s1-->Text</body>", "Unexpected error evaluating parsing data"},
        {"<body><p><!--^s1>x</p><!--^s2-->y</body>", "Unexpected error evaluating parsing data"},
    };
    for (const auto& Case : Cases)
        for (const bool Capture : {false, true}) {
            QString Text = QString::fromLatin1(Case.Text);
            const QString Original = Text;
            TIndexCapture Target(WordList, Counter, Excluded);
            try {
                ProcessFragmentText(Lists, 3, 7, Capture ? &Target : nullptr, Text);
                ADD_FAILURE() << "no error for " << Case.Text;
            } catch (const EMMError& E) {
                EXPECT_TRUE(E.Message().contains(QString::fromLatin1(Case.Message))) << E.what();
                EXPECT_TRUE(E.Message().endsWith(QStringLiteral("Library 3, fragment 7"))) << E.what();
            }
            EXPECT_EQ(Text, Original);
        }
}

TEST_F(FragmentScan, HeadingWordsStandInFrontOfLaterUnits)
{
    const auto [Sentences, Paragraphs] = Captured(QStringLiteral("<html><body><p>Intro.</p><h2>Mind</h2><p>Anxiety at night.</p></body></html>"));
    const int32_t Intro = ID("intro"), Mind = ID("mind"), Anxiety = ID("anxiety"), At = ID("at"), Night = ID("night");
    EXPECT_EQ((std::vector{Intro, Mind, Anxiety, At, Night}), (std::vector{1, 2, 3, 4, 5}));
    EXPECT_EQ(Sentences, (TUnits{{1, {{Intro, 1}}}, {2, {{Mind, 1}}}, {3, {{Mind, 1}, {Anxiety, 2}, {At, 3}, {Night, 4}}}}));
    EXPECT_EQ(Paragraphs,
              (TUnits{{1, {{Intro, 1}}}, {2, {{Mind, 2}, {Mind, 1}}}, {3, {{Mind, 1}, {Anxiety, 2}, {At, 3}, {Night, 4}}}}));

    // The sentence record byte for byte: header, then per unit number, count and pairs.
    const int32_t Expected[] = {3, 7, 84, 1, 1, 1, 1, 2, 1, 2, 1, 3, 4, 2, 1, 3, 2, 4, 3, 5, 4};
    EXPECT_EQ(LastSentenceBytes, QByteArray(reinterpret_cast<const char*>(Expected), sizeof Expected));
}

TEST_F(FragmentScan, HeadingAtTheStartOfTheTextAndHeadingsPerFragment)
{
    // "Head" ends only at the ">" of "<p>", so it still belongs to the heading sentence.
    const auto [Sentences, Paragraphs] = Captured(QStringLiteral("<body><h1>Mind Head</h1><p>Fear</p></body>"));
    const int32_t Mind = 1, Head = 2, Fear = 3;
    EXPECT_EQ(Sentences, (TUnits{{1, {{Mind, 1}, {Head, 2}}}, {2, {{Mind, 1}, {Head, 2}, {Fear, 3}}}}));
    // The quicksort leaves the two pairs of "mind" swapped.
    EXPECT_EQ(Paragraphs, (TUnits{{1, {{Mind, 2}, {Mind, 1}, {Head, 3}}}, {2, {{Mind, 1}, {Head, 2}, {Fear, 3}}}}));
    // The next fragment starts without heading words.
    const auto [Next, NextParagraphs] = Captured(QStringLiteral("<body><p>Fear</p></body>"), 3, 8);
    EXPECT_EQ(Next, (TUnits{{1, {{Fear, 1}}}}));
}

TEST_F(FragmentScan, WordsOfASentenceAfterTheHeadingSentence)
{
    // "Mind." and "Anxiety" share the heading, but only the heading's first sentence is a
    // heading sentence, so "anxiety" is no heading word.
    const auto [Sentences, Paragraphs] = Captured(Marks("<body><p>x</p><h2>Mind.| Anxiety</h2><p>Fear</p></body>"));
    EXPECT_EQ(Sentences, (TUnits{{1, {}}, {2, {{1, 1}}}, {3, {{1, 1}, {2, 2}}}, {4, {{1, 1}, {3, 2}}}}));
    EXPECT_EQ(Paragraphs, (TUnits{{1, {}}, {2, {{1, 2}, {1, 1}, {2, 3}}}, {3, {{1, 1}, {3, 2}}}}));
}

TEST_F(FragmentScan, PairsAreSortedByTheRecordsQuicksort)
{
    // IDs zeta 1, alpha 2, beta 3; the equal IDs of "zeta" come out in the sort's own order.
    const auto [Sentences, Paragraphs] = Captured(QStringLiteral("<body><p>zeta alpha zeta beta</p></body>"));
    EXPECT_EQ(Sentences, (TUnits{{1, {{1, 3}, {1, 1}, {2, 2}, {3, 4}}}}));
    EXPECT_EQ(Paragraphs, Sentences);
}

TEST_F(FragmentScan, WhichWordsAreRecorded)
{
    Excluded.Add(QStringLiteral("of"));
    Excluded.Add(QStringLiteral("the"));
    const auto [Sentences, Paragraphs] =
        Captured(QStringLiteral("<body>Preface words<p>A fever of THE Acon<i>itum</i> x&amp;y caf&eacute; 12ab</p></body>"));
    EXPECT_EQ(ID("preface"), -1);  // before the first boundary
    EXPECT_EQ(ID("the"), -1);
    EXPECT_EQ(ID("itum"), -1);
    EXPECT_EQ(ID("ab"), 4);
    EXPECT_EQ(WordList.Count(), 4);
    EXPECT_EQ(Sentences, (TUnits{{1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}}}));  // fever, aconitum, café, ab
    EXPECT_EQ(ID("café"), 3);
    EXPECT_EQ(WordCount, 4);
    // Characters scanned for words: "Preface words" is outside any unit but still scanned;
    // each reference counts once.
    EXPECT_EQ(CharCount, QStringLiteral("Preface wordsA fever of THE Aconitum x&y café 12ab").size());
}

TEST_F(FragmentScan, NoBodyGivesBareRecords)
{
    const auto [Sentences, Paragraphs] = Captured(QStringLiteral("<html><p>Fever</p></html>"));
    EXPECT_TRUE(Sentences.empty());
    EXPECT_TRUE(Paragraphs.empty());
    EXPECT_EQ(LastSentenceBytes.size(), 12);
}

TEST_F(FragmentScan, WordListKeepsIdsOrderAndCounts)
{
    WordList.AddInt(QStringLiteral("mind"), 2);
    WordList.AddInt(QStringLiteral("fever"), 1);
    Counter.Add(5);
    Counter.Add(5);
    Captured(QStringLiteral("<body><p>Zest fever anxiety zest</p></body>"));
    ASSERT_EQ(WordList.Count(), 4);
    const char* Order[] = {"anxiety", "fever", "mind", "zest"};
    const int32_t IDs[] = {4, 1, 2, 3};
    for (int I = 0; I < 4; ++I) {
        EXPECT_EQ(WordList.Strings(I), QString::fromLatin1(Order[I]));
        EXPECT_EQ(WordList.IntObject(I), IDs[I]);
    }
    ASSERT_EQ(Counter.Count(), 4);
    EXPECT_EQ((std::vector{Counter[0], Counter[1], Counter[2], Counter[3]}), (std::vector{6, 5, 2, 1}));

    // Many new words at once take the bulk path; the list stays sorted with first-use IDs.
    QString Body = QStringLiteral("<body><p>wx ");
    for (int I = 199; I >= 0; --I)
        Body += QString(QChar(u'a' + I % 26)) + QChar(u'a' + I / 26) + QLatin1Char(' ');
    Captured(Body + QStringLiteral("</p></body>"));
    for (int I = 1; I < WordList.Count(); ++I)
        EXPECT_LT(WordList.Strings(I - 1), WordList.Strings(I));
    EXPECT_EQ(WordList.Count(), Counter.Count());
    EXPECT_EQ(ID("wx"), 5);
    EXPECT_EQ(ID("rh"), 6);  // I = 199: 'a' + 17, 'a' + 7
}

TEST_F(FragmentScan, CaptureUnitsMatchTheMarkers)
{
    static const QRegularExpression Marker(QStringLiteral("<!--\\^([ps])(\\d+)-->"));
    for (const auto& Case : MarkerCases) {
        const QString Text = Marks(Case.Text);
        const QString MarkedText = Marked(Text);
        std::vector<int32_t> SentenceMarkers, ParagraphMarkers;
        for (const QRegularExpressionMatch& M : Marker.globalMatch(MarkedText))
            (M.captured(1) == u"s" ? SentenceMarkers : ParagraphMarkers).push_back(M.captured(2).toInt());
        for (const QString& Input : {Text, MarkedText}) {
            const auto [Sentences, Paragraphs] = Captured(Input);
            std::vector<int32_t> SentenceUnits, ParagraphUnits;
            for (const TUnitEntry& Unit : Sentences)
                SentenceUnits.push_back(Unit.Number);
            for (const TUnitEntry& Unit : Paragraphs)
                ParagraphUnits.push_back(Unit.Number);
            EXPECT_EQ(SentenceUnits, SentenceMarkers) << Case.Text;
            EXPECT_EQ(ParagraphUnits, ParagraphMarkers) << Case.Text;
        }
    }
}

TEST_F(FragmentScan, MarkerAfterAnUnclosedTagStays)
{
    // "</p~" is never closed: the marker's "<" ends it. Without the marker that tag would run
    // on over "b", and capture mode would no longer read "b" from the stored text (here the
    // word "ab": only the tags p, br and h end a word).
    const QString Text = QStringLiteral("<body><p>a</p~<!--^p1-->b</body>");
    const QString Once = Marked(Text);
    EXPECT_EQ(Once, QStringLiteral("<body><p><!--^p2--><!--^s1-->a</p~<!--^p1-->b</body>"));
    EXPECT_EQ(Marked(Once), Once);
    const auto FromText = Captured(Text);
    EXPECT_EQ(Captured(Once), FromText);
    ASSERT_EQ(FromText.first.size(), 1u);
    EXPECT_EQ(FromText.first[0].Pairs, (TPairs{{ID("ab"), 1}}));
}

TEST_F(FragmentScan, LargeTextsInBothModes)
{
    // About 5 MB of body text in one fragment: a record far beyond any fixed buffer, with more
    // sentences and paragraphs than a 16-bit number counts.
    const QString Unit = Marks("<p>Fever with chill.| Thirst for cold water<br>");
    QString Text = QStringLiteral("<body><h1>Generalities</h1>");
    Text.reserve(5'000'100);
    int Units = 0;
    for (; Text.size() < 5'000'000; ++Units)
        Text += Unit;
    Text += QStringLiteral("</body>");
    ASSERT_GT(Units, 65'536);

    TIndexCapture Capture(WordList, Counter, Excluded);
    QString Copy = Text;
    ProcessFragmentText(Lists, 1, 1, &Capture, Copy);
    EXPECT_EQ(Capture.GlobalTempWordCount, 1 + 7 * qint64(Units));
    // Walk the sentence record: one heading sentence, then two sentences per unit.
    const std::vector<int32_t>& V = Capture.GlobalSMemory.Values();
    ASSERT_EQ(V[2], Capture.GlobalSMemory.ByteLength());
    size_t At = 3, Last = 0;
    int Sentences = 0;
    for (; At + 1 < V.size(); At += 2 + 2 * size_t(V[At + 1]), ++Sentences)
        Last = At;
    EXPECT_EQ(At, V.size());
    EXPECT_EQ(Sentences, 2 * Units + 1);
    EXPECT_EQ(V[Last], 2 * Units + 1);
    EXPECT_EQ(V[Last + 1], 5);  // the heading word, then "thirst for cold water"

    Copy = Text;
    ProcessFragmentText(Lists, 1, 1, nullptr, Copy);
    EXPECT_TRUE(Copy.endsWith(QStringLiteral("<!--^s%1-->Thirst for cold water<br></body>").arg(2 * Units + 1)));
}
