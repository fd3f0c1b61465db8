// bench_export_texts DEMO OUTDIR WORDS: writes fragments of an installation's packages as HTML
// files (one file per fragment, markers and sentence-end marks taken out, as a user's own
// texts would be) until about WORDS words are written; prints files=, words= and bytes=.
#include "app/LexoraEngine.h"
#include "core/Errors.h"
#include "core/SQLiteDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <cstdio>

namespace {

// Errors go to stderr, so that stdout carries only the key=value lines of the result; information
// messages are dropped.
class TQuietUI : public TUnattendedUserInterface {
public:
    void ShowError(const QString& AMessage) override { std::fprintf(stderr, "error: %s\n", qPrintable(AMessage)); }
    void ShowInfo(const QString&) override {}
};

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: bench_export_texts DEMO OUTDIR WORDS\n");
        return 2;
    }
    const QString OutDir = QString::fromLocal8Bit(argv[2]);
    // Text that is not a number gives 0 here; the loop below then never runs and all three totals
    // print as 0.
    const qint64 Target = QByteArray(argv[3]).toLongLong();
    try {
        TQuietUI UI;
        TLexoraEngine Engine(QString::fromLocal8Bit(argv[1]), UI);
        Engine.OpenInstallation();
        QDir().mkpath(OutDir);
        // Matches comments of the form <!--^h12--> (the letter may be h, p or s) and the sign
        // U+2021. Ordinary comments and all other tags stay in the file.
        static const QRegularExpression Markers(QStringLiteral("<!--\\^[hps]\\d+-->|\u2021"));
        static const QRegularExpression Tags(QStringLiteral("<[^>]*>"));
        TSQLiteQuery Query(Engine.Packages().Database(), QStringLiteral("SELECT LibId, FragId, FragText FROM LibText"));
        qint64 Words = 0, Bytes = 0;
        int Files = 0;
        // The target is tested before a row is fetched, and a fragment is written whole, so the
        // total may pass WORDS by part of the last fragment.
        while (Words < Target && Query.Next()) {
            QString Html = QString::fromUtf8(Query.AsBlob(2));
            Html.remove(Markers);
            // The tags are replaced in a copy, because Html itself is still to be written with
            // them. A tag becomes a blank rather than nothing, so "one<br>two" counts as two
            // words.
            Words += QString(Html).replace(Tags, QStringLiteral(" ")).split(QLatin1Char(' '), Qt::SkipEmptyParts).size();
            const QByteArray Bytes8 = Html.toUtf8();
            // The first number is padded to three digits: LibId 7 and FragId 42 give 007-42.html.
            QFile File(QStringLiteral("%1/%2-%3.html").arg(OutDir).arg(Query.AsInt(0), 3, 10, QLatin1Char('0')).arg(Query.AsInt(1)));
            // A short write counts as a failure too. The exception ends the run with code 1 and
            // leaves the files already written in place.
            if (!File.open(QIODevice::WriteOnly) || File.write(Bytes8) != Bytes8.size())
                throw EFileError(QStringLiteral("Cannot write \"%1\".").arg(File.fileName()));
            Bytes += Bytes8.size();
            ++Files;
        }
        std::printf("files=%d\nwords=%lld\nbytes=%lld\n", Files, static_cast<long long>(Words), static_cast<long long>(Bytes));
    } catch (const EMMError& E) {
        std::fprintf(stderr, "error: %s\n", E.what());
        return 1;
    }
    return 0;
}
