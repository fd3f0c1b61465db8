/*
 * Compares free texts with known remedies by reducing both to the same normalised key and looking
 * it up in hash tables. A candidate text is first split into ranked forms, and the best-scored hit
 * among their keys wins. The matcher's tables work on a first-come basis: a key stays with the
 * remedy that took it first, so the order of adding matters. New abbreviations are tested against
 * these tables and a set of reserved keys, but a returned one is held only once the caller adds
 * its remedy. The last function fills remedy entries from a database, which the matcher can then
 * be built from.
 */
#include "packages/RemedyMatching.h"

#include "core/SQLiteDatabase.h"
#include "packages/RemedyCatalogue.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// The normalisation rules. Key rules turn a text into the form names are compared in; part
// rules cut a candidate into shorter forms that are tried as well, with a lower rank.
struct TNormalisationRule {
    const char* What;
    bool Part;  // a part rule: its result is one more form of the candidate
    QString (*Apply)(const QString&);
};

QString CutAtSiteName(const QString& AText)
{
    // The leftmost separator wins, whatever its kind: "Aconite - Materia Medica | Site" has " - "
    // at 7 and is cut to "Aconite". A separator at position 0 does not count, because cutting
    // there would leave nothing.
    qsizetype Cut = -1;
    for (const QLatin1String Separator : {QLatin1String(" - "), QLatin1String(" | "), QLatin1String(" \u2013 ")}) {
        const qsizetype At = AText.indexOf(Separator);
        if (At > 0 && (Cut < 0 || At < Cut))
            Cut = At;
    }
    return Cut > 0 ? AText.left(Cut) : AText;
}

QString WithoutParentheses(const QString& AText)
{
    QString Text;
    // Counts nesting, so "A (b (c) d) e" loses the whole outer group. A ")" without an opening one
    // is kept as text, and a "(" that is not closed drops the rest.
    int Depth = 0;
    for (const QChar Char : AText) {
        if (Char == QLatin1Char('('))
            ++Depth;
        else if (Char == QLatin1Char(')') && Depth > 0)
            --Depth;
        else if (Depth == 0)
            Text += Char;
    }
    return Text;
}

QString InsideParentheses(const QString& AText)
{
    const qsizetype Open = AText.indexOf(QLatin1Char('('));
    // Ends at the first ")" after the first "(", so nested parentheses give a piece such as "a
    // (b". Without "(" the search starts at 0, and the test on Open then rejects what it finds.
    const qsizetype Close = AText.indexOf(QLatin1Char(')'), Open + 1);
    return Open >= 0 && Close > Open ? AText.mid(Open + 1, Close - Open - 1) : QString();
}

QString FoldCaseAndDiacritics(const QString& AText)
{
    return NODCForm(AText);
}

QString PunctuationAsBlanks(const QString& AText)
{
    // Replaces character for character; the runs and trailing blanks this leaves are removed by
    // OneBlank, which therefore has to run later.
    QString Text = AText;
    for (QChar& Char : Text) {
        if (Char == QLatin1Char('-') || Char == QLatin1Char('_') || Char == QLatin1Char('.') || Char == QChar(0x2010) ||
            Char == QChar(0x00A0))
            Char = QLatin1Char(' ');
    }
    return Text;
}

QString OneBlank(const QString& AText)
{
    return AText.simplified();
}

// Both callers apply the rules in this order. The blank rule must stay last among the key rules:
// "Acon." becomes "Acon " by the punctuation rule and only then "Acon". Among the part rules the
// site's name goes first, so parentheses in it are not looked at.
const TNormalisationRule NormalisationRules[] = {
    {"a site's name after \" - \" or \" | \"", true, CutAtSiteName},
    {"a parenthesised part", true, WithoutParentheses},
    {"letter case and diacritics", false, FoldCaseAndDiacritics},
    {"\"-\", \"_\" and \".\" as blanks", false, PunctuationAsBlanks},
    {"runs of blanks as one, none at the ends", false, OneBlank},
};

