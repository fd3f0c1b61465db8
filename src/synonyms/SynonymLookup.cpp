/*
 * Collects the synonyms of one term at the requested levels. LookupSynonyms picks the trigger
 * lists, finds candidates by search or takes given targets, and hands those with the right word
 * count to TSynonymExpansion. This writes the bullets of a trigger to the output and queues the
 * triggers their follows name, until the queue runs dry. The queue and its two lists of known
 * follows live in AParams, so two lookups on the same store must not overlap.
 */
#include "synonyms/SynonymLookup.h"

#include "core/Errors.h"
#include "synonyms/TriggerSearch.h"
#include "synonyms/WildcardMask.h"
#include "text/TextNormalisation.h"

#include <algorithm>

namespace {

const QString DashLine = QStringLiteral("-----------------------------------------------");
const QString CrLf = QStringLiteral("\r\n");

class TSynonymExpansion {
public:
    TSynonymExpansion(TAdvMMSynonymParams& AParams, TSynonymOutputList& AOutput, uint8_t ALevels, bool ANoDiacritics,
                      TSynonymLogTarget ALog)
        : FParams(AParams), FOutput(AOutput), FLevels(ALevels), FNoDiacritics(ANoDiacritics), FLog(ALog),
          FIndent(ALog.Depth * 5, QLatin1Char(' '))
    {
    }

    void Log(const QString& AText)
    {
        if (FLog.Log)
            FLog.Log->append(AText);
    }
    const QString& Indent() const { return FIndent; }

    // One matched trigger and, breadth-first, every trigger its followed bullets lead to.
    void ExpandTrigger(const TAdvMMSynonymTrigger* ATrigger)
    {
        TSOIntList& Queue = FParams.FollowTriggerIndexesUnsorted;
        uint8_t Levels = FLevels;
        // Once set, this stays set for the rest of the chain, so it also narrows triggers queued
        // before the level-6 bullet was met. The next matched trigger starts with the full FLevels
        // again.
        bool Level6Reached = false;
        int Position = -1;
        do {
            // The matched trigger takes pass 0 and loads queue entry 0 for pass 1, and so on. With
            // two follows queued in all there are three passes, and the loop ends when Position
            // reaches 2.
            ++Position;
            if (ATrigger->TriggerLevels & Levels)
                ExpandBullets(*ATrigger, Levels, Level6Reached);
            // Below a level-6 bullet the chain goes on without level 6.
            if (Level6Reached)
                Levels &= 31;
            if (Position < Queue.Count()) {
                const int Index = Queue.Values(Position);
                const TSynonymTriggerList& List =
                    Queue.IntObject(Position) ? FParams.MaskedSynonymTriggerList : FParams.SortedSynonymTriggerList;
                ATrigger = List.Objects(Index);
                Log(FIndent + QStringLiteral(" ~  follow via: \"") + DeleteTriggerLevelInfoFromStr(List.Strings(Index)) +
                    QStringLiteral("\" ") + CrLf);
            }
        } while (Queue.Count() > Position);
        if (Position > Queue.Count())
            throw EMMError(QStringLiteral("005: Unexpected error while parsing synonyms"));
        // The two sorted lists keep their entries, so a follow already expanded for this trigger
        // is not queued again for the next match of the same lookup.
        Queue.Clear();
    }

private:
    void ExpandBullets(const TAdvMMSynonymTrigger& ATrigger, uint8_t ALevels, bool& ALevel6Reached)
    {
        ATrigger.BulletIndexes.ForEach([&](const TSynonymBulletLink& ALink) {
            const int BulletIndex = ALink.BulletIndex;
            const TAdvMMSynonymBullet& Bullet = *FParams.BulletList.Objects(BulletIndex);
            if (!(Bullet.TriggerLevels & ALevels))
                return;
            if (Bullet.TriggerLevels & SynonymLevel6)
                ALevel6Reached = true;
            QString Text = DeleteTriggerLevelInfoFromStr(Bullet.BulletText);
            if (FNoDiacritics)
                FoldDiacritics(Text);
            const TAdvMMSynonymFollowTriggerList* Object = nullptr;
            if (Bullet.PartFollowTriggerIndexesList) {
                Text = RemoveFollowMarks(Text);
                int Place = 0;
                // LookupSynonyms does not clear this list, so a bullet passes on its part follows
                // at its first appearance and not in later calls while the entry remains.
                if (!FParams.PartFollowTriggerListsList.Find(BulletIndex, Place)) {
                    FParams.PartFollowTriggerListsList.AddObject(BulletIndex, Bullet.PartFollowTriggerIndexesList.get());
                    Object = Bullet.PartFollowTriggerIndexesList.get();
                }
            }
            // Bullets with equal text but different levels appear once in the output. The follows
            // are queued below even when the text was already there.
            if (FOutput.IndexOf(Text) < 0) {
                FOutput.AddObject(Text, Object);
                Log(FIndent + Text + CrLf);
            }
            if (Bullet.FollowIsDefined && ALink.FollowBullet)
                QueueFollows(Bullet);
        });
    }

