/*
 * Builds the evaluation tree in two nested loops, batches outside and keywords inside, after a
 * length check that leaves the old data untouched when it throws. A keyword is first tried as a
 * NEAR operator on the term before it, then split from its level prefix and made into a term node
 * that goes to ResolveTerm. The previous term and the lists in FData carry state from one keyword
 * to the next, so keywords must be handled from left to right. The word leaves are sorted and
 * their IDs copied to WIDList only after the last batch.
 */
#include "search/QueryParser.h"

#include "core/Errors.h"
#include "core/StringHelpers.h"
#include "search/WordSuggestion.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>
#include <algorithm>
#include <limits>

namespace {

// Largest NEAR distance: its NearValue (distance + 1) still fits in 32 bits.
constexpr int64_t MaxNearDistance = std::numeric_limits<int32_t>::max() - 1;

// Takes ANode out of the list and keeps the order of the others; a node that is not listed changes
// nothing. The node itself stays in the tree, which owns it.
void RemoveNode(TMatchNodeList& AList, TMatchNode* ANode)
{
    AList.erase(std::remove(AList.begin(), AList.end(), ANode), AList.end());
}

}  // namespace

bool IsNearOperator(const QString& AKeyword, TNearOperator& AOperator)
{
    // Callers reuse one object for several keywords, so flags of an earlier call must not survive.
    AOperator = TNearOperator();
    bool HasSlash = false;
    bool HasLess = false;
    bool HasGreater = false;
    int64_t Distance = 0;
    for (QChar C : AKeyword) {
        switch (C.unicode()) {
        case u' ':
            break;
        case u'/':
        case u'\\':
            HasSlash = true;
            break;
        case u'<':
            HasLess = true;
            break;
        case u'>':
            HasGreater = true;
            break;
        default:
            if (C < u'0' || C > u'9')
                return false;
            AOperator.HasDigits = true;
            // Clamping at each digit keeps Distance * 10 + 9 far inside 64 bits, however many
            // digits follow.
            Distance = std::min(Distance * 10 + (C.unicode() - u'0'), MaxNearDistance);
            break;
        }
    }
    if (!HasSlash)
        return false;
    AOperator.Distance = static_cast<int32_t>(Distance);
    // With both signs, as in "/<>", neither flag is set and the operator has no direction.
    AOperator.Forward = HasGreater && !HasLess;
    AOperator.Backward = HasLess && !HasGreater;
    return true;
}

int CountQueryTerms(const QString& AText)
{
    int Count = 0;
    TNearOperator Operator;
    for (const QStringView Keyword : QStringView(AText).tokenize(u' ', Qt::SkipEmptyParts)) {
        // The count runs on text not yet split at "+", so "fear+joy /3 grief" has to be cut here
        // to give 3.
        for (const QStringView Piece : Keyword.tokenize(u'+', Qt::SkipEmptyParts)) {
            if (Piece.size() >= 2 && !IsNearOperator(Piece.toString(), Operator))
                ++Count;
        }
    }
    return Count;
}

QString TooManyTermsText(int ACount)
{
    return QCoreApplication::translate("QueryParser", "The query has %1 terms; a query may have at most %2.")
        .arg(ACount)
        .arg(MaxQueryTerms);
}

void CheckQueryLength(const QString& AText)
{
    const int Count = CountQueryTerms(AText);
    if (Count > MaxQueryTerms)
        throw EMMError(TooManyTermsText(Count));
}

TLevelPrefix ParseLevelPrefix(const QString& AKeyword)
{
    TLevelPrefix Result;
    // The order of the searches decides which marker ends the prefix: "]" wins over ":" and ":"
    // over "*", wherever they stand.
    qsizetype Marker = AKeyword.indexOf(QLatin1Char(']'));
    if (Marker < 0)
        Marker = AKeyword.indexOf(QLatin1Char(':'));
    if (Marker < 0)
        Marker = AKeyword.indexOf(QLatin1Char('*'));
    if (Marker < 0) {
        Result.Text = AKeyword;
        return Result;
    }
    // From here the mask starts at 0 instead of -1, so "*fear" (no levels) stays distinct from
    // "fear" (no prefix).
    Result.LevelMask = 0;
    // A single character before ":" or "*" is a range, more are a list: "3:" gives (1 << 3) - 1 =
    // 7, while "13:" and "[13]" give bits 0 and 2, which is 5.
    const bool Range = Marker == 1 && AKeyword[Marker] != u']';
    for (qsizetype I = 0; I < Marker; ++I) {
        const QChar C = AKeyword[I];
        if (C == u'*' || C == u':' || C == u'[')
            continue;
        if (C < u'0' || C > u'9')
            break;
        const int Digit = C.unicode() - u'0';
        // Level 0 does not exist, and the shift by Digit - 1 below would be negative.
        if (Digit == 0)
            continue;
        if (Range)
            Result.LevelMask |= (1 << Digit) - 1;  // "3:" = levels 1 to 3
        else
            Result.LevelMask |= 1 << (Digit - 1);
    }
    Result.Text = AKeyword.mid(Marker + 1);
    Result.Skip = Result.Text.isEmpty();
    return Result;
}

