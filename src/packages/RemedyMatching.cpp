/*
 * Finds the remedy a text names by turning it into a key and looking that up in two hashes, one
 * for names and one for abbreviations. Stored and searched texts go through the same
 * RemedyMatchKey, so the two sides cannot drift apart. No match is -1, which leaves 0 usable as a
 * RemId. NewRemedyAbbreviation reserves nothing: the new remedy has to be added to the matcher
 * before the next abbreviation is asked for, or the same one may be returned again.
 */
#include "packages/RemedyMatching.h"

#include "core/SQLiteDatabase.h"
#include "text/TextNormalisation.h"

#include <QFileInfo>

QString RemedyMatchKey(const QString& AName)
{
    QString Key = NODCForm(AName.simplified());
    // All trailing periods go, and the trim below removes a blank that stood before them. A text
    // of periods alone becomes an empty key, which is neither stored nor matched.
    while (Key.endsWith(QLatin1Char('.')))
        Key.chop(1);
    return Key.trimmed();
}

TRemedyMatcher::TRemedyMatcher(const QList<TRemedyEntry>& ARemedies)
{
    for (const TRemedyEntry& Remedy : ARemedies)
        Add(Remedy);
}

void TRemedyMatcher::Add(const TRemedyEntry& ARemedy)
{
    // The first remedy of a key keeps it, as base.db3 lists them.
    const QString Name = RemedyMatchKey(ARemedy.Name);
    // Name and abbreviation are entered independently, so a remedy whose name is already taken can
    // still be found by its abbreviation.
    if (!Name.isEmpty() && !FByName.contains(Name))
        FByName.insert(Name, ARemedy.RemId);
    const QString Abbreviation = RemedyMatchKey(ARemedy.Abbreviation);
    if (!Abbreviation.isEmpty() && !FByAbbreviation.contains(Abbreviation))
        FByAbbreviation.insert(Abbreviation, ARemedy.RemId);
    FHighest = std::max(FHighest, ARemedy.RemId);
}

int32_t TRemedyMatcher::Lookup(const QString& AText) const
{
    const QString Key = RemedyMatchKey(AText);
    if (Key.isEmpty())
        return -1;
    if (auto It = FByName.constFind(Key); It != FByName.constEnd())
        return It.value();
    if (auto It = FByAbbreviation.constFind(Key); It != FByAbbreviation.constEnd())
        return It.value();
    return -1;
}

int32_t TRemedyMatcher::Match(const QString& ATitle, const QString& AFileName) const
{
    const int32_t ByTitle = Lookup(ATitle);
    // The file name counts only when the title matches nothing. completeBaseName drops just the
    // last extension, so "nux.vom.md" is looked up as "nux.vom".
    return ByTitle >= 0 ? ByTitle : Lookup(QFileInfo(AFileName).completeBaseName());
}

bool TRemedyMatcher::AbbreviationTaken(const QString& AAbbreviation) const
{
    const QString Key = RemedyMatchKey(AAbbreviation);
    // Names are checked too, because Lookup tries them first: an abbreviation equal to another
    // remedy's name would lead to that remedy.
    return FByAbbreviation.contains(Key) || FByName.contains(Key);
}

QList<TRemedyEntry> ReadRemedies(TSQLiteDatabase& ABase)
{
    QList<TRemedyEntry> Remedies;
    TSQLiteQuery Query(ABase, QStringLiteral("SELECT RemId, RemName, RemAbb FROM Remedies ORDER BY RemId"));
    while (Query.Next())
        Remedies.append({static_cast<int32_t>(Query.AsInt(0)), Query.AsText(1), Query.AsText(2)});
    return Remedies;
}

QString NewRemedyAbbreviation(const QString& AName, const TRemedyMatcher& AMatcher)
{
    QString Word;
    // Takes the first run of word characters and skips whatever precedes it, so "(Calendula) off."
    // gives "Calendula".
    for (const QChar Char : AName.simplified()) {
        if (!IsWordChar(Char)) {
            if (!Word.isEmpty())
                break;
            continue;
        }
        Word += Char;
    }
    if (Word.isEmpty())
        Word = QStringLiteral("Rem");
    Word = Word.left(1).toUpper() + Word.mid(1);
    // Tries "Cale.", "Calen." and so on up to "Calendula."; a word shorter than four letters is
    // tried once, whole.
    for (qsizetype Length = std::min<qsizetype>(4, Word.size()); Length <= Word.size(); ++Length) {
        const QString Candidate = Word.left(Length) + QLatin1Char('.');
        if (!AMatcher.AbbreviationTaken(Candidate))
            return Candidate;
    }
    // Goes on with "Cale2.", "Cale3." and so on. The loop ends because the matcher knows only a
    // limited number of keys.
    for (int Number = 2;; ++Number) {
        const QString Candidate = Word.left(4) + QString::number(Number) + QLatin1Char('.');
        if (!AMatcher.AbbreviationTaken(Candidate))
            return Candidate;
    }
}