    void QueueFollows(const TAdvMMSynonymBullet& ABullet)
    {
        const TSOIntList& Targets = *ABullet.FollowTriggerIndexes;
        for (int I = 0; I < Targets.Count(); ++I) {
            const bool Masked = Targets.IntObject(I) != 0;
            // Masked and plain triggers are numbered separately, so index 4 can mean two triggers
            // and needs two lists. Skipping known indexes is also what ends a circle of follows,
            // such as a to b to a.
            TSOIntList& Queued = Masked ? FParams.FollowTriggerIndexesSortedMasked : FParams.FollowTriggerIndexesSortedUnmasked;
            int Place = 0;
            if (Queued.Find(Targets.Values(I), Place))
                continue;
            Queued.Add(Targets.Values(I));
            FParams.FollowTriggerIndexesUnsorted.AddInt(Targets.Values(I), Masked ? 1 : 0);
        }
    }

    TAdvMMSynonymParams& FParams;
    TSynonymOutputList& FOutput;
    const uint8_t FLevels;
    const bool FNoDiacritics;
    const TSynonymLogTarget FLog;
    const QString FIndent;
};

}  // namespace

void LookupSynonyms(TAdvMMSynonymParams& AParams, TSynonymOutputList& AOutput, uint8_t ALevels, const TSOIntList* ATargets,
                    int AWordCount, bool ANoDiacritics, const QString& ATerm, TSynonymLogTarget ALog)
{
    TSynonymExpansion Expansion(AParams, AOutput, ALevels, ANoDiacritics, ALog);
    Expansion.Log(CrLf + Expansion.Indent() + DashLine + CrLf + Expansion.Indent() + QStringLiteral("Main trigger term: \"") +
                  ATerm + QStringLiteral("\" ") + CrLf);

    // Target indexes count in the unfolded plain list, where ResolveFollows found them; the folded
    // list is sorted by other keys and could yield other triggers.
    const bool FoldedLists = ANoDiacritics && !ATargets;
    const TSynonymTriggerList& Plain =
        FoldedLists ? AParams.SortedSynonymTriggerListNODC : AParams.SortedSynonymTriggerList;
    const TSynonymTriggerList& Masked =
        ANoDiacritics ? AParams.MaskedSynonymTriggerListNODC : AParams.MaskedSynonymTriggerList;

    AParams.FollowTriggerIndexesSortedMasked.Clear();
    AParams.FollowTriggerIndexesSortedUnmasked.Clear();
    AParams.FollowTriggerIndexesUnsorted.Clear();
    const QString Term = SimpleLowerCase(ATerm);

    std::vector<int> Candidates;
    if (ATargets) {
        for (int I = 0; I < ATargets->Count(); ++I)
            Candidates.push_back(ATargets->Values(I));
    } else {
        Candidates = FindTriggers(Plain, Term, false);
    }
    for (const int Index : Candidates) {
        if (Index < 0 || Index >= Plain.Count())
            continue;
        const TAdvMMSynonymTrigger* Trigger = Plain.Objects(Index);
        if (Trigger->WordCount == AWordCount)
            Expansion.ExpandTrigger(Trigger);
    }

    if (!ATargets) {
        for (int I = 0; I < Masked.Count(); ++I) {
            const TAdvMMSynonymTrigger* Trigger = Masked.Objects(I);
            const QString& Key = Masked.Strings(I);
            // Cuts the two-character level suffix off the key before matching; the lower bound 0
            // covers keys shorter than that. A key of eight characters gives a mask of six.
            if (Trigger->WordCount == AWordCount && MatchesMask(Term, QStringView(Key).first(std::max<qsizetype>(Key.size() - 2, 0))))
                Expansion.ExpandTrigger(Trigger);
        }
    }

    Expansion.Log(Expansion.Indent() + DashLine + CrLf + CrLf);
}
