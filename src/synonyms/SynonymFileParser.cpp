/*
 * Turns the text of a synonym file into the sorted bullet and trigger lists of
 * TAdvMMSynonymParams. The file is read, decoded into lines and checked against the size limits
 * before the first line is compiled. A loader then gathers bullets and triggers in hashes, builds
 * the sorted lists, fills the links between them and resolves the follows. That order matters:
 * links hold final bullet positions, and follows are searched in the trigger lists after their
 * last sort. An error in a line still leaves the lists of the lines before it, but without links.
 */
#include "synonyms/SynonymFileParser.h"

#include "core/Errors.h"
#include "synonyms/SynonymFragment.h"
#include "synonyms/TriggerSearch.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QStringDecoder>
#include <algorithm>
#include <numeric>

namespace {

QString LoadProblem(const char* ANumber)
{
    return QString::fromLatin1(ANumber) + QStringLiteral(": Unexpected problem while loading synonymns");
}

// Sets the bullet's follows from a fragment's follow list unless a line already did.
void DefineFollows(TAdvMMSynonymBullet& ABullet, const TSynonymFragment& AFragment)
{
    // The first whole follow wins, and once it is set later fragments cannot add part follows
    // either. A fragment with part follows alone leaves the flag unset, so a later one may still
    // define the whole follow.
    if (ABullet.FollowIsDefined)
        return;
    if (AFragment.IsFollow) {
        ABullet.FollowIsDefined = true;
        ABullet.FollowTriggerText = AFragment.Trigger.Text + TriggerLevelSuffix(AFragment.Levels);
        ABullet.FollowTriggerHasMask = AFragment.Masked;
        // ResolveFollows dereferences this list whenever FollowIsDefined is set, so the flag and
        // the list must be set together.
        ABullet.FollowTriggerIndexes = std::make_unique<TSOIntList>();
    }
    if (!AFragment.PartFollows.isEmpty() && !ABullet.PartFollowTriggerIndexesList) {
        ABullet.PartFollowTriggerIndexesList = std::make_unique<TAdvMMSynonymFollowTriggerList>();
        for (const QString& Text : AFragment.PartFollows) {
            auto Follow = std::make_unique<TAdvMMSynonymFollowTrigger>();
            Follow->FollowTriggerText = Text;
            ABullet.PartFollowTriggerIndexesList->push_back(std::move(Follow));
        }
    }
}

// Keys in the order of a sorted list with cut-off 0 (whole keys by code unit), so a list
// filled in this order is already sorted.
std::vector<int> SortedOrder(const std::vector<QString>& AKeys, const TSortStringList& AList)
{
    // The result holds positions in AKeys, not the keys: "b", "a", "c" give 1, 0, 2. Comparing
    // through AList itself keeps this order the same as the one the list uses.
    std::vector<int> Order(AKeys.size());
    std::iota(Order.begin(), Order.end(), 0);
    std::sort(Order.begin(), Order.end(),
              [&](int A, int B) { return AList.CompareStrings(AKeys[A], AKeys[B]) < 0; });
    return Order;
}

// Builds the store line by line. Bullets and triggers are found by hash while the lines are
// read and put into their sorted lists once at the end (inserting into a sorted list per
// entry costs a move of the list's tail each time); the links of a line are kept once and
// shared by the line's triggers.
class TSynonymLoader {
public:
    explicit TSynonymLoader(TAdvMMSynonymParams& AParams) : FParams(AParams) {}

    void CompileLine(const QString& ALine);
    // The lists as built so far, sorted by whole key, without links (after an error).
    void BuildLists();
    // Lists, links, the final sort of the trigger lists and the follows.
    void Finish();

private:
    // A trigger key's two records: one for the plain or masked list, one for its folded twin.
    struct TTriggerRecords {
        TAdvMMSynonymTrigger* Record = nullptr;
        TAdvMMSynonymTrigger* FoldedRecord = nullptr;
    };
    struct TTriggerKind {
        QHash<QString, TTriggerRecords> ByKey;
        // The hash has no dependable order, so this vector supplies the keys that are sorted for
        // the lists.
        std::vector<QString> Keys;  // in order of creation
    };
    // A line's links while loading: the bullet (by creation number) of every fragment that
    // has one, in line order, and whether that fragment carried follow definitions.
    struct TPendingLine {
        std::vector<std::pair<int, bool>> Bullets;
        // The same object the line's triggers already hold; it stays empty until FillLinks.
        std::shared_ptr<TSynonymLineLinks> Links;
    };

