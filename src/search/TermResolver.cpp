// Term resolution: the leaves, synonym groups, phrase groups and links that the parser puts
// below each term node.
#include "core/SortStringLists.h"
#include "search/QueryParser.h"
#include "synonyms/SynonymText.h"
#include "text/TextNormalisation.h"

#include <algorithm>
#include <climits>

namespace {

// Stands in when no word list is current; being static, it can be returned by reference.
const TSimpleSortStringList& EmptyWordList()
{
    static const TSimpleSortStringList List;
    return List;
}

// Callers replace a mask of -1 (no levels of its own) beforehand; here it would become 255, with
// every level on.
uint8_t LookupLevels(int32_t AMask)
{
    return static_cast<uint8_t>(AMask & 0xFF);
}

}  // namespace

void TSearchParser::Log(const QString& AText)
{
    if (FEnvironment.SynonymLog)
        *FEnvironment.SynonymLog += AText;
}

// Indent of a log line: five blanks per depth, none for a negative depth.
QString TSearchParser::Pad() const
{
    return QString(qMax(FDeepLevel, 0) * 5, QLatin1Char(' '));
}

// Adds one leaf below AParent for each word-list entry that matches, and tells whether there was
// one. An empty text adds none.
bool TSearchParser::AddWordLeaves(TMatchNode* AParent, const QString& ALowerText, TWordMatchRule ARule)
{
    const TSortStringList& List = FData.CurrentWordList ? *FData.CurrentWordList : EmptyWordList();
    bool Found = false;
    // Each search resumes one past the last hit, which is how FindNextWordMatch walks the block of
    // prefix matches without a new binary search.
    for (int I = FindNextWordMatch(List, ALowerText, 0, ARule); I >= 0;
         I = FindNextWordMatch(List, ALowerText, I + 1, ARule)) {
        TMatchNode* Leaf = NewNode(AParent, List.Strings(I), 0, false);
        Leaf->Data.WordID = static_cast<int32_t>(List.IntObject(I));
        FData.MatchWordsList.push_back(Leaf);
        FData.HighlightWIDList.Add(Leaf->Data.WordID);
        Found = true;
    }
    return Found;
}

