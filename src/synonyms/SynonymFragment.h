#pragma once
// One ";"-separated fragment of a synonym line, parsed: its bullet text and levels, whether it
// is a trigger and with which trigger text, and its follow definitions.
#include "synonyms/SynonymText.h"

#include <QString>
#include <QStringList>
#include <cstdint>

struct TSynonymFragment {
    bool Rejected = false;      // a word mixes word characters with "/", "<", ">" or "\", or is a bare "-..."
    QString Text;               // words joined by single spaces, markers and level bracket removed
    uint8_t Levels = 63;
    bool IsTrigger = false;
    bool IsFollow = false;      // the "~" marker
    QStringList PartFollows;    // lower-case follow texts with level suffix, in word order
    TTriggerText Trigger;       // built for triggers and follows; Text after IsMaskedPattern
    bool Masked = false;

    bool HasFollowList() const { return IsFollow || !PartFollows.isEmpty(); }
    // The follow list as the loader keeps it: an empty first entry for the "~" marker.
    QStringList FollowList() const;
};

// AFragment: the trimmed fragment. ALineTriggers: the fragment is a trigger candidate by its
// position (the first fragment, or any fragment of a line whose first fragment holds "|").
// Raises EMMError for an unclosed level bracket.
TSynonymFragment ParseSynonymFragment(const QString& AFragment, bool ALineTriggers);
