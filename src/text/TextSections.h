#pragma once
// The body-system sections of a remedy text (Mind, Head, ... Modalities), found by their
// headings in English, German or French: an <h1>..<h6> heading, a paragraph or line that
// holds only the name in capitals ("MIND", "STOMACH."), or a run-in heading at the start of
// a paragraph ("Mind.--", "<b>Head.</b> ...", "Stomach: ..."). A section is known by its
// key, the English name, so that texts in different languages line up.
#include <QList>
#include <QString>

struct TTextSection {
    QString Key;      // English name ("Mind", ... "Modalities"); "" for the text before the first heading
    QString Heading;  // the heading as the text writes it
    qsizetype Start = 0;  // HTML offsets of the section in the searched text: from its heading
    qsizetype End = 0;    // up to the next section's heading
};

// The key of a section name in any of the three languages, letter case and a trailing
// "." ":" or ".--" ignored; empty when it names no section.
QString SectionKeyOfName(const QString& AName);

// The sections of AHtml in text order. Text before the first heading (when it holds more than
// markup and blanks) is a section with the key ""; a text without any section heading is one
// section with the key "" covering its body. A key that comes again starts no new section
// (the second "Mind" of a text is part of whatever section stands before it).
QList<TTextSection> FindTextSections(const QString& AHtml);

// The place of a section key in the schema (Mind first, Modalities last); "" before all,
// an unknown key after all.
int SectionOrder(const QString& AKey);

// True when ASections has at least one section with a key.
bool HasSectionHeadings(const QList<TTextSection>& ASections);

// The visible words of an HTML piece (tags removed, character references counted as letters).
int CountHtmlWords(const QString& AHtml);