QString SourceName(TCandidateSource ASource)
{
    switch (ASource) {
    case TCandidateSource::Heading:
        return QCoreApplication::translate("TRemedyMatch", "heading");
    case TCandidateSource::Title:
        return QCoreApplication::translate("TRemedyMatch", "title");
    case TCandidateSource::FirstLine:
        return QCoreApplication::translate("TRemedyMatch", "first line");
    case TCandidateSource::FileName:
        return QCoreApplication::translate("TRemedyMatch", "file name");
    }
    return QString();
}

QString KindName(TMatchKind AKind)
{
    switch (AKind) {
    case TMatchKind::Name:
        return QCoreApplication::translate("TRemedyMatch", "name");
    case TMatchKind::Alias:
        return QCoreApplication::translate("TRemedyMatch", "alias");
    case TMatchKind::Abbreviation:
        return QCoreApplication::translate("TRemedyMatch", "abbreviation");
    case TMatchKind::None:
        break;
    }
    return QString();
}

}  // namespace

QString TRemedyMatch::Rule() const
{
    //: how a text was matched to a remedy: where the name was found, then what it matched
    return RemId < 0 ? QString() : QCoreApplication::translate("TRemedyMatch", "%1: %2").arg(SourceName(Source), KindName(Kind));
}

QString RemedyMatchKey(const QString& AText)
{
    // Part rules are skipped, so a parenthesised part remains in the key. The name, abbreviation
    // and reserved tables are filled and searched through this function, so a changed rule affects
    // both sides alike.
    QString Key = AText;
    for (const TNormalisationRule& Rule : NormalisationRules) {
        if (!Rule.Part)
            Key = Rule.Apply(Key);
    }
    return Key;
}

QList<TCandidateForm> RemedyMatchForms(const QString& AText)
{
    // Example: "Aconitum (Aconite) - Site" gives the whole text with rank 3, "Aconitum " with rank
    // 2, then "Aconite" and "Site" with rank 1. Blanks at the ends do not matter, since the key
    // drops them.
    QList<TCandidateForm> Forms{{AText, 3}};
    QString Cut = AText;
    for (const TNormalisationRule& Rule : NormalisationRules) {
        if (Rule.Part)
            Cut = Rule.Apply(Cut);
    }
    // Without this test a plain text would be looked up twice under the same key.
    if (Cut != AText)
        Forms.append({Cut, 2});
    // What the parentheses hold ("Aconitum Napellus (Aconite)"), and a site's name put first
    // ("Materia Medica | Aconite").
    const QString Inner = InsideParentheses(CutAtSiteName(AText));
    if (!Inner.trimmed().isEmpty())
        Forms.append({Inner, 1});
    // Takes what follows the last separator of each kind, so a text with both kinds can add two
    // forms here.
    for (const QLatin1String Separator : {QLatin1String(" - "), QLatin1String(" | ")}) {
        const qsizetype At = AText.lastIndexOf(Separator);
        if (At > 0)
            Forms.append({WithoutParentheses(AText.mid(At + Separator.size())), 1});
    }
    return Forms;
}

TRemedyMatcher::TRemedyMatcher(const QList<TRemedyEntry>& ARemedies)
{
    // Names and abbreviations first: an alias never takes the key of another remedy's name.
    FRemedies.reserve(ARemedies.size());
    // Two passes: aliases wait until the names of the whole list hold their keys. If one remedy's
    // alias equals the name of a remedy further down, the name still gets the key.
    for (const TRemedyEntry& Remedy : ARemedies)
        AddKeys(Remedy, true, false);
    for (const TRemedyEntry& Remedy : ARemedies)
        AddAliases(Remedy);
}

