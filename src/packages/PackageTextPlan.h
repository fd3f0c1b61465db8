#pragma once
// Where each text of a package being built goes: to the remedy its heading, title, first line
// or file name names (by the remedy matcher), to a remedy the person chose in the preview, to
// a new remedy (when asked to add remedies), or to the chapters. A second text of one remedy
// becomes a chapter, and the plan says which and why. Used by the builder and by its preview
// (`packages build --dry-run`, the new-package dialog), so both show the same.
//
// Two passes, each linear in the number of texts: first every text is matched against the
// remedies of base.db3 and every form its candidates take is kept; then new remedies are made
// for the texts that name none, with abbreviations that no remedy and no text of the build
// uses, so a later file can never be taken for a new remedy by its abbreviation.
#include "packages/RemedyMatching.h"

#include <QHash>
#include <QList>
#include <QString>

struct TSourceText;

// The preview's choice for one text: a remedy by name, or a chapter.
struct TTextChoice {
    bool Chapter = false;
    QString Remedy;  // a name, alias or abbreviation of base.db3 (when not a chapter)
};

struct TPlannedText {
    QString File;
    QString Title;
    int32_t RemId = -1;      // -1: a chapter
    QString Remedy;          // the remedy's name
    QString Abbreviation;
    QString Rule;            // "heading: name", "chosen", "new remedy"; for a chapter why it is one
    bool NewRemedy = false;  // a remedy added by this build
    QString Note;            // for a second text of one remedy: which and why
};

class TPackageTextPlanner {
public:
    // AMatcher: the remedies of base.db3; new remedies are made known to it (by name only).
    TPackageTextPlanner(TRemedyMatcher& AMatcher, bool AAddRemedies, QHash<QString, TTextChoice> AChoices = {});

    // First pass, in build order.
    void Add(const QString& AFile, const TSourceText& ADocument);
    // Second pass: the place of every text added, in the same order. Raises EMMError for a
    // chosen remedy that base.db3 does not know, and when no remedy id is left for a new one.
    QList<TPlannedText> Finish();
    const QList<TRemedyEntry>& AddedRemedies() const { return FAdded; }

    // Remedy ids stay below the chapters' ids.
    static constexpr int32_t FirstChapterId = 100001;

private:
    struct TSeen {
        QString File;
        QString Title;
        QString NewName;
        TRemedyMatch Match;
    };
    TRemedyMatcher& FMatcher;
    bool FAddRemedies;
    QHash<QString, TTextChoice> FChoices;  // file -> choice
    QList<TSeen> FSeen;
    QList<TRemedyEntry> FAdded;
};

// The name a new remedy gets from a text: its title without a site's name and a parenthesised
// part, else the file name without its extension.
QString NewRemedyName(const TSourceText& ADocument);