// The parser keeps references only, so all three arguments must outlive it. The depth counter is
// the caller's when one is given, else the parser's own member.
TSearchParser::TSearchParser(TParsedQuery& AData, const TSearchSettings& ASettings,
                             const TSearchEnvironment& AEnvironment)
    : FData(AData),
      FSettings(ASettings),
      FEnvironment(AEnvironment),
      FDeepLevel(AEnvironment.SynonymDeepLevelIndex ? *AEnvironment.SynonymDeepLevelIndex : FLocalDeepLevel)
{
}

TMatchNode* TSearchParser::NewNode(TMatchNode* AParent, const QString& AText, int32_t ARequired, bool AEvalNode)
{
    TMatchNode* Node = FData.MatchTree.AddChild(AParent);
    Node->Data.Text = AText;
    Node->Data.Required = ARequired;
    Node->Data.Remaining = ARequired;
    if (AEvalNode)
        FData.EvalNodesList.push_back(Node);
    return Node;
}

void TSearchParser::CreatePositionList(TMatchNode* ANode)
{
    // In "a /3 b /2 c" the term b comes here twice, as right and as left side; its list must not
    // be replaced.
    if (ANode->Data.Positions)
        return;
    ANode->Data.Positions = std::make_unique<TPositionList>();
    ANode->Data.Positions->reserve(1000);
    ANode->Data.CollectPositions = true;
}

void TSearchParser::RegisterNearNode(TMatchNode* ANode, TPhraseContext* APhrase)
{
    if (ANode->Data.NearRegistered)
        return;
    TMatchNodeList& List = FData.NearValuesNodesList;
    if (APhrase) {
        // The index counts nodes of the phrase and may exceed the list's size, so it is limited to
        // the end. Advancing it afterwards puts the phrase's next node behind this one.
        const auto At = std::min<size_t>(static_cast<size_t>(APhrase->NearInsertIndex), List.size());
        List.insert(List.begin() + static_cast<std::ptrdiff_t>(At), ANode);
        ANode->Data.NearIndex = APhrase->NearInsertIndex;
        ++APhrase->NearInsertIndex;
    } else {
        List.push_back(ANode);
    }
    ANode->Data.NearRegistered = true;
}

bool TSearchParser::ParseNearOperator(const QString& AKeyword, TMatchNode* APrevious, TPhraseContext* APhrase)
{
    TNearOperator Operator;
    if (!APrevious || !IsNearOperator(AKeyword, Operator))
        return false;
    // "/0" has digits and means distance 0, whereas "/" alone takes the configured default, which
    // gets the same upper limit as typed digits.
    const int32_t Distance = Operator.HasDigits
                                 ? Operator.Distance
                                 : std::clamp<int32_t>(FEnvironment.DefaultNearSearchValue, 0, MaxNearDistance);
    TMatchNodeData& Prev = APrevious->Data;
    // Stored one higher, so "/3" gives 4 and "/0" gives 1. A second operator in a row overwrites
    // the first: after "a /3 /5 b" the value is 6.
    Prev.NearValue = Distance + 1;
    Prev.NearForward = Operator.Forward;
    Prev.NearBackward = Operator.Backward;
    RegisterNearNode(APrevious, APhrase);
    CreatePositionList(APrevious);
    FData.UsesNearFunction = true;
    // A negated term was listed as a plain exclusion before its operator was read; now it belongs
    // to the NEAR comparison instead.
    if (Prev.Negated)
        RemoveNode(FData.NegativeMatchNodeList, APrevious);
    return true;
}

