#include "synonyms/SynonymFileParser.h"

#include "core/Errors.h"
#include "synonyms/SynonymFragment.h"
#include "synonyms/TriggerSearch.h"
#include "text/TextNormalisation.h"

#include <QFile>
#include <QStringDecoder>

namespace {

QString LoadProblem(const char* ANumber)
{
    return QString::fromLatin1(ANumber) + QStringLiteral(": Unexpected problem while loading synonymns");
}

// The plain or the masked pair of trigger lists with the per-line index lists that go with it.
struct TTriggerPair {
    TSynonymSortStringList& List;
    TSynonymSortStringList& ListNODC;
    TIntList& LineIndexes;
    TIntList& LineIndexesNODC;
};

TTriggerPair PlainPair(TAdvMMSynonymParams& AParams)
{
    return {AParams.SortedSynonymTriggerList, AParams.SortedSynonymTriggerListNODC,
            AParams.TempLineSortedTriggerIndexList, AParams.TempLineSortedTriggerIndexListNODC};
}

TTriggerPair MaskedPair(TAdvMMSynonymParams& AParams)
{
    return {AParams.MaskedSynonymTriggerList, AParams.MaskedSynonymTriggerListNODC,
            AParams.TempLineMaskedTriggerIndexList, AParams.TempLineMaskedTriggerIndexListNODC};
}

// Sets the bullet's follows from a fragment's follow list unless a line already did.
void DefineFollows(TAdvMMSynonymBullet& ABullet, const TSynonymFragment& AFragment)
{
    if (ABullet.FollowIsDefined)
        return;
    if (AFragment.IsFollow) {
        ABullet.FollowIsDefined = true;
        ABullet.FollowTriggerText = AFragment.Trigger.Text + TriggerLevelSuffix(AFragment.Levels);
        ABullet.FollowTriggerHasMask = AFragment.Masked;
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

TAdvMMSynonymBullet* FindOrAddBullet(TAdvMMSynonymParams& AParams, const QString& AKey, uint8_t ALevels)
{
    const int Index = AParams.BulletList.IndexOf(AKey);
    if (Index >= 0)
        return TAdvMMSynonymParams::Bullet(AParams.BulletList, Index);
    TAdvMMSynonymBullet* Bullet = AParams.NewBullet();
    Bullet->BulletText = AKey;
    Bullet->TriggerLevels = ALevels;
    AParams.BulletList.AddObject(AKey, Bullet);
    return Bullet;
}

// Finds or inserts the trigger of fragment ASlot in both lists of the pair and records its
// index in the fragment's slot, shifting indexes recorded earlier in the line.
void AddTrigger(TAdvMMSynonymParams& AParams, const TTriggerPair& APair, int ASlot, const TSynonymFragment& AFragment)
{
    const QString Key = RemoveFollowMarks(AFragment.Trigger.Text + TriggerLevelSuffix(AFragment.Levels));
    int Index = 0;
    if (!APair.List.Find(Key, Index)) {
        for (TSynonymSortStringList* List : {&APair.List, &APair.ListNODC}) {
            TAdvMMSynonymTrigger* Trigger = AParams.NewTrigger();
            Trigger->HasWildcard = AFragment.Trigger.HasWildcard;
            Trigger->WordCount = AFragment.Trigger.WordCount;
            Trigger->TriggerLevels = AFragment.Levels;
            Index = List->AddObject(Key, Trigger);
        }
        for (TIntList* Line : {&APair.LineIndexes, &APair.LineIndexesNODC})
            for (int I = 0; I < ASlot; ++I)
                if (Line->Items(I) >= Index)
                    Line->SetItem(I, Line->Items(I) + 1);
    }
    APair.LineIndexes.SetItem(ASlot, Index);
    APair.LineIndexesNODC.SetItem(ASlot, Index);
}

void LinkLine(TAdvMMSynonymParams& AParams, TAdvMMSynonymTrigger& ATrigger)
{
    for (size_t I = 0; I < AParams.TempLineBulletRecordList.size(); ++I) {
        if (TAdvMMSynonymBullet* Bullet = AParams.TempLineBulletRecordList[I]) {
            ATrigger.Bullets.push_back(Bullet);
            ATrigger.FollowLists.push_back(AParams.TempFragmentParts[I].HasFollowList);
        }
    }
}

void CompileLine(TAdvMMSynonymParams& AParams, const QString& ALine)
{
    QStringList Fragments;
    for (const QString& Part : ALine.split(QLatin1Char(';')))
        Fragments.append(TrimControls(Part));
    if (Fragments.first().isEmpty())
        return;
    Fragments.removeAll(QString());
    const bool LineTriggers = Fragments.first().contains(QLatin1Char('|'));

    AParams.TempLineSortedTriggerIndexList.Clear();
    AParams.TempLineSortedTriggerIndexListNODC.Clear();
    AParams.TempLineMaskedTriggerIndexList.Clear();
    AParams.TempLineMaskedTriggerIndexListNODC.Clear();
    AParams.TempLineBulletRecordList.clear();
    AParams.TempFragmentParts.clear();

    for (int I = 0; I < Fragments.size(); ++I) {
        AParams.TempLineSortedTriggerIndexList.Add(-1);
        AParams.TempLineSortedTriggerIndexListNODC.Add(-1);
        AParams.TempLineMaskedTriggerIndexList.Add(-1);
        AParams.TempLineMaskedTriggerIndexListNODC.Add(-1);
        AParams.TempLineBulletRecordList.push_back(nullptr);

        const TSynonymFragment Fragment = ParseSynonymFragment(Fragments.at(I), I == 0 || LineTriggers);
        AParams.TempFragmentParts.push_back({Fragment.Text, !Fragment.Rejected && Fragment.HasFollowList(),
                                             Fragment.FollowList()});
        if (Fragment.Rejected || Fragment.Text.isEmpty())
            continue;

        TAdvMMSynonymBullet* Bullet =
            FindOrAddBullet(AParams, Fragment.Text + TriggerLevelSuffix(Fragment.Levels), Fragment.Levels);
        if (Fragment.HasFollowList())
            DefineFollows(*Bullet, Fragment);
        AParams.TempLineBulletRecordList[I] = Bullet;

        if (Fragment.IsTrigger)
            AddTrigger(AParams, Fragment.Masked ? MaskedPair(AParams) : PlainPair(AParams), I, Fragment);
    }

    const int Slots = AParams.TempLineSortedTriggerIndexList.Count();
    if (static_cast<int>(AParams.TempFragmentParts.size()) != Slots ||
        static_cast<int>(AParams.TempLineBulletRecordList.size()) != Slots)
        throw EMMError(LoadProblem("001"));

    for (int I = 0; I < Slots; ++I) {
        for (const TTriggerPair& Pair : {PlainPair(AParams), MaskedPair(AParams)}) {
            if (Pair.LineIndexes.Items(I) < 0)
                continue;
            LinkLine(AParams, *TAdvMMSynonymParams::Trigger(Pair.List, Pair.LineIndexes.Items(I)));
            LinkLine(AParams, *TAdvMMSynonymParams::Trigger(Pair.ListNODC, Pair.LineIndexesNODC.Items(I)));
        }
    }
}

// Turns each trigger's linked bullets into BulletList indexes (the first link wins).
void FinishTriggerLinks(TAdvMMSynonymParams& AParams, TSynonymSortStringList& AList)
{
    for (int I = 0; I < AList.Count(); ++I) {
        TAdvMMSynonymTrigger* Trigger = TAdvMMSynonymParams::Trigger(AList, I);
        for (size_t K = 0; K < Trigger->Bullets.size(); ++K) {
            TAdvMMSynonymBullet* Bullet = Trigger->Bullets[K];
            const int BulletIndex = AParams.BulletList.IndexOf(Bullet->BulletText);
            if (BulletIndex < 0)
                throw EMMError(LoadProblem("002"));
            if (Trigger->BulletIndexes.IndexOf(BulletIndex) < 0)
                Trigger->BulletIndexes.AddObject(BulletIndex, Trigger->FollowLists[K] ? Bullet : nullptr);
        }
        Trigger->Bullets = {};
        Trigger->FollowLists = {};
    }
}

// Sorts the list again with the level suffix ignored, folding its keys first when asked.
void ResortTriggers(TSynonymSortStringList& AList, bool AFold)
{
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
    return QStringLiteral("003: Undefined follow trigger text for bullet: ") + ABullet.BulletText;
}

void ResolveFollows(TAdvMMSynonymParams& AParams)
{
    for (int I = 0; I < AParams.BulletList.Count(); ++I) {
        TAdvMMSynonymBullet& Bullet = *TAdvMMSynonymParams::Bullet(AParams.BulletList, I);
        if (Bullet.FollowIsDefined) {
            if (DeleteTriggerLevelInfoFromStr(Bullet.FollowTriggerText).isEmpty())
                throw EMMError(UndefinedFollowText(Bullet));
            const bool Masked = Bullet.FollowTriggerHasMask;
            ResolveFollowTrigger(Masked ? AParams.MaskedSynonymTriggerList : AParams.SortedSynonymTriggerList,
                                 Bullet.FollowTriggerText, Masked, *Bullet.FollowTriggerIndexes);
            if (Bullet.FollowTriggerIndexes->Count() == 0)
                throw EMMError((Masked ? QStringLiteral("003b: Undefined follow trigger: ")
                                       : QStringLiteral("003a: Undefined follow trigger: ")) +
                               Bullet.FollowTriggerText);
        }
        if (!Bullet.PartFollowTriggerIndexesList)
            continue;
        for (const auto& Follow : *Bullet.PartFollowTriggerIndexesList) {
            if (DeleteTriggerLevelInfoFromStr(Follow->FollowTriggerText).isEmpty())
                throw EMMError(UndefinedFollowText(Bullet));
            ResolveFollowTrigger(AParams.SortedSynonymTriggerList, Follow->FollowTriggerText, false,
                                 Follow->FollowTriggerIndexes);
            if (Follow->FollowTriggerIndexes.Count() == 0)
                throw EMMError(QStringLiteral("003c: Undefined follow trigger: ") + Follow->FollowTriggerText +
                               QStringLiteral(" (") + Bullet.BulletText + QStringLiteral(")"));
        }
    }
}

}  // namespace

QStringList DecodeSynonymFileLines(const QByteArray& AData)
{
    const std::optional<QStringConverter::Encoding> Bom = QStringConverter::encodingForData(AData);
    QStringDecoder Decoder(Bom.value_or(QStringConverter::System));
    QString Text = Decoder.decode(AData);
    Text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    Text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList Lines = Text.split(QLatin1Char('\n'));
    if (!Lines.isEmpty() && Lines.last().isEmpty())
        Lines.removeLast();
    return Lines;
}

void CompileSynonymLines(TAdvMMSynonymParams& AParams, const QStringList& ALines)
{
    AParams.SynonymLines = ALines;
    for (const QString& RawLine : ALines) {
        const QString Line = TrimControls(RawLine);
        if (Line.isEmpty())
            continue;
        if (Line.size() >= 2 && (Line.startsWith(QStringLiteral("//")) || Line.startsWith(QStringLiteral("/*"))))
            continue;
        CompileLine(AParams, Line);
    }
    AParams.TempLineSortedTriggerIndexList.Clear();
    AParams.TempLineSortedTriggerIndexListNODC.Clear();
    AParams.TempLineMaskedTriggerIndexList.Clear();
    AParams.TempLineMaskedTriggerIndexListNODC.Clear();
    AParams.TempLineBulletRecordList.clear();
    AParams.TempFragmentParts.clear();

    for (TSynonymSortStringList* List : {&AParams.SortedSynonymTriggerList, &AParams.SortedSynonymTriggerListNODC,
                                         &AParams.MaskedSynonymTriggerList, &AParams.MaskedSynonymTriggerListNODC})
        FinishTriggerLinks(AParams, *List);
    ResortTriggers(AParams.SortedSynonymTriggerList, false);
    ResortTriggers(AParams.SortedSynonymTriggerListNODC, true);
    ResortTriggers(AParams.MaskedSynonymTriggerListNODC, true);
    ResortTriggers(AParams.MaskedSynonymTriggerList, false);
    ResolveFollows(AParams);
}

void ParseSynonymFile(TAdvMMSynonymParams& AParams, const QString& AAppPath)
{
    const QString Path = AAppPath + QLatin1Char('/') + SynonymFileName();
    if (!QFile::exists(Path))
        return;
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Cannot read the synonym file %1: %2").arg(Path, File.errorString()));
    CompileSynonymLines(AParams, DecodeSynonymFileLines(File.readAll()));
}
