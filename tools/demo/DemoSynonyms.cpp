// mmsynonyms.cfg of the demo installation: synonyms and related terms for the symptom
// vocabulary of the demo texts (English, German, French).
#include "DemoParts.h"
#include "core/Errors.h"

#include <QSaveFile>

namespace {

// Elements are raw UTF-8 without line ends; CreateSynonyms adds the "\n". Keep one line of the
// file per element, because the number of elements is what goes into the report as the line count.
// Blank elements and comment elements are written and counted like the others.
const char* const DemoSynonymLines[] = {
    "// Synonyms of the demo installation.",
    "/* Each line: fragments separated by \";\". Levels in brackets before the first word:",
    "//   [1] true synonyms  [2] part of / kind of  [3] pathology  [4] related terms",
    "//   [5] broadly related terms  [6] specific to general; no bracket: all six levels.",
    "// \"|\" in the first fragment makes every fragment a trigger; \"|\" at the start of a fragment",
    "// makes that fragment a trigger, \"~\" follows the triggers of the fragment's own text, and a",
    "// word ending in \"~\" is looked up as a term of its own (a level bracket may precede the \"~\").",
    "// Letter case of a trigger: Capital = word start, CAPITALS = whole word, lower = anywhere.",
    "",
    "// Mind",
    "|Fear; [1] Dread; [1] Fright; [4] Anxiety; [1] Angst; [1] peur",
    "|Anxiety; [1] Anguish; [1] Angst; [1] anxiété; [4] ~Fear; [5] Restlessness",
    "|Restlessness; [1] Unruhe; [1] agitation; [4] Fidgety; [6] ~Anxiety",
    "Anguish; [1] Agony; [2] Distress",
    "|Fear of Death; [1] Todesfurcht; [1] peur de la mort; [4] Dread~ of dying",
    "|Sadness; [1] Traurigkeit; [1] tristesse; [2] Melancholy; [4] ~weeping",
    "weeping; [1] Weinerlichkeit; [1] envie de pleurer; [4] Tearfulness",
    "IRRITABILITY; [1] Reizbarkeit; [1] irritabilité; [4] Impatience; [5] |Anger",
    "|Confusion; [1] Verwirrung; [4] Forgetfulness; [5] Dullness",
    "",
    "// Head",
    "|Headache; [1] cephalalgia; [1] Kopfschmerz; [1] céphalée; [3] ~Migraine; [6] Head pain",
    "|Migraine; [1] Hemicrania; [3] Sick headache",
    "|Vertigo; [1] Dizziness; [1] Schwindel; [1] vertige; [4] Giddiness; [6] ~Confusion",
    "|Pain; [1] Schmerz; [1] douleur; [2] achE",
    "",
    "// Mouth, throat and stomach",
    "|Mouth; [2] Tongue; [2] Lips",
    "|Thirst; [1] Durst; [1] soif; [4] Dryness of the mouth[2]~; [5] ~Fever",
    "|SORE Throat; [1] Halsschmerzen; [1] mal de gorge; [3] Pharyngitis",
    "Nausea; [1] Übelkeit; [1] nausées; ~|Vomiting; [4] Retching",
    "|Vomiting; [1] Erbrechen; [1] Emesis; [3] vomiting of bile",
    "|diarrh?ea; [1] Durchfall; [1] diarrhée; [4] Loose stools",
    "",
    "// Fever",
    "|Fever; [1] Pyrexia; [1] Fieber; [1] fièvre; [3] Heat; [4] ~Chill; [4] Sweat",
    "|Chill; [1] Frost; [1] Shivering; [1] frisson; [4] Coldness",
    "|COLDNESS; [1] Kälte; [4] icy cold",
    "|Sweat; [1] Perspiration; [1] Schweiß; [1] sueur",
};

}  // namespace

// Builds the whole text in memory, then writes it through QSaveFile, which works on a temporary
// file and replaces the target only in commit(). When a step fails the exception leaves the
// function, the temporary file is discarded and an mmsynonyms.cfg from an earlier run stays as it
// was.
void CreateSynonyms(TDemoContext& AContext)
{
    QString Text;
    // The file is opened without the Text flag, so "\n" stays a single byte on Windows too.
    for (const char* Line : DemoSynonymLines)
        Text += QString::fromUtf8(Line) + QLatin1Char('\n');
    const QString Path = AContext.FilePath(QStringLiteral("mmsynonyms.cfg"));
    // The checks that follow run left to right and stop at the first failure, so the mark precedes
    // the text and commit() is reached only after both writes. commit() also reports write errors
    // that surface late.
    QSaveFile File(Path);
    // A byte-order mark makes the file read as UTF-8 whatever the reader's locale.
    if (!File.open(QIODevice::WriteOnly) || File.write("\xEF\xBB\xBF") != 3 || File.write(Text.toUtf8()) < 0 ||
        !File.commit())
        throw EFileError(QStringLiteral("Cannot write \"%1\": %2").arg(Path, File.errorString()));
    // Reached only after a successful commit, so a failed file leaves no line in Report.
    AContext.Report << QStringLiteral("mmsynonyms.cfg: %1 lines").arg(std::size(DemoSynonymLines));
}
