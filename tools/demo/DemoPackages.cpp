// base.db3, the encrypted packages and abbrlist.txt of the demo installation.
#include "DemoParts.h"
#include "DemoTexts.h"
#include "DemoVocabulary.h"

#include "core/Errors.h"
#include "core/SQLiteDatabase.h"
#include "packages/PackageSchema.h"

#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <optional>

namespace {

// Builds base.db3, abbrlist.txt and the package files in two stages: planning fixes each book's
// language, captions, order and number of texts, and writing then turns one plan after another
// into a database. Both stages and the text writer draw from the one generator in the context, so
// the order of the draws is part of the result: an added or removed draw changes what is generated
// after it. Databases are written under a .part name and moved to their final name only when
// complete, and a package joins the context's Packages only after that move.
struct TDemoBook {
    int32_t LibId = 0;
    QString Author;
    QString Title;
    int32_t Year = 1900;
    int32_t Enabled = 1;
    int32_t Order = 0;  // LibOrder, over all packages
    TDemoBookStyle Style;
    int RemedyCount = 0;   // remedy texts
    int ChapterCount = 0;  // non-remedy chapters
};

// Filled completely by PlanPackages before the first package is written, because LibOrder and the
// fragment minimum need the books of all packages together. WritePackage only reads it.
struct TDemoPackagePlan {
    int32_t MMId = 0;
    QString Name;
    QString FileName;
    QList<TDemoBook> Books;
    QStringList ExcludeWords;
};

// Ranges include both ends. CreateBaseAndPackages works on a copy, since the scale multiplies
// BooksPerPackage and MinFragments; the remedies and the texts per book are not scaled.
struct TSizes {
    int Remedies;
    QList<int> BooksPerPackage;
    int MinRemedyTexts, MaxRemedyTexts;  // per book
    int MinFragments;                    // in all packages
    TDemoTextLength Length;
    int MinClauseWords, MaxClauseWords;  // open-vocabulary words ending each sentence; 0: none
};

// Three packages with 8 + 7 + 5 = 20 books. At the lower limit of 60 remedy texts each they hold
// only 1200 texts plus chapters, so the minimum of 2000 can require the growth step in
// PlanPackages.
const TSizes SmallSizes = {280, {8, 7, 5}, 60, 200, 2000, {3, 8, 1, 4}, 0, 0};
// Sentences of the large collection end with 4 to 10 words of the open vocabulary (a Zipf
// draw from over 80,000 words), so it has the word counts and posting-list lengths of real
// materia medica rather than only the symptom phrases.
const TSizes LargeSizes = {900, {50, 50, 50, 50}, 350, 650, 100000, {8, 14, 1, 4}, 4, 10};

const char* const EnglishAuthors[] = {
    "J. T. Hartwell", "Margaret Ashworth", "H. C. Lindqvist", "E. R. Calloway", "Thomas Brenton",
    "A. W. Fairbanks", "Samuel Whitcombe", "W. H. Donnelly", "R. M. Ellsworth", "Ida Mortimer",
    "George Ravensworth", "Fairbanks & Whitcombe",
};
const char* const GermanAuthors[] = {"Friedrich Brenner", "Hermann Kößler", "Luise Bäumer", "Karl Wöhler"};
const char* const FrenchAuthors[] = {"Étienne Moreau", "Hélène Deschênes", "Lucien Fèvre"};

const char* const EnglishTitles[] = {
    "Keynotes of the Materia Medica", "Lectures on Materia Medica", "A Clinical Materia Medica",
    "Leaders in Therapeutics", "Materia Medica: Characteristics & Modalities",
    "Guiding Symptoms of Our Materia Medica", "Notes on Fevers: Chill, Heat & Sweat",
    "Pocket Manual of Remedies", "Studies in Drug Pathogenesy", "Comparative Materia Medica",
    "Therapeutic Pointers: Acute Cases", "Symptomatology of the Polychrests",
};
const char* const GermanTitles[] = {"Arzneimittellehre: Charakteristik & Modalitäten", "Praktische Arzneimittellehre",
                                    "Leitsymptome der Arzneimittel"};
const char* const FrenchTitles[] = {"Matière médicale pratique", "Leçons de matière médicale : les polychrestes",
                                    "Précis de thérapeutique"};

// The volume number is taken modulo 12, so the list must keep at least twelve entries.
const char* const RomanNumerals[] = {"I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};

// The abbreviations of abbrlist.txt, each with its period.
const char* const Abbreviations[] = {"Dr.", "Mr.", "Mrs.", "Prof.", "approx.", "etc.", "comp.", "Vol.",
                                     "ibid.", "vgl.", "bzw.", "resp.", "amel.", "abbr."};

// Takes the list's length from the array type, so a list can grow without a change here:
// GermanAuthors has N = 4 and the index is 0 to 3. Each call uses one draw of the generator.
template <size_t N>
QString PickName(QRandomGenerator& ARandom, const char* const (&AList)[N])
{
    return QString::fromUtf8(AList[ARandom.bounded(static_cast<quint32>(N))]);
}

// Languages, authors, titles and sizes of all books; the small collection carries the
// special cases (blank and padded authors, disabled books, "&" and ":" in captions).
QList<TDemoPackagePlan> PlanPackages(QRandomGenerator& ARandom, const TSizes& ASizes, int ARemedyCount)
{
    // Indexed by package number, so BooksPerPackage may not have more entries than this list.
    static const char* const PackageNames[] = {"Classic Materia Medica", "European Texts & Lectures",
                                               "Clinical Notes", "Supplementary Library"};
    QList<TDemoPackagePlan> Plans;
    int TotalBooks = 0;
    for (int P = 0; P < ASizes.BooksPerPackage.size(); ++P) {
        TDemoPackagePlan Plan;
        Plan.MMId = P + 1;
        Plan.Name = QString::fromUtf8(PackageNames[P]);
        Plan.FileName = QStringLiteral("mmdata%1.db3").arg(P + 1);
        for (int B = 0; B < ASizes.BooksPerPackage[P]; ++B) {
            TDemoBook Book;
            // Library ids restart at 1 in each package; only Order is unique over all packages.
            Book.LibId = B + 1;
            Book.Year = 1830 + static_cast<int>(ARandom.bounded(100));
            // Package 2 holds the German and French books; elsewhere one book in ten.
            const quint32 Roll = ARandom.bounded(10);
            // Package 2 gets one German and one French book at fixed places and is otherwise
            // English. Its Roll is drawn but not used; elsewhere 0 means German, 1 French and 2 to
            // 9 English.
            if ((P == 1 && B == 0) || (P != 1 && Roll == 0))
                Book.Style.Language = TDemoLanguage::German;
            else if ((P == 1 && B == 1) || (P != 1 && Roll == 1))
                Book.Style.Language = TDemoLanguage::French;
            Book.Style.RunInHeadings = ARandom.bounded(3) == 0;
            Book.Style.StyleSheet = ARandom.bounded(2) == 0;
            switch (Book.Style.Language) {
            case TDemoLanguage::German:
                Book.Author = PickName(ARandom, GermanAuthors);
                Book.Title = PickName(ARandom, GermanTitles);
                break;
            case TDemoLanguage::French:
                Book.Author = PickName(ARandom, FrenchAuthors);
                Book.Title = PickName(ARandom, FrenchTitles);
                break;
            case TDemoLanguage::English:
                Book.Author = PickName(ARandom, EnglishAuthors);
                Book.Title = PickName(ARandom, EnglishTitles);
                break;
            }
            // Tells apart the many books that share a few titles. In a package of 50, book index
            // 13 gives 13 % 12 = 1 and so "Vol. II". The size is the scaled one: at scale 2 the
            // small packages have 16, 14 and 10 books, and only the first two get volumes.
            if (ASizes.BooksPerPackage[P] > 12)
                Book.Title += QStringLiteral(", Vol. ") + QString::fromUtf8(RomanNumerals[B % 12]);
            // The + 1 makes the upper limit reachable: for 60 to 200 the draw is from 141 values,
            // 0 to 140. The cap at the number of remedies must hold, because WritePackage picks
            // that many different remedies for the book.
            Book.RemedyCount = std::min(ARemedyCount, ASizes.MinRemedyTexts +
                                                          static_cast<int>(ARandom.bounded(ASizes.MaxRemedyTexts - ASizes.MinRemedyTexts + 1)));
            Book.ChapterCount = 1 + static_cast<int>(ARandom.bounded(4));
            Plan.Books.append(Book);
            ++TotalBooks;
        }
        Plans.append(Plan);
    }

    // Special cases, at fixed places so that every seed has them.
    TDemoBook& Blank = Plans[0].Books[2];
    // The draw may have made this book German or French, so the language is set back to match the
    // English title; the style's other draws stay.
    Blank.Author = QString();
    Blank.Title = QStringLiteral("Materia Medica of New Remedies: Anonymous Collection");
    Blank.Style.Language = TDemoLanguage::English;
    Plans[0].Books[3].Author = QStringLiteral("  ") + Plans[0].Books[3].Author + QLatin1Char(' ');
    Plans[0].Books[4].Enabled = 0;
    Plans[1].Books.last().Enabled = 0;

    // LibOrder: a random order over all books of all packages.
    QList<int> Orders;
    for (int I = 1; I <= TotalBooks; ++I)
        Orders << I;
    // Shuffles by swapping each place, from the last down, with a random place at or before it.
    // The numbers 1 to TotalBooks are only moved, so no two books share a LibOrder.
    for (qsizetype I = Orders.size() - 1; I > 0; --I)
        Orders.swapItemsAt(I, ARandom.bounded(static_cast<quint32>(I + 1)));
    // Runs on across the packages, so each book takes its own entry of the shuffled list.
    int Next = 0;
    for (TDemoPackagePlan& Plan : Plans)
        for (TDemoBook& Book : Plan.Books)
            Book.Order = Orders[Next++];

    // Enough fragments in all: the last books grow until the minimum is reached.
    int Fragments = 0;
    for (const TDemoPackagePlan& Plan : Plans)
        for (const TDemoBook& Book : Plan.Books)
            Fragments += Book.RemedyCount + Book.ChapterCount;
    for (int P = static_cast<int>(Plans.size()) - 1; P >= 0 && Fragments < ASizes.MinFragments; --P) {
        for (TDemoBook& Book : Plans[P].Books) {
            // Bounded by the remedies the book does not yet have and by the fragments still
            // lacking. With 280 remedies, a book of 150 texts and 1900 of 2000 fragments, it is
            // min(130, 100) = 100. Once the minimum is met it is 0, so the remaining books of the
            // package stay unchanged.
            const int Grow = std::min(ARemedyCount - Book.RemedyCount, ASizes.MinFragments - Fragments);
            Book.RemedyCount += Grow;
            Fragments += Grow;
        }
    }

    // Packages without a list here, the third and fourth, get no exclude words.
    Plans[0].ExcludeWords = {"the", "and", "of", "to", "an"};
    Plans[1].ExcludeWords = {"der", "die", "das", "und", "le", "la", "les", "et"};
    return Plans;
}

// Writes all remedies in one transaction. The locals are destroyed in reverse order, so the row
// writer and the transaction end before the database they use, and the database object is gone
// when the caller renames the file.
void WriteBase(const QString& APath, const QList<TDemoRemedy>& ARemedies)
{
    TSQLiteDatabase Db;
    Db.Open(APath, QByteArray(), true);
    CreateBaseTables(Db);
    TSQLiteTransaction Tx(Db);
    TRemedyRowWriter Writer(Db);
    for (const TDemoRemedy& R : ARemedies)
        Writer.AddRemedy(R.RemId, R.Name, R.Abb, R.Poly);
    Tx.Commit();
}

// What was really stored, counted while writing; the caller adds these up for the report.
struct TPackageCounts {
    qint64 Fragments = 0;
    qint64 Words = 0;
};

// Writes one package into APath with the key, in one transaction.
TPackageCounts WritePackage(TDemoContext& AContext, const TDemoPackagePlan& APlan, const QString& APath,
                            const QByteArray& AKey, const QList<TDemoRemedy>& ARemedies, TDemoTextWriter& AWriter)
{
    TPackageCounts Counts;
    TSQLiteDatabase Db;
    Db.Open(APath, AKey, true);
    // The file is written under a temporary name and renamed when complete, so a failed
    // run leaves no package behind; the journal is not needed for that.
    Db.Exec(QStringLiteral("PRAGMA synchronous=OFF; PRAGMA journal_mode=OFF; PRAGMA cache_size=-32768"));
    CreatePackageTables(Db);
    TSQLiteTransaction Tx(Db);
    TPackageRowWriter Writer(Db);
    Writer.AddInfo(APlan.Name);

    // Every fragment goes through here, so the counts match the stored rows. The order matters:
    // the text pass runs first so that the words of the final text are counted, and the byte order
    // mark, given to about one fragment in ten, is added after both and reaches neither.
    auto Store = [&](int32_t ALibId, int32_t AFragId, const QString& ATitle, QByteArray AHtml) {
        if (AContext.FragmentTextPass)
            AHtml = AContext.FragmentTextPass(QString::fromUtf8(AHtml)).toUtf8();
        Counts.Words += CountDemoWords(AHtml);
        if (AContext.Random.bounded(10) == 0)
            AHtml.prepend("\xEF\xBB\xBF");
        Writer.AddFragment(ALibId, AFragId, ATitle, AHtml);
        ++Counts.Fragments;
    };

    // Non-remedy fragment ids are unique within the package, from 100000 on.
    int32_t NextChapterId = 100000;
    for (const TDemoBook& Book : APlan.Books) {
        Writer.AddLibrary(Book.LibId, Book.Author, Book.Title, Book.Year, Book.Enabled, Book.Order);

        const QList<QString> Titles = TDemoTextWriter::ChapterTitles(Book.Style.Language);
        // The second condition keeps the index inside the titles of a language that has fewer than
        // the planned chapters.
        for (int C = 0; C < Book.ChapterCount && C < Titles.size(); ++C) {
            const int32_t FragId = NextChapterId++;
            Writer.AddFragmentOrder(Book.LibId, FragId, C + 1);
            Store(Book.LibId, FragId, Titles[C], AWriter.ChapterText(Book.Style, Titles[C], Book.Title));
        }

        // A random choice of remedies, stored in RemId order.
        QList<int> Picks;
        for (int I = 0; I < ARemedies.size(); ++I)
            Picks << I;
        // Shuffles only the first RemedyCount places: each is swapped with a random place from
        // itself to the end, so no remedy is picked twice. With 5 remedies and 2 picks, the first
        // draw covers places 0 to 4 and the second 1 to 4. The count may not exceed the number of
        // remedies.
        for (int I = 0; I < Book.RemedyCount; ++I)
            Picks.swapItemsAt(I, I + AContext.Random.bounded(static_cast<quint32>(Picks.size() - I)));
        Picks.resize(Book.RemedyCount);
        // The picks are indexes into ARemedies, which is in random RemId order, so sorting the
        // indexes themselves would not give RemId order.
        std::sort(Picks.begin(), Picks.end(), [&ARemedies](int A, int B) { return ARemedies[A].RemId < ARemedies[B].RemId; });
        for (int Index : Picks) {
            const TDemoRemedy& Remedy = ARemedies[Index];
            Store(Book.LibId, Remedy.RemId, QString(), AWriter.RemedyText(Book.Style, Remedy));
        }
    }
    for (const QString& Term : APlan.ExcludeWords)
        Writer.AddExcludeWord(Term);
    Tx.Commit();
    // The file has to be closed before the caller moves it to its final name.
    Db.Close();
    return Counts;
}

void WriteAbbreviations(const QString& APath)
{
    // QSaveFile writes to a temporary file and replaces the target only in commit, which also
    // fails if an earlier write failed; that is why the result of write is not tested.
    QSaveFile File(APath);
    if (!File.open(QIODevice::WriteOnly))
        throw EFileError(QStringLiteral("Cannot write \"%1\": %2").arg(APath, File.errorString()));
    QByteArray Text("\xEF\xBB\xBF");
    for (const char* Abb : Abbreviations)
        Text.append(Abb).append("\r\n");
    File.write(Text);
    if (!File.commit())
        throw EFileError(QStringLiteral("Cannot write \"%1\": %2").arg(APath, File.errorString()));
}

// Moves a finished file over its final name.
void Publish(const QString& ATemporary, const QString& AFinal)
{
    // QFile::rename does not overwrite an existing file, so the old one must go first.
    QFile::remove(AFinal);
    if (!QFile::rename(ATemporary, AFinal))
        throw EFileError(QStringLiteral("Cannot rename \"%1\" to \"%2\".").arg(ATemporary, AFinal));
}

}  // namespace

void CreateBaseAndPackages(TDemoContext& AContext)
{
    TSizes Sizes = AContext.Size == TDemoSize::Large ? LargeSizes : SmallSizes;
    // At scale 3 the small collection has 24, 21 and 15 books and a minimum of 6000 fragments.
    for (int& Books : Sizes.BooksPerPackage)
        Books *= AContext.Scale;
    Sizes.MinFragments *= AContext.Scale;
    const QList<TDemoRemedy> Remedies = MakeDemoRemedies(AContext.Random, Sizes.Remedies);

    const QString Base = AContext.FilePath(QStringLiteral("base.db3"));
    const QString Partial = QStringLiteral(".part");
    // Removes what an interrupted run may have left, so that writing starts without a file.
    QFile::remove(Base + Partial);
    try {
        WriteBase(Base + Partial, Remedies);
    } catch (const EMMError& E) {
        QFile::remove(Base + Partial);
        // Names the final file, not the temporary one, and keeps the cause in the text.
        throw EFileError(QStringLiteral("Cannot write \"%1\": %2").arg(Base, E.Message()));
    }
    Publish(Base + Partial, Base);
    int Polychrests = 0;
    for (const TDemoRemedy& R : Remedies)
        Polychrests += R.Poly == QLatin1String("1");
    AContext.Report << QStringLiteral("base.db3: %1 remedies (%2 polychrests)").arg(Remedies.size()).arg(Polychrests);

    // Before the packages: the text passes read it when they mark the sentence ends.
    WriteAbbreviations(AContext.FilePath(QStringLiteral("abbrlist.txt")));
    AContext.Report << QStringLiteral("abbrlist.txt: %1 abbreviations").arg(std::size(Abbreviations));

    // Passes the real number of remedies, which can differ from the number asked for.
    const QList<TDemoPackagePlan> Plans = PlanPackages(AContext.Random, Sizes, static_cast<int>(Remedies.size()));
    TDemoTextWriter Writer(AContext.Random, Remedies, Sizes.Length);
    // Built only when sentences get clauses. The text writer keeps a pointer into it, so it must
    // stay in place until the last package is written.
    std::optional<TDemoVocabulary> Vocabulary;
    if (Sizes.MaxClauseWords > 0) {
        // Takes the seed itself and not the shared generator, so building the word stock uses up
        // none of its draws.
        Vocabulary.emplace(AContext.Seed);
        Writer.UseVocabulary(&*Vocabulary, Sizes.MinClauseWords, Sizes.MaxClauseWords);
        AContext.Report << QStringLiteral("open vocabulary: %1 distinct words").arg(Vocabulary->DistinctWords());
    }
    qint64 Books = 0, Fragments = 0, Words = 0;
    for (const TDemoPackagePlan& Plan : Plans) {
        const QString Path = AContext.FilePath(Plan.FileName);
        QFile::remove(Path + Partial);
        // Recorded in the context at once, for CreateKeys to write later. Keys do not come from
        // the seed, so two runs with one seed have equal texts but different keys.
        const QByteArray Key = AContext.AddPackageKey(Plan.FileName);
        TPackageCounts Counts;
        try {
            Counts = WritePackage(AContext, Plan, Path + Partial, Key, Remedies, Writer);
        } catch (const EMMError& E) {
            QFile::remove(Path + Partial);
            throw EFileError(QStringLiteral("Cannot write \"%1\": %2").arg(Path, E.Message()));
        }
        Publish(Path + Partial, Path);
        AContext.Packages.append({Plan.MMId, Plan.Name, Plan.FileName, 0});
        AContext.Report << QStringLiteral("%1: \"%2\", %3 books, %4 fragments, %5 words")
                               .arg(Plan.FileName, Plan.Name)
                               .arg(Plan.Books.size())
                               .arg(Counts.Fragments)
                               .arg(Counts.Words);
        Books += Plan.Books.size();
        Fragments += Counts.Fragments;
        Words += Counts.Words;
    }
    AContext.Report << QStringLiteral("packages: %1, books: %2, fragments: %3, words: %4")
                           .arg(Plans.size())
                           .arg(Books)
                           .arg(Fragments)
                           .arg(Words);
}