    int FindOrAddBullet(const QString& AKey, uint8_t ALevels);
    TTriggerRecords FindOrAddTrigger(TTriggerKind& AKind, const TSynonymFragment& AFragment);
    void FillTriggerList(const TTriggerKind& AKind, TSynonymTriggerList& AList, TSynonymTriggerList& AFolded);
    void FillLinks();
    void ResolveFollows();

    TAdvMMSynonymParams& FParams;
    QHash<QString, int> FBulletByKey;
    std::vector<TAdvMMSynonymBullet*> FBullets;  // in order of creation
    // Filled by BuildLists. With bullets "b" and "a" created in that order it becomes 1, 0.
    std::vector<int> FBulletPlace;               // creation number -> BulletList index
    TTriggerKind FPlain;
    TTriggerKind FMasked;
    std::vector<TPendingLine> FLines;
    bool FListsBuilt = false;
};

int TSynonymLoader::FindOrAddBullet(const QString& AKey, uint8_t ALevels)
{
    // The key includes the level suffix, so the same text with another suffix is a separate
    // bullet. The number returned is the position in FBullets and stays valid while more bullets
    // are added.
    const auto Found = FBulletByKey.constFind(AKey);
    if (Found != FBulletByKey.constEnd())
        return Found.value();
    TAdvMMSynonymBullet* Bullet = FParams.NewBullet();
    Bullet->BulletText = AKey;
    Bullet->TriggerLevels = ALevels;
    FBullets.push_back(Bullet);
    const int Number = static_cast<int>(FBullets.size()) - 1;
    FBulletByKey.insert(AKey, Number);
    return Number;
}

TSynonymLoader::TTriggerRecords TSynonymLoader::FindOrAddTrigger(TTriggerKind& AKind, const TSynonymFragment& AFragment)
{
    const QString Key = RemoveFollowMarks(AFragment.Trigger.Text + TriggerLevelSuffix(AFragment.Levels));
    // A key seen before keeps the wildcard flag, word count and levels of the fragment that
    // created it; a repeat only gains the links of its new line.
    const auto Found = AKind.ByKey.find(Key);
    if (Found != AKind.ByKey.end())
        return Found.value();
    TTriggerRecords Records;
    // The plain and the folded list get separate records with equal properties, and CompileLine
    // must give both the same lines.
    for (TAdvMMSynonymTrigger** Record : {&Records.Record, &Records.FoldedRecord}) {
        *Record = FParams.NewTrigger();
        (*Record)->HasWildcard = AFragment.Trigger.HasWildcard;
        (*Record)->WordCount = AFragment.Trigger.WordCount;
        (*Record)->TriggerLevels = AFragment.Levels;
    }
    AKind.Keys.push_back(Key);
    AKind.ByKey.insert(Key, Records);
    FParams.LongestTriggerWordCount = std::max(FParams.LongestTriggerWordCount, AFragment.Trigger.WordCount);
    return Records;
}

void TSynonymLoader::CompileLine(const QString& ALine)
{
    QStringList Fragments;
    for (const QString& Part : ALine.split(QLatin1Char(';')))
        Fragments.append(TrimControls(Part));
    // This test must come before the empty fragments are removed, or the second fragment would
    // move up to first place. So ";a;b" is ignored as a whole, while "a;;b" goes on as "a" and
    // "b". A split yields at least one part, so first() is valid here.
    if (Fragments.first().isEmpty())
        return;
    Fragments.removeAll(QString());
    // A bar in the first fragment lets every fragment of the line be parsed as a possible trigger;
    // without it only the first one is.
    const bool LineTriggers = Fragments.first().contains(QLatin1Char('|'));

    // One slot per fragment: its bullet (creation number, -1 when rejected) and whether it
    // carried follow definitions; the triggers of the line in fragment order.
    std::vector<std::pair<int, bool>> Slots;
    std::vector<TTriggerRecords> Triggers;
    for (int I = 0; I < Fragments.size(); ++I) {
        // The slot is added before parsing, so a rejected or empty fragment still has one, with
        // -1, and the count check after the loop holds.
        Slots.emplace_back(-1, false);
        const TSynonymFragment Fragment = ParseSynonymFragment(Fragments.at(I), I == 0 || LineTriggers);
        if (Fragment.Rejected || Fragment.Text.isEmpty())
            continue;
        // The bullet is stored at once, even if the line turns out to have no trigger; such a line
        // adds bullets but no links.
        const int Bullet = FindOrAddBullet(Fragment.Text + TriggerLevelSuffix(Fragment.Levels), Fragment.Levels);
        if (Fragment.HasFollowList())
            DefineFollows(*FBullets[Bullet], Fragment);
        // The follow flag is noted per fragment, because another line may name the same bullet
        // without following it.
        Slots.back() = {Bullet, Fragment.HasFollowList()};
        if (Fragment.IsTrigger)
            Triggers.push_back(FindOrAddTrigger(Fragment.Masked ? FMasked : FPlain, Fragment));
    }
    if (static_cast<qsizetype>(Slots.size()) != Fragments.size())
        throw EMMError(LoadProblem("001"));
    if (Triggers.empty())
        return;

    TPendingLine Line;
    for (const auto& Slot : Slots)
        if (Slot.first >= 0)
            Line.Bullets.push_back(Slot);
    // The triggers receive the links object while it is still empty, since bullet positions are
    // unknown until all lines are read. FillLinks later fills this same object, so it must not be
    // replaced by a new one.
    Line.Links = std::make_shared<TSynonymLineLinks>();
    // Two fragments of the line may share one trigger key; AddLine then ignores the second call
    // because the line is already the last one added.
    for (const TTriggerRecords& Trigger : Triggers) {
        Trigger.Record->BulletIndexes.AddLine(Line.Links);
        Trigger.FoldedRecord->BulletIndexes.AddLine(Line.Links);
    }
    FLines.push_back(std::move(Line));
}

void TSynonymLoader::FillTriggerList(const TTriggerKind& AKind, TSynonymTriggerList& AList,
                                     TSynonymTriggerList& AFolded)
{
    // Both lists take the unfolded keys in the same order. The folded list gets its real keys only
    // in ResortTriggers.
    for (const int Order : SortedOrder(AKind.Keys, AList)) {
        const TTriggerRecords& Records = AKind.ByKey.value(AKind.Keys[Order]);
        AList.AddObject(AKind.Keys[Order], Records.Record);
        AFolded.AddObject(AKind.Keys[Order], Records.FoldedRecord);
    }
}

void TSynonymLoader::BuildLists()
{
    if (FListsBuilt)
        return;
    FListsBuilt = true;
    std::vector<QString> BulletKeys;
    BulletKeys.reserve(FBullets.size());
    for (const TAdvMMSynonymBullet* Bullet : FBullets)
        BulletKeys.push_back(Bullet->BulletText);
    FBulletPlace.assign(FBullets.size(), -1);
    int Place = 0;
    // Place matches the list index because the keys are distinct, through the hash, and arrive in
    // sorted order, so each entry goes to the end.
    for (const int Number : SortedOrder(BulletKeys, FParams.BulletList)) {
        FParams.BulletList.AddObject(BulletKeys[Number], FBullets[Number]);
        FBulletPlace[Number] = Place++;
    }
    FillTriggerList(FPlain, FParams.SortedSynonymTriggerList, FParams.SortedSynonymTriggerListNODC);
    FillTriggerList(FMasked, FParams.MaskedSynonymTriggerList, FParams.MaskedSynonymTriggerListNODC);
    // The hashes are gone from here on, so no line may be compiled after this: known keys would be
    // created a second time.
    FBulletByKey = {};
    FPlain = {};
    FMasked = {};
}

// Turns each line's bullets into BulletList indexes, ascending, each bullet once (the first
// fragment decides whether it is followed).
void TSynonymLoader::FillLinks()
{
    for (TPendingLine& Line : FLines) {
        TSynonymLineLinks& Links = *Line.Links;
        Links.reserve(Line.Bullets.size());
        for (const auto& [Number, Followed] : Line.Bullets) {
            // Each number must have a place from BuildLists, which therefore has to run first.
            if (Number < 0 || Number >= static_cast<int>(FBulletPlace.size()) || FBulletPlace[Number] < 0)
                throw EMMError(LoadProblem("002"));
            Links.push_back({FBulletPlace[Number], Followed ? FBullets[Number] : nullptr});
        }
        // The sort must be stable, because unique keeps the first of equal indexes and that has to
        // be the earliest fragment. Places 5 (not followed), 2, 5 (followed) become 2, 5, with 5
        // not followed.
        std::stable_sort(Links.begin(), Links.end(), [](const TSynonymBulletLink& A, const TSynonymBulletLink& B) {
            return A.BulletIndex < B.BulletIndex;
        });
        Links.erase(std::unique(Links.begin(), Links.end(),
                                [](const TSynonymBulletLink& A, const TSynonymBulletLink& B) {
                                    return A.BulletIndex == B.BulletIndex;
                                }),
                    Links.end());
        Links.shrink_to_fit();
        Line.Bullets = {};
    }
    FLines = {};
}

// Sorts the list again with the level suffix ignored, folding its keys first when asked.
void ResortTriggers(TSynonymSortStringList& AList, bool AFold)
{
    // Sorting is off while keys are rewritten in place, so that the loop's positions stay put and
    // no entry has to fit a sorted order. The new cut-off is set before sorting is turned on
    // again, so the sort already uses it.
    AList.SetSorted(false);
    if (AFold) {
        for (int I = 0; I < AList.Count(); ++I) {
            QString Key = AList.Strings(I);
            FoldDiacritics(Key);
            AList.SetString(I, Key);
        }
    }
    AList.SetCharCutOffCount(2);
    AList.SetSorted(true);
}

QString UndefinedFollowText(const TAdvMMSynonymBullet& ABullet)
{
    return QCoreApplication::translate("SynonymFileParser", "003: Undefined follow trigger text for bullet: %1")
        .arg(ABullet.BulletText);
}

void TSynonymLoader::ResolveFollows()
{
    // Both kinds of follow are checked for each bullet, and the first one that leads nowhere stops
    // the load with an error.
    for (int I = 0; I < FParams.BulletList.Count(); ++I) {
        TAdvMMSynonymBullet& Bullet = *FParams.BulletList.Objects(I);
        if (Bullet.FollowIsDefined) {
            // A text with nothing but level information counts as undefined, so the suffix is
            // taken off before the test.
            if (DeleteTriggerLevelInfoFromStr(Bullet.FollowTriggerText).isEmpty())
                throw EMMError(UndefinedFollowText(Bullet));
            const bool Masked = Bullet.FollowTriggerHasMask;
            // Only the unfolded lists are searched, the masked one for a follow with a mask and
            // the plain one otherwise.
            ResolveFollowTrigger(Masked ? FParams.MaskedSynonymTriggerList : FParams.SortedSynonymTriggerList,
                                 Bullet.FollowTriggerText, Masked, *Bullet.FollowTriggerIndexes);
            if (Bullet.FollowTriggerIndexes->Count() == 0)
                throw EMMError(
                    (Masked ? QCoreApplication::translate("SynonymFileParser", "003b: Undefined follow trigger: %1")
                            : QCoreApplication::translate("SynonymFileParser", "003a: Undefined follow trigger: %1"))
                        .arg(Bullet.FollowTriggerText));
        }
        if (!Bullet.PartFollowTriggerIndexesList)
            continue;
        for (const auto& Follow : *Bullet.PartFollowTriggerIndexesList) {
            if (DeleteTriggerLevelInfoFromStr(Follow->FollowTriggerText).isEmpty())
                throw EMMError(UndefinedFollowText(Bullet));
            // Part follows are looked up in the plain list alone, never among the masked triggers.
            ResolveFollowTrigger(FParams.SortedSynonymTriggerList, Follow->FollowTriggerText, false,
                                 Follow->FollowTriggerIndexes);
            if (Follow->FollowTriggerIndexes.Count() == 0)
                throw EMMError(
                    QCoreApplication::translate("SynonymFileParser", "003c: Undefined follow trigger: %1 (%2)")
                        .arg(Follow->FollowTriggerText, Bullet.BulletText));
        }
    }
}

void TSynonymLoader::Finish()
{
    // Links need the places set by BuildLists. The follows come last because they are stored as
    // trigger indexes, which a later sort would make point at other triggers.
    BuildLists();
    FillLinks();
    ResortTriggers(FParams.SortedSynonymTriggerList, false);
    ResortTriggers(FParams.SortedSynonymTriggerListNODC, true);
    ResortTriggers(FParams.MaskedSynonymTriggerListNODC, true);
    ResortTriggers(FParams.MaskedSynonymTriggerList, false);
    ResolveFollows();
}

}  // namespace

