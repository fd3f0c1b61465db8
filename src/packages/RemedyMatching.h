#pragma once
// Which remedy of base.db3 a text of the user's own describes: its title or its file name
// (without extension) equals a remedy's name or abbreviation, ignoring letter case,
// diacritics, runs of blanks and a trailing ".". "acon.md", "Aconitum napellus" and
// "ACONITUM NAPELLUS" all name the remedy "Aconitum napellus" (abbreviation "Acon.").
#include <QHash>
#include <QList>
#include <QString>
#include <cstdint>

class TSQLiteDatabase;

struct TRemedyEntry {
    int32_t RemId = 0;
    QString Name;
    QString Abbreviation;
};

// The form two names are compared in.
QString RemedyMatchKey(const QString& AName);

class TRemedyMatcher {
public:
    TRemedyMatcher() = default;
    explicit TRemedyMatcher(const QList<TRemedyEntry>& ARemedies);

    // The remedy the title or the file name names, else -1. A name wins over an
    // abbreviation when the two point at different remedies.
    int32_t Match(const QString& ATitle, const QString& AFileName) const;
    // The highest RemId known (0 without remedies).
    int32_t HighestRemId() const { return FHighest; }
    bool AbbreviationTaken(const QString& AAbbreviation) const;
    // Makes a new remedy known (for remedies added during a build).
    void Add(const TRemedyEntry& ARemedy);

private:
    int32_t Lookup(const QString& AText) const;
    QHash<QString, int32_t> FByName;
    QHash<QString, int32_t> FByAbbreviation;
    int32_t FHighest = 0;
};

// The remedies of the base database's Remedies table (an open connection to base.db3).
QList<TRemedyEntry> ReadRemedies(TSQLiteDatabase& ABase);

// An abbreviation for a new remedy named AName: its first word's first four letters and a
// period ("Calendula officinalis" -> "Cale."), made longer, then numbered, until AMatcher
// knows no remedy by it.
QString NewRemedyAbbreviation(const QString& AName, const TRemedyMatcher& AMatcher);