void TRemedyMatcher::AddKeys(const TRemedyEntry& ARemedy, bool AWithAbbreviation, bool AWithAliases)
{
    // A RemId added again replaces its entry here, while keys already pointing to that RemId stay
    // in the tables.
    FRemedies.insert(ARemedy.RemId, ARemedy);
    FHighest = std::max(FHighest, ARemedy.RemId);
    const QString Name = RemedyMatchKey(ARemedy.Name);
    // Writes back the present owner if there is one: with the key held by 12, adding remedy 40
    // stores 12 again. An empty key is left out, or blank texts would match this remedy.
    if (!Name.isEmpty())
        FByName.insert(Name, FByName.value(Name, ARemedy.RemId));
    if (AWithAliases)
        AddAliases(ARemedy);
    const QString Abbreviation = RemedyMatchKey(ARemedy.Abbreviation);
    if (AWithAbbreviation && !Abbreviation.isEmpty())
        FByAbbreviation.insert(Abbreviation, FByAbbreviation.value(Abbreviation, ARemedy.RemId));
}

void TRemedyMatcher::AddAliases(const TRemedyEntry& ARemedy)
{
    for (const QString& Alias : ARemedy.Aliases) {
        const QString Key = RemedyMatchKey(Alias);
        if (!Key.isEmpty())
            FByName.insert(Key, FByName.value(Key, ARemedy.RemId));
    }
}

// Name and aliases go in together here, so an alias added earlier can hold the key of a name added
// later. Only the constructor puts the names of a list first.
void TRemedyMatcher::Add(const TRemedyEntry& ARemedy)
{
    AddKeys(ARemedy, true, true);
}

void TRemedyMatcher::AddWithoutAbbreviation(const TRemedyEntry& ARemedy)
{
    AddKeys(ARemedy, false, true);
    // Its abbreviation stays taken for the next new remedy all the same.
    const QString Abbreviation = RemedyMatchKey(ARemedy.Abbreviation);
    // Names() looks into FReserved and Match() does not, so the abbreviation is blocked for others
    // without becoming a way to find this remedy.
    if (!Abbreviation.isEmpty())
        FReserved.insert(Abbreviation);
}

void TRemedyMatcher::Reserve(const QString& AText)
{
    const QString Key = RemedyMatchKey(AText);
    if (!Key.isEmpty())
        FReserved.insert(Key);
}

TRemedyMatch TRemedyMatcher::Match(const QList<TRemedyCandidate>& ACandidates) const
{
    TRemedyMatch Best;
    int BestScore = 0;
    for (const TRemedyCandidate& Candidate : ACandidates) {
        for (const TCandidateForm& Form : RemedyMatchForms(Candidate.Text)) {
            const QString Key = RemedyMatchKey(Form.Text);
            if (Key.isEmpty())
                continue;
            int32_t RemId = -1;
            TMatchKind Kind = TMatchKind::None;
            // The name table is asked first; an abbreviation counts only when no name or alias has
            // the same key.
            if (auto It = FByName.constFind(Key); It != FByName.constEnd()) {
                RemId = It.value();
                // Names and aliases share one table, so the kind is found by building the key of
                // the owner's name again and comparing.
                Kind = RemedyMatchKey(FRemedies.value(RemId).Name) == Key ? TMatchKind::Name : TMatchKind::Alias;
            } else if (auto Abb = FByAbbreviation.constFind(Key); Abb != FByAbbreviation.constEnd()) {
                RemId = Abb.value();
                Kind = TMatchKind::Abbreviation;
            }
            if (RemId < 0)
                continue;
            // A name or alias beats an abbreviation; then the whole text beats a part of it;
            // then the earlier candidate (the better source) keeps its place.
            const int Score = (Kind == TMatchKind::Abbreviation ? 10 : 20) + Form.Rank;
            // A name or alias scores 21 to 23, an abbreviation 11 to 13, so even a name inside
            // parentheses (21) beats an abbreviation that is the whole text (13). The strict
            // comparison keeps the earlier candidate on a tie.
            if (Score > BestScore) {
                BestScore = Score;
                Best = {RemId, Kind, Candidate.Source, Form.Text.trimmed()};
            }
        }
    }
    return Best;
}

