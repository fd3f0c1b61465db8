#pragma once
// The texts of one source document that may name its remedy, for the remedy matcher: the
// first heading, the <title>, the first line of the body and the file name (without its
// extension), each as a reader sees it (tags dropped, character references decoded).
#include "packages/RemedyMatching.h"

#include <QList>

struct TSourceText;

QList<TRemedyCandidate> RemedyCandidatesOf(const TSourceText& ADocument);