bool TSearchParser::ParseSearchQuery(const QString& AText)
{
    // Must stay ahead of the clearing below, so that a refused query leaves AData as it was.
    CheckQueryLength(AText);
    QString Text = AText.trimmed();
    FData.UsesNearFunction = false;
    FData.EvalNode = nullptr;
    FData.MatchTree.Clear();
    FData.EvalNodesList.clear();
    FData.MatchWordsList.clear();
    FData.HighlightWIDList.Clear();
    FData.HighlightWIDList.SetSorted(false);
    FData.NearValuesNodesList.clear();
    FData.NegativeMatchNodeList.clear();
    FData.TermNodeList.clear();
    FData.WIDList.Clear();
    if (FSettings.NODC)
        FoldDiacritics(Text);

    // Required is 1 because one satisfied batch is enough.
    FData.EvalNode = NewNode(nullptr, QStringLiteral("Main evaluation node"), 1, false);

    RozlozString(Text, QLatin1Char('+'), FData.BatchKeywordsList);
    FData.SuggestionsKeywordsListOrig.clear();
    FData.SuggestionsKeywordsListNew.clear();

    bool Result = false;
    for (const QString& RawBatch : std::as_const(FData.BatchKeywordsList)) {
        const QString Batch = RawBatch.trimmed();
        if (Batch.isEmpty())
            continue;
        FData.KeywordsList.clear();
        for (const QString& Keyword : Batch.split(QLatin1Char(' '))) {
            const QString Trimmed = Keyword.trimmed();
            if (!Trimmed.isEmpty())
                FData.KeywordsList << Trimmed;
        }
        // Starts with Required 0; each term added below raises it by one, so that all of them are
        // needed.
        TMatchNode* BatchNode = NewNode(
            FData.EvalNode, QStringLiteral("BatchNode %1").arg(FData.EvalNode->Children.size()), 0, true);
        FData.TermNodeList.clear();
        if (FEnvironment.Synonyms)
            FEnvironment.Synonyms->StartBatch();
        bool AllFound = true;
        bool MultiFound = false;
        TMatchNode* Previous = nullptr;

        for (qsizetype K = 0; K < FData.KeywordsList.size(); ++K) {
            const QString Keyword = FData.KeywordsList[K];
            // Without a previous term there is nothing to bind, so an operator is only tried after
            // the batch's first term.
            if (Previous && ParseNearOperator(Keyword, Previous))
                continue;
            // Previous is left alone here, so in "fear a /3 joy" the operator still binds fear.
            if (Keyword.size() < 2)
                continue;
            const TLevelPrefix Prefix = ParseLevelPrefix(Keyword);
            // Written back without the prefix because FindSuggestion reads this entry below.
            FData.KeywordsList[K] = Prefix.Text;
            if (Prefix.Skip)
                continue;

            // The minus is looked for behind the level prefix, as in "3:-fear".
            const bool Negated = Prefix.Text.startsWith(QLatin1Char('-'));
            TMatchNode* Term = NewNode(BatchNode, Prefix.Text, 1, true);
            Term->Data.Negated = Negated;
            Term->Data.LevelMask = Prefix.LevelMask;
            ++BatchNode->Data.Required;
            BatchNode->Data.Remaining = BatchNode->Data.Required;

            // A position list alone does not prove a link: in "a /3 b c" the term b has one as
            // right side, but no operator follows it, so c is not linked.
            const bool NearLinked = Previous && Previous->Data.Positions && Previous->Data.NearValue != -1;
            if (NearLinked) {
                CreatePositionList(Term);
                RegisterNearNode(Term);
            }
            if (Negated) {
                Term->Data.Text.remove(0, 1);
                if (!NearLinked)
                    FData.NegativeMatchNodeList.push_back(Term);
            }

            TSynonymStrings Synonyms;
            const bool Found = ResolveTerm(Synonyms, FSettings.SynonymTriggerLevels, nullptr, 0, nullptr, false, Term);

            if (!Negated) {
                // Must precede ResolveMultiWordTriggers, which takes no arguments and needs the
                // current term in this list.
                FData.TermNodeList.push_back(Term);
                if (FSettings.SynonymTriggerLevels != 0)
                    MultiFound = ResolveMultiWordTriggers();
                if (!Found && !MultiFound) {
                    AllFound = false;
                    FindSuggestion(FData, FEnvironment.WordListCounter, FData.KeywordsList[K]);
                }
            }
            Previous = Term;
        }
        // A batch without any positive term also gets here with AllFound true; the check for an
        // empty WIDList below still turns the result to false when no word was found.
        if (AllFound)
            Result = true;
    }

    // Sorting has to come before BuildWordIDList, which copies the IDs in list order.
    SortMatchWords();
    BuildWordIDList();
    if (FData.WIDList.Count() == 0)
        Result = false;
    FData.HighlightWIDList.SetSorted(true);
    return Result;
}

void TSearchParser::SortMatchWords()
{
    // Stable, so leaves with the same word ID keep the order in which they were parsed.
    std::stable_sort(FData.MatchWordsList.begin(), FData.MatchWordsList.end(),
                     [](const TMatchNode* A, const TMatchNode* B) { return A->Data.WordID < B->Data.WordID; });
}

void TSearchParser::BuildWordIDList()
{
    FData.WIDList.Clear();
    FData.WIDList.SetCapacity(static_cast<int>(FData.MatchWordsList.size()));
    for (const TMatchNode* Leaf : FData.MatchWordsList)
        FData.WIDList.Add(Leaf->Data.WordID);
}

bool ParseSearchQuery(TParsedQuery& AData, const TSearchSettings& ASettings, const QString& AText,
                      const TSearchEnvironment& AEnvironment)
{
    TSearchParser Parser(AData, ASettings, AEnvironment);
    return Parser.ParseSearchQuery(AText);
}
