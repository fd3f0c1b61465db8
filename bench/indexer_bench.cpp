// bench_indexer INSTALLATION TEXTS: indexes every package of an installation as the program
// does and prints its throughput as key=value lines. Before that (untimed) it writes the
// plain text of every fragment to TEXTS, one fragment a line, for the FTS5 side.
#include "app/LexoraEngine.h"
#include "core/Errors.h"
#include "core/SQLiteDatabase.h"
#include "text/TextNormalisation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

// No one to ask or show anything: questions are declined (every package is indexed below),
// messages end the benchmark.
class TBenchUI : public TUnattendedUserInterface {
public:
    void ShowError(const QString& AMessage) override { throw EMMError(AMessage); }
    void ShowInfo(const QString& AMessage) override { throw EMMError(AMessage); }
};

// The readable text of a fragment's body: tags and comments become one blank, character
// references are decoded, sentence-end marks dropped, line breaks and tabs become blanks.
QString PlainText(const QString& AHtml, const TSimpleSortStringList& AEntities)
{
    // The search is for the exact lower-case tag without attributes. A fragment that lacks it
    // yields an empty string, for which DumpTexts still writes an empty line.
    const qsizetype BodyTag = AHtml.indexOf(QStringLiteral("<body>"));
    if (BodyTag < 0)
        return QString();
    qsizetype End = AHtml.indexOf(QStringLiteral("</body>"), BodyTag);
    if (End < 0)
        End = AHtml.size();
    QString Text;
    // Each pass of the loop consumes at least one character and appends at most one, so this
    // capacity is enough and the string need not grow.
    Text.reserve(End - BodyTag);
    for (qsizetype I = BodyTag + 6; I < End; ++I) {
        const QChar C = AHtml[I];
        if (C == u'<') {
            // A comment may contain ">" in its text, so it has to be told from a tag and closed at
            // "-->".
            const bool Comment = QStringView(AHtml).sliced(I).startsWith(QStringLiteral("<!--"));
            const qsizetype Close = Comment ? AHtml.indexOf(QStringLiteral("-->"), I) : AHtml.indexOf(QLatin1Char('>'), I);
            // Markup that is never closed ends the text here; what was gathered before it is kept.
            if (Close < 0)
                break;
            I = Close + (Comment ? 2 : 0);
            Text += QLatin1Char(' ');
        } else if (C == u'&') {
            TCharacterReference Reference;
            if (DecodeCharacterReference(AHtml, static_cast<int>(I), AEntities, Reference)) {
                Text += QChar(Reference.Char);
                // Skips the whole reference. When decoding fails, only the "&" is copied and the
                // characters after it go through the loop as plain text.
                I = Reference.SemicolonIndex;
            } else {
                Text += C;
            }
        } else if (C == u'\n' || C == u'\r' || C == u'\t') {
            // A raw line break must not reach the output, since the reader of the dump takes each
            // line as one document.
            Text += QLatin1Char(' ');
        } else if (C != QChar(0x2021)) {
            Text += C;
        }
    }
    return Text;
}

// HtmlBytes counts the stored fragment in full, including what lies outside the body; PlainBytes
// leaves out the line end written after each fragment.
struct TDumpTotals {
    qint64 Fragments = 0;
    qint64 HtmlBytes = 0;
    qint64 PlainBytes = 0;
};

TDumpTotals DumpTexts(TLexoraEngine& AEngine, const QString& AFileName)
{
    QFile File(AFileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw EFileError(QStringLiteral("Cannot write \"%1\": %2").arg(AFileName, File.errorString()));
    TPackageCatalog& Catalog = AEngine.Packages();
    // Package 1 comes first, then the additional ones. main builds its list in the same way, so
    // the dump and the timed indexing cover the same packages; change both together.
    QList<int> Packages{1};
    for (int I = 0; I < Catalog.GlobalAdditionalMMIds.Count(); ++I)
        Packages << Catalog.GlobalAdditionalMMIds[I];
    TDumpTotals Totals;
    for (int MMId : Packages) {
        TSQLiteQuery Query(Catalog.Database(),
                           QStringLiteral("SELECT FragText FROM ") + TPackageCatalog::TableName(MMId, QStringLiteral("LibText")));
        while (Query.Next()) {
            const QByteArray Html = Query.AsBlob(0);
            const QByteArray Plain = PlainText(QString::fromUtf8(Html), AEngine.TextLists().GlobalHTMLEntityList).toUtf8();
            if (File.write(Plain) != Plain.size() || !File.putChar('\n'))
                throw EFileError(QStringLiteral("Cannot write \"%1\": %2").arg(AFileName, File.errorString()));
            ++Totals.Fragments;
            Totals.HtmlBytes += Html.size();
            Totals.PlainBytes += Plain.size();
        }
    }
    // QFile buffers its output, so a failure such as a full disk may show only now. Without this
    // check the destructor would close the file and the error would go unnoticed.
    if (!File.flush())
        throw EFileError(QStringLiteral("Cannot write \"%1\": %2").arg(AFileName, File.errorString()));
    return Totals;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench_indexer INSTALLATION TEXTS\n");
        return 2;
    }
    try {
        TBenchUI UI;
        TLexoraEngine Engine(QString::fromLocal8Bit(argv[1]), UI);
        // DumpTexts queries the catalogue's database and reads its list of additional packages, so
        // the connection has to come first.
        Engine.Packages().ReconnectDatabases();
        const TDumpTotals Dump = DumpTexts(Engine, QString::fromLocal8Bit(argv[2]));

        QList<int> Packages{1};
        for (int I = 0; I < Engine.Packages().GlobalAdditionalMMIds.Count(); ++I)
            Packages << Engine.Packages().GlobalAdditionalMMIds[I];
        qint64 Words = 0, Bytes = 0, Rows = 0;
        QElapsedTimer Timer;
        // Started after the dump and the package list are done, and read before anything is
        // printed, so only the indexing loop is timed.
        Timer.start();
        for (int MMId : Packages) {
            // A package that does not complete ends the benchmark, so no throughput is printed for
            // a partial run.
            if (!Engine.Indexer().IndexMMPackage(MMId))
                throw EMMError(QStringLiteral("Indexing of package %1 did not complete.").arg(MMId));
            // The totals are taken right after each package and added up, before the next call to
            // IndexMMPackage.
            const TIndexRunTotals& Run = Engine.Indexer().LastRun();
            Words += Run.GlobalTempWordCount;
            Bytes += Run.TextBytes;
            Rows += Run.RowsRead;
        }
        const double Seconds = static_cast<double>(Timer.nsecsElapsed()) / 1e9;
        // html_bytes and plain_bytes come from the dump, indexed_bytes and words from the
        // indexer's own totals. unique_words is the size of the word list after the loop, not a
        // sum over packages.
        std::printf("packages=%lld\nfragments=%lld\nhtml_bytes=%lld\nplain_bytes=%lld\nindexed_bytes=%lld\n"
                    "indexed_rows=%lld\nwords=%lld\nunique_words=%d\nseconds=%.3f\n",
                    static_cast<long long>(Packages.size()), static_cast<long long>(Dump.Fragments),
                    static_cast<long long>(Dump.HtmlBytes), static_cast<long long>(Dump.PlainBytes),
                    static_cast<long long>(Bytes), static_cast<long long>(Rows), static_cast<long long>(Words),
                    Engine.WordIndex().GlobalWordListDC.Count(), Seconds);
    } catch (const EMMError& E) {
        std::fprintf(stderr, "error: %s\n", E.what());
        return 1;
    }
    return 0;
}
