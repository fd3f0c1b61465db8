#pragma once
// Which remedy a text of the user's own describes. One matcher serves the package builder,
// the window's new-package dialog and the adding of a package: it knows the remedies of a
// base.db3 by name, abbreviation and alias, and compares texts with them after one table of
// normalisation rules (letter case, diacritics, blanks, "-", "_", ".", a parenthesised part,
// a site's name after " - " or " | "). "aconitum-napellus.html", "Aconitum Napellus
// (Aconite)", "Aconitum napellus - Materia Medica", "Aconite", "Eisenhut" and "Acon." all
// name "Aconitum napellus".
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstdint>

class TSQLiteDatabase;

struct TRemedyEntry {
    int32_t RemId = 0;
    QString Name;
    QString Abbreviation;
    QStringList Aliases;
    bool Polychrest = false;
};

// Where a candidate text comes from, best first: a tie between two candidates goes to the
// earlier source.
enum class TCandidateSource { Heading, Title, FirstLine, FileName };

struct TRemedyCandidate {
    QString Text;
    TCandidateSource Source = TCandidateSource::Title;
};

enum class TMatchKind { None, Abbreviation, Alias, Name };

struct TRemedyMatch {
    int32_t RemId = -1;
    TMatchKind Kind = TMatchKind::None;
    TCandidateSource Source = TCandidateSource::Title;
    QString Form;  // the form of the candidate that matched
    // "heading: name", "file name: abbreviation", ...; empty without a match.
    QString Rule() const;
};

// The key two names are compared by: the normalisation rules applied in order.
QString RemedyMatchKey(const QString& AText);
// The forms of one candidate text, best first: the whole text, then without a site's name
// after " - " or " | " and without a parenthesised part, then what stands in the parentheses
// and before a site's name. Each with its rank (3 best).
struct TCandidateForm {
    QString Text;
    int Rank = 0;
};
QList<TCandidateForm> RemedyMatchForms(const QString& AText);

class TRemedyMatcher {
public:
    TRemedyMatcher() = default;
    explicit TRemedyMatcher(const QList<TRemedyEntry>& ARemedies);

    // The best match among the candidates: an exact name or alias over an abbreviation, a
    // whole text over a part of it, then the earlier source.
    TRemedyMatch Match(const QList<TRemedyCandidate>& ACandidates) const;
    // The remedy a title or a file name (its extension dropped) names, else -1.
    int32_t Match(const QString& ATitle, const QString& AFileName) const;
    // The remedy whose name or alias is ANameOrAlias (its key), else -1.
    int32_t FindByName(const QString& ANameOrAlias) const;
    // Whether any remedy is named, abbreviated or aliased by AText.
    bool Names(const QString& AText) const;
    const TRemedyEntry* Remedy(int32_t ARemId) const;
    int32_t HighestRemId() const { return FHighest; }
    qsizetype Count() const { return FRemedies.size(); }

    // Makes a remedy known. The first remedy of a key keeps it.
    void Add(const TRemedyEntry& ARemedy);
    // Makes a remedy known by its name and aliases only: remedies added during a build are
    // not matched by abbreviation, so a later file cannot take one by a generated one.
    void AddWithoutAbbreviation(const TRemedyEntry& ARemedy);
    // Keeps AText from being given to a new remedy as its abbreviation (a text of the build
    // that is to be matched later may be named by it).
    void Reserve(const QString& AText);
    // An abbreviation for a new remedy that names no known remedy and is not reserved: the first word's first
    // four letters and a period ("Calendula officinalis" -> "Cale."), made longer, then
    // numbered ("Cale2."), until it is free. Constant time per call (a counter per stem).
    QString FreeAbbreviation(const QString& AName);

private:
    void AddKeys(const TRemedyEntry& ARemedy, bool AWithAbbreviation, bool AWithAliases);
    void AddAliases(const TRemedyEntry& ARemedy);
    QHash<QString, int32_t> FByName;  // names and aliases
    QHash<QString, int32_t> FByAbbreviation;
    QHash<int32_t, TRemedyEntry> FRemedies;
    QSet<QString> FReserved;          // abbreviations of remedies known without them
    QHash<QString, int> FNextNumber;  // stem -> next number FreeAbbreviation tries
    int32_t FHighest = 0;
};

// The remedies of an open base.db3 with their aliases (the alias table is optional: a
// publisher's base.db3 has none). Raises EFileError naming base.db3 when a table cannot be
// read.
QList<TRemedyEntry> ReadRemedies(TSQLiteDatabase& ABase);
