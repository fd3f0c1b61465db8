// bench_remedy_match TITLES: plans a build of TITLES texts against the shipped remedy catalogue
// with new remedies allowed (what `packages build --add-remedies` does before it writes), and
// the same for a tenth of them, so the cost per title shows whether it stays linear. The titles
// come in the forms real books use: the remedy's name, with a site's name after " - ", with a
// parenthesised common name, as a file name with "-", and names no remedy has (new remedies).
// Prints key=value lines.
#include "packages/PackageTextPlan.h"
#include "packages/RemedyCatalogue.h"
#include "text/readers/SourceText.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

namespace {

struct TRun {
    double Ms = 0;
    int RemedyTexts = 0;
    int Chapters = 0;
    qsizetype Added = 0;
};

QList<TSourceText> Documents(int ACount)
{
    const QList<TRemedyEntry>& Catalogue = ShippedRemedyCatalogue();
    QList<TSourceText> Documents;
    Documents.reserve(ACount);
    for (int I = 0; I < ACount; ++I) {
        const TRemedyEntry& Remedy = Catalogue[I % Catalogue.size()];
        QString Title;
        QString File = QStringLiteral("book/%1.html").arg(I);
        switch (I % 5) {
        case 0:
            Title = Remedy.Name;
            break;
        case 1:
            Title = Remedy.Name + QStringLiteral(" - Materia Medica Online");
            break;
        case 2:
            Title = Remedy.Name + QStringLiteral(" (") + Remedy.Aliases.value(0, Remedy.Abbreviation) + QLatin1Char(')');
            break;
        case 3:
            Title = QStringLiteral("Notes");
            File = QStringLiteral("book/") + Remedy.Name.toLower().replace(QLatin1Char(' '), QLatin1Char('-')) +
                   QStringLiteral(".html");
            break;
        default:
            Title = QStringLiteral("Herba ignota %1").arg(I);
            break;
        }
        TSourceText Text;
        Text.Title = Title;
        Text.Html = QStringLiteral("<html><head><title>%1</title></head><body><h1>%1</h1><p>Some text.</p></body></html>")
                        .arg(Title.toHtmlEscaped());
        Text.Place = File;
        Text.MatchName = File;
        Documents.append(Text);
    }
    return Documents;
}

TRun Plan(const QList<TSourceText>& ADocuments)
{
    TRemedyMatcher Matcher(ShippedRemedyCatalogue());
    QElapsedTimer Timer;
    Timer.start();
    TPackageTextPlanner Planner(Matcher, true);
    for (const TSourceText& Document : ADocuments)
        Planner.Add(Document.Place, Document);
    const QList<TPlannedText> Texts = Planner.Finish();
    TRun Run;
    Run.Ms = static_cast<double>(Timer.nsecsElapsed()) / 1e6;
    for (const TPlannedText& Text : Texts)
        ++(Text.RemId >= 0 ? Run.RemedyTexts : Run.Chapters);
    Run.Added = Planner.AddedRemedies().size();
    return Run;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    const int Count = argc > 1 ? std::atoi(argv[1]) : 50000;
    if (Count < 10) {
        std::fprintf(stderr, "usage: bench_remedy_match TITLES (at least 10)\n");
        return 2;
    }
    const QList<TSourceText> Large = Documents(Count);
    const QList<TSourceText> Small = Large.mid(0, Count / 10);
    Plan(Small);  // warms the catalogue and the allocator
    const TRun Tenth = Plan(Small);
    const TRun Whole = Plan(Large);
    std::printf("titles=%d\nmatch_ms=%.1f\ntenth_ms=%.1f\nper_title_us=%.2f\ntenth_per_title_us=%.2f\n"
                "remedy_texts=%d\nchapters=%d\nadded_remedies=%lld\n",
                Count, Whole.Ms, Tenth.Ms, 1000.0 * Whole.Ms / Count, 1000.0 * Tenth.Ms / Small.size(), Whole.RemedyTexts,
                Whole.Chapters, static_cast<long long>(Whole.Added));
    return 0;
}