bool IsSynonymLineSkipped(const QString& ATrimmedLine)
{
    return ATrimmedLine.isEmpty() || (ATrimmedLine.size() >= 2 && (ATrimmedLine.startsWith(QStringLiteral("//")) ||
                                                                   ATrimmedLine.startsWith(QStringLiteral("/*"))));
}

QStringList DecodeSynonymFileLines(const QByteArray& AData)
{
    // Without a byte order mark the system encoding decides, so the same bytes may read
    // differently on another machine.
    const std::optional<QStringConverter::Encoding> Bom = QStringConverter::encodingForData(AData);
    QStringDecoder Decoder(Bom.value_or(QStringConverter::System));
    QString Text = Decoder.decode(AData);
    // Pairs are replaced first; the other way round each "\r\n" would become two line breaks and
    // shift the line numbers in messages.
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList Lines = Text.split(QLatin1Char('\n'));
    // A final line break leaves one empty part, which is not a line: "a\nb\n" gives two lines.
    // Only one is removed, so other blank lines at the end stay.
    if (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    return Lines;
}

void CheckSynonymFileCost(const QStringList& ALines)
{
    qsizetype Total = 0;
    for (qsizetype I = 0; I < ALines.size(); ++I) {
        const QString Line = TrimControls(ALines[I]);
        if (IsSynonymLineSkipped(Line))
            continue;
        qsizetype Bullets = 0;
        bool First = true;
        for (const QStringView Part : QStringView(Line).tokenize(u';')) {
            // Each part that is not blank counts, repeated or not, so the figure can exceed the
            // number of bullets created. "a; ;b" counts 2 and ";a" counts 0, in step with how
            // CompileLine ignores lines.
            const bool Empty = TrimControls(Part.toString()).isEmpty();
            if (First && Empty)
                break;  // the whole line is ignored
            First = false;
            if (!Empty)
                ++Bullets;
        }
        // A line with exactly the limit passes. The number reported starts at 1 and includes
        // skipped lines, so it matches the position in the file.
        if (Bullets > MaxBulletsPerLine)
            throw EMMError(
                QCoreApplication::translate("SynonymFileParser",
                                            "Line %1 of the synonym file has %2 bullets; a line may have at most %3.")
                    .arg(I + 1)
                    .arg(Bullets)
                    .arg(MaxBulletsPerLine));
        Total += Bullets;
        if (Total > MaxSynonymBullets)
            throw EMMError(
                QCoreApplication::translate("SynonymFileParser",
                                            "The synonym file has more than %1 bullets (line %2); it is not loaded.")
                    .arg(MaxSynonymBullets)
                    .arg(I + 1));
    }
}

void CompileSynonymLines(TAdvMMSynonymParams& AParams, const QStringList& ALines)
{
    // The whole file is checked before the store is touched, so a file over the limits changes
    // nothing in it.
    CheckSynonymFileCost(ALines);
    AParams.SynonymLines = ALines;
    TSynonymLoader Loader(AParams);
    try {
        for (const QString& RawLine : ALines) {
            const QString Line = TrimControls(RawLine);
            if (IsSynonymLineSkipped(Line))
                continue;
            Loader.CompileLine(Line);
        }
    } catch (const EMMError&) {
        // The store keeps what the lines before the faulty one built.
        Loader.BuildLists();
        // The caller still gets the error. Errors from Finish arise outside this block and pass
        // straight on, with the lists already built.
        throw;
    }
    Loader.Finish();
}

void ParseSynonymFile(TAdvMMSynonymParams& AParams, const QString& AAppPath)
{
    const QString Path = AAppPath + QLatin1Char('/') + SynonymFileName();
    // A missing file is no error: the store stays as it is and there are no synonyms to load from
    // it.
    if (!QFile::exists(Path))
        return;
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw EFileError(QCoreApplication::translate("SynonymFileParser", "Cannot read the synonym file %1: %2")
                             .arg(Path, File.errorString()));
    // The size is tested before readAll, so an oversized file is never loaded into memory.
    if (File.size() > MaxSynonymFileSize)
        throw EFileError(
            QCoreApplication::translate("SynonymFileParser",
                                        "The synonym file %1 has %2 bytes; a synonym file may have at most %3.")
                .arg(Path)
                .arg(File.size())
                .arg(MaxSynonymFileSize));
    CompileSynonymLines(AParams, DecodeSynonymFileLines(File.readAll()));
}
