#pragma once
// A remedy's texts in every enabled library, in library order, each with its book's title,
// author and year and the sections its headings mark: what the comparison of one remedy
// across books shows and `lexora-cli compare` prints.
#include "text/TextSections.h"

#include <QList>
#include <QPair>
#include <QString>

class TPackageCatalog;

struct TRemedyBookText {
    int MMId = 0;
    int LibId = 0;
    QString Author;
    QString Title;
    int Year = 0;
    bool Present = false;          // the library holds a text of the remedy
    QString Html;                  // the text prepared for display (empty when absent)
    QList<TTextSection> Sections;  // offsets into Html; empty when absent

    // "<author>: <title> (<year>)", the parts that are set.
    QString Caption() const;
    // The HTML of section AIndex.
    QString SectionHtml(qsizetype AIndex) const;
};

struct TRemedyComparison {
    int RemId = 0;
    QString Name;
    QString Abbrev;
    QList<TRemedyBookText> Books;

    // True when some book holds the remedy.
    bool AnyPresent() const;
    // True when some present text has section headings.
    bool AnySections() const;
};

// The texts of remedy ARemId in the enabled libraries of the connected packages, in library
// order, or (AOnly not empty) in the libraries AOnly names (MMId, LibId), also disabled ones,
// in library order. Raises EMMError for a remedy id the base data does not list and for a
// library of AOnly that no package has.
TRemedyComparison ReadRemedyComparison(TPackageCatalog& ACatalog, int ARemId,
                                       const QList<QPair<int, int>>& AOnly = {});