// Builds the nodes below ATerm from a list of synonym texts: leaves for a single word, a group for
// a phrase. Unlinked, it fills ASynonyms itself; linked, the caller has filled it for a run of
// terms, and each text gets its own node to carry the links. The result is true for a found word,
// but also for any phrase, whether or not its words have leaves.
bool TSearchParser::ResolveTerm(TSynonymStrings& ASynonyms, int32_t ALevels, const TSOIntList* ATargets, int ALinkStart,
                                const TMatchNodeList* ALinkList, bool ALinked, TMatchNode* ATerm)
{
    TMatchNodeData& Term = ATerm->Data;
    if (!ALinked) {
        ASynonyms.clear();
        // A negated term is not expanded. A term with its own level mask is looked up even when
        // the search has all levels off, and its mask wins over ALevels.
        if (!Term.Negated && (FSettings.SynonymTriggerLevels != 0 || Term.LevelMask != -1) && FEnvironment.Synonyms) {
            const int32_t Levels = Term.LevelMask != -1 ? Term.LevelMask : ALevels;
            FEnvironment.Synonyms->LookupSynonyms(ASynonyms, LookupLevels(Levels), ATargets, 1, FSettings.NODC, Term.Text);
        }
        // The term itself comes last, after its synonyms. For a part follow it is left out,
        // because the phrase loop adds the word's own leaves after the follow returns.
        if (!ATargets)
            ASynonyms.push_back(TSynonymString{Term.Text, nullptr});
    }

    bool Found = false;
    for (const TSynonymString& Synonym : ASynonyms) {
        const QStringList Words = Synonym.Text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (Words.isEmpty())
            continue;
        if (Words.size() == 1) {
            // The rule depends on the upper case of the text, so it is taken before lower-casing.
            const TWordMatchRule Rule = WordMatchRuleOf(Synonym.Text);
            const QString Lower = SimpleLowerCase(Words.first());
            TMatchNode* Parent = ATerm;
            if (ALinked) {
                Parent = NewNode(ATerm, Lower, 1, true);
                Parent->Data.LevelMask = Term.LevelMask;
                if (ALinkList)
                    LinkFollowingTerms(Parent, ALinkStart, *ALinkList);
            }
            if (AddWordLeaves(Parent, Lower, Rule))
                Found = true;
            continue;
        }

        // A phrase: every word must occur, NEAR operators between words bind them.
        Found = true;
        Term.HasPhrase = true;
        TMatchNode* Group = NewNode(ATerm, Synonym.Text, 0, true);
        Group->Data.LevelMask = Term.LevelMask;
        if (ALinked && ALinkList)
            LinkFollowingTerms(Group, ALinkStart, *ALinkList);
        // A fresh context per phrase: the part-follow position and a cancellation do not carry
        // over to the next synonym.
        TPhraseContext Phrase;
        TMatchNode* Previous = nullptr;
        for (qsizetype W = 0; W < Words.size(); ++W) {
            const QString& Word = Words[W];
            // An operator makes no node, and Previous stays the word to its left.
            if (ParseNearOperator(Word, Previous, &Phrase))
                continue;
            const TWordMatchRule Rule = WordMatchRuleOf(Word);
            const bool NearLinked = Previous && Previous->Data.Positions && Previous->Data.NearValue != -1;
            if (NearLinked) {
                CreatePositionList(Group);
                Previous->Data.LinkPositions = Group->Data.Positions.get();
            }
            // Operators were skipped above, so three tokens with one operator among them leave
            // Required at 2. Negated words are counted as well.
            ++Group->Data.Required;
            TMatchNode* WordNode = NewNode(Group, Word, 1, true);
            WordNode->Data.Negated = Word.startsWith(QLatin1Char('-'));
            WordNode->Data.LevelMask = Group->Data.LevelMask;
            if (NearLinked) {
                CreatePositionList(WordNode);
                RegisterNearNode(WordNode, &Phrase);
                CreatePositionList(Group);
                WordNode->Data.LinkPositions = Group->Data.Positions.get();
            }
            // The minus sign was needed for the flag only and must go before the word list is
            // searched. A negated word bound by NEAR stays out of the negative list.
            if (WordNode->Data.Negated) {
                WordNode->Data.Text.remove(0, 1);
                if (!NearLinked)
                    FData.NegativeMatchNodeList.push_back(WordNode);
            }
            if (Synonym.PartFollows && !Phrase.PartFollowsCancelled) {
                // Checked once per phrase, at its first word and at the top depth only; a hit
                // cancels the follows for all words of this phrase.
                if (W == 0 && FDeepLevel <= 0 && IsPresentInUpperLevels(ASynonyms, Words, Synonym.Text))
                    Phrase.PartFollowsCancelled = true;
                else
                    ResolvePartFollow(WordNode, Synonym.Text, *Synonym.PartFollows, Phrase);
            }
            // Rule was taken from Word earlier because a part follow runs ResolveTerm on this
            // node, which lower-cases its text.
            AddWordLeaves(WordNode, SimpleLowerCase(WordNode->Data.Text), Rule);
            Previous = WordNode;
        }
    }
    // Done last: the synonym lookup and the copy in the synonym list take the text as it was
    // typed.
    Term.Text = SimpleLowerCase(Term.Text);
    return Found;
}

// Records the terms from ALinkStart to the end of the list as linked to AGroup and puts a "linked
// from" node below each. Any earlier links of AGroup are replaced.
void TSearchParser::LinkFollowingTerms(TMatchNode* AGroup, int ALinkStart, const TMatchNodeList& ALinkList)
{
    AGroup->Data.LinkedNodes = std::make_unique<TMatchNodeList>();
    for (size_t I = static_cast<size_t>(qMax(ALinkStart, 0)); I < ALinkList.size(); ++I) {
        TMatchNode* Linked = ALinkList[I];
        AGroup->Data.LinkedNodes->push_back(Linked);
        NewNode(Linked, QStringLiteral("linked from \"%1\"").arg(AGroup->Data.Text), 1, true);
    }
}