int32_t TRemedyMatcher::Match(const QString& ATitle, const QString& AFileName) const
{
    // The title stands first and so wins ties, but a file name that hits a name (23) beats a title
    // that hits only an abbreviation (13). Only the last extension is dropped: "a.b.html" gives
    // "a.b".
    return Match({{ATitle, TCandidateSource::Title},
                  {QFileInfo(AFileName).completeBaseName(), TCandidateSource::FileName}})
        .RemId;
}

int32_t TRemedyMatcher::FindByName(const QString& ANameOrAlias) const
{
    // Compares the whole text only: no shorter forms are tried and abbreviations are not
    // consulted.
    return FByName.value(RemedyMatchKey(ANameOrAlias), -1);
}

bool TRemedyMatcher::Names(const QString& AText) const
{
    // Empty keys are not stored in these tables, so a blank text gives false.
    const QString Key = RemedyMatchKey(AText);
    return FByName.contains(Key) || FByAbbreviation.contains(Key) || FReserved.contains(Key);
}

const TRemedyEntry* TRemedyMatcher::Remedy(int32_t ARemId) const
{
    auto It = FRemedies.constFind(ARemId);
    // The pointer leads into FRemedies; do not keep it across a call that adds a remedy.
    return It == FRemedies.constEnd() ? nullptr : &It.value();
}

// The result is not entered in the tables. Until the caller adds the remedy or reserves the text,
// a second call can return the same short form.
QString TRemedyMatcher::FreeAbbreviation(const QString& AName)
{
    QString Word;
    // Takes the first run of word characters; other characters before it are skipped, the first
    // one after it ends the word.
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
    // "Calendula" tries "Cale.", "Calen.", "Calend.", "Calendu." and "Calendul.". A word of up to
    // four letters gets a single try with its full length.
    for (qsizetype Length = std::min<qsizetype>(4, Word.size()); Length <= std::min<qsizetype>(Word.size(), 8); ++Length) {
        const QString Candidate = Word.left(Length) + QLatin1Char('.');
        if (!Names(Candidate))
            return Candidate;
    }
    const QString Stem = Word.left(4);
    // A reference into the hash, so the counter keeps its value between calls; Names() does not
    // touch FNextNumber and cannot invalidate it.
    int& Number = FNextNumber[Stem];
    for (Number = std::max(Number, 2);; ++Number) {
        const QString Candidate = Stem + QString::number(Number) + QLatin1Char('.');
        if (!Names(Candidate)) {
            // Moves past the number just given, so the next call for this stem starts behind it
            // and does not test the used ones again.
            ++Number;
            return Candidate;
        }
    }
}

QList<TRemedyEntry> ReadRemedies(TSQLiteDatabase& ABase)
{
    QList<TRemedyEntry> Remedies;
    try {
        // Inside the try block, so a failure to read the aliases also reaches the caller as an
        // EFileError naming the database file.
        QHash<int32_t, QStringList> Aliases = ReadRemedyAliases(ABase);
        TSQLiteQuery Query(ABase, QStringLiteral("SELECT RemId, RemName, RemAbb, Poly FROM Remedies ORDER BY RemId"));
        while (Query.Next()) {
            const auto RemId = static_cast<int32_t>(Query.AsInt(0));
            // take() moves the aliases out of the hash; a remedy without any gets an empty list.
            // Only the text "1" marks a polychrest.
            Remedies.append({RemId, Query.AsText(1), Query.AsText(2), Aliases.take(RemId), Query.AsText(3) == QLatin1String("1")});
        }
    } catch (const EDatabaseError& E) {
        throw EFileError(QCoreApplication::translate("TRemedyMatch", "The remedies of \"%1\" cannot be read: %2")
                             .arg(ABase.FileName(), E.Message()));
    }
    return Remedies;
}
