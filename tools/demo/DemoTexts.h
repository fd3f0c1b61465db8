#pragma once
// Synthetic materia medica for the demo installation: remedies with Latin names and
// abbreviations, and fragment texts (remedy texts in the classic body-system schema and
// non-remedy chapters) as UTF-8 HTML documents in English, German or French.
#include <QByteArray>
#include <QList>
#include <QRandomGenerator>
#include <QString>
#include <cstdint>

enum class TDemoLanguage { English, German, French };

struct TDemoRemedy {
    int32_t RemId = 0;
    QString Name;
    QString Abb;    // ends with "."
    QString Poly;   // "1" for a polychrest; other values ("0", "") are not
};

// At least ACount remedies (fewer only if the name stock runs out), in random RemId order
// with a few gaps in the ids.
QList<TDemoRemedy> MakeDemoRemedies(QRandomGenerator& ARandom, int ACount);

// Lengths of the generated remedy texts.
struct TDemoTextLength {
    int MinSections = 3;   // body-system sections between Mind and Modalities
    int MaxSections = 8;
    int MinSentences = 1;  // sentences per section
    int MaxSentences = 4;
};

// The look of one book: every text of a book shares language and heading style.
struct TDemoBookStyle {
    TDemoLanguage Language = TDemoLanguage::English;
    bool RunInHeadings = false;  // "<p><b>Mind.</b> ..." instead of "<h2>Mind</h2>"
    bool StyleSheet = false;     // a <style> element in the head
};

class TDemoVocabulary;

class TDemoTextWriter {
public:
    TDemoTextWriter(QRandomGenerator& ARandom, const QList<TDemoRemedy>& ARemedies, TDemoTextLength ALength);

    // From now on every sentence of a remedy text ends with a clause of AMinWords to
    // AMaxWords words drawn from AVocabulary (the large collection's open vocabulary).
    void UseVocabulary(const TDemoVocabulary* AVocabulary, int AMinWords, int AMaxWords);

    QByteArray RemedyText(const TDemoBookStyle& AStyle, const TDemoRemedy& ARemedy);
    QByteArray ChapterText(const TDemoBookStyle& AStyle, const QString& ATitle, const QString& ABookTitle);
    // Titles of the non-remedy chapters a book of that language may have, in book order.
    static QList<QString> ChapterTitles(TDemoLanguage ALanguage);

private:
    void Expand(QByteArray& AOut, const char* ATemplate, bool ACapitalise);
    void Sentence(QByteArray& AOut, const char* ATemplate);
    const char* SymptomOf(int ASection);
    const TDemoRemedy& AnyRemedy();
    int Bounded(int ALow, int AHighInclusive) { return ALow + static_cast<int>(FRandom.bounded(AHighInclusive - ALow + 1)); }

    QRandomGenerator& FRandom;
    const QList<TDemoRemedy>& FRemedies;
    TDemoTextLength FLength;
    int FLanguage = 0;            // index of the vocabulary in use
    int FSection = 0;             // section of the sentence being written
    quint32 FSymptom = 0;         // index of the symptom written last
    quint32 FOrgan = 0;           // index of the organ written last
    const TDemoRemedy* FRemedy = nullptr;
    const TDemoVocabulary* FVocabulary = nullptr;
    int FClauseMin = 0;
    int FClauseMax = 0;
};

// Number of words in the body of an HTML document: runs of letters outside tags, with
// character references read as one non-letter.
qint64 CountDemoWords(const QByteArray& AHtml);

// Text for an HTML element: "&", "<" and ">" as character references.
QByteArray DemoHtmlEscape(const QString& AText);