// Looks up the runs that end at the last term, growing to the left: with terms a, b, c first "b
// c", then "a b c". What a run yields hangs below its first term, and the terms after it are
// linked from there.
bool TSearchParser::ResolveMultiWordTriggers()
{
    const TMatchNodeList& Terms = FData.TermNodeList;
    if (Terms.size() < 2)
        return false;
    QString Phrase = Terms.back()->Data.Text;
    Log(QStringLiteral("\r\n") + Pad() + QStringLiteral(" resolving term:\"") + Phrase + QStringLiteral("\"\r\n"));
    bool Result = false;
    // Runs longer than the longest trigger cannot fire one: only the last Longest terms are
    // looked up together, so a long query costs a bounded number of lookups per term.
    const int Longest = FEnvironment.Synonyms ? FEnvironment.Synonyms->LongestTriggerWordCount() : 0;
    const int Lowest = std::max(0, static_cast<int>(std::min<size_t>(Terms.size(), INT_MAX)) - std::max(Longest, 1));
    for (int I = static_cast<int>(Terms.size()) - 2; I >= Lowest; --I) {
        TMatchNode* Term = Terms[static_cast<size_t>(I)];
        Phrase = Term->Data.Text + QLatin1Char(' ') + Phrase;
        TSynonymStrings Synonyms;
        // The first term of the run decides the levels.
        const int32_t Levels = Term->Data.LevelMask != -1 ? Term->Data.LevelMask : FSettings.SynonymTriggerLevels;
        if (FEnvironment.Synonyms)
            FEnvironment.Synonyms->LookupSynonyms(Synonyms, LookupLevels(Levels), nullptr,
                                                  static_cast<int>(Terms.size()) - I, FSettings.NODC, Phrase);
        if (!Synonyms.empty() && ResolveTerm(Synonyms, Levels, nullptr, I + 1, &Terms, true, Term))
            Result = true;
    }
    return Result;
}

// The follow entries are used up in order: an entry waits until a word of the phrase equals its
// text, and only then does the index move on.
void TSearchParser::ResolvePartFollow(TMatchNode* AWord, const QString& APhraseText,
                                      const TAdvMMSynonymFollowTriggerList& APartFollows, TPhraseContext& APhrase)
{
    if (APhrase.PartFollowIndex < 0 || static_cast<size_t>(APhrase.PartFollowIndex) >= APartFollows.size())
        return;
    const TAdvMMSynonymFollowTrigger& Follow = *APartFollows[static_cast<size_t>(APhrase.PartFollowIndex)];
    int32_t Levels = GetTriggerLevelsFromStr(Follow.FollowTriggerText);
    // 63 is all six level bits (1+2+4+8+16+32); the levels of the search replace it.
    if (Levels == 63)
        Levels = FSettings.SynonymTriggerLevels;
    QString Text = DeleteTriggerLevelInfoFromStr(Follow.FollowTriggerText);
    if (FSettings.NODC)
        FoldDiacritics(Text);
    if (Text != SimpleLowerCase(AWord->Data.Text))
        return;

    // Raised for the log indent and the depth limit below; it must be lowered again on the way
    // out.
    ++FDeepLevel;
    Log(QStringLiteral("\r\n") + Pad() + QStringLiteral("resolving term:\"") + APhraseText + QStringLiteral("\", part \"") +
        AWord->Data.Text + QLatin1Char('"'));
    // ResolveTerm can come back here through a phrase it finds. From depth 0 the first follow runs
    // at 1 and a nested one stops at 2, so synonyms that refer to each other cannot recurse
    // without end.
    if (FDeepLevel <= 1) {
        TSynonymStrings Synonyms;
        ResolveTerm(Synonyms, Levels, &Follow.FollowTriggerIndexes, 0, nullptr, false, AWord);
        Log(QStringLiteral("\r\n"));
    } else {
        Log(QStringLiteral(" - I am not following this further\r\n"));
    }
    ++APhrase.PartFollowIndex;
    --FDeepLevel;
    Log(QStringLiteral("\r\n"));
}

// Tells whether a word of the phrase is already an entry of its own in the same synonym list.
// Entries are compared whole, so only one-word entries can match: with "Fever" listed, the phrase
// "high fever" is a hit. Negated words and words with a slash or backslash are passed over.
bool TSearchParser::IsPresentInUpperLevels(const TSynonymStrings& ASynonyms, const QStringList& APhraseWords,
                                           const QString& APhraseText)
{
    for (const QString& Word : APhraseWords) {
        if (Word.isEmpty() || Word.startsWith(QLatin1Char('-')) || Word.contains(QLatin1Char('/')) ||
            Word.contains(QLatin1Char('\\')))
            continue;
        for (const TSynonymString& Synonym : ASynonyms) {
            if (Word.compare(Synonym.Text, Qt::CaseInsensitive) == 0) {
                Log(QStringLiteral("\r\n") + Pad() + QStringLiteral("resolving term:\"") + APhraseText +
                    QStringLiteral("\", part \"") + Word +
                    QStringLiteral("\" already present in the upper levels (cancelling search on this)\r\n"));
                return true;
            }
        }
    }
    return false;
}
