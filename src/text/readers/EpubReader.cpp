/*
 * Unpacks the reading order of an EPUB and hands its documents to the HTML reader one by one. The
 * container file gives the package document, whose manifest maps ids to archive entries and whose
 * spine lists ids in order. Titles are gathered beforehand under entry names, so they match the
 * spine whichever table of contents they came from. That works because each href passes through
 * EntryOf, relative to the file that holds it.
 */
#include "text/readers/EpubReader.h"

#include "core/Errors.h"
#include "core/ZipArchive.h"
#include "text/readers/HtmlReader.h"
#include "text/readers/OfficeReader.h"
#include "text/readers/SourceReaders.h"
#include "text/readers/TextEncoding.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QXmlStreamReader>

namespace {

// Bounds the container, package, navigation and NCX files; the spine's documents are bounded by
// the caller's AMaxSize instead.
constexpr qint64 MaxEpubXmlPart = 64LL * 1024 * 1024;

// AHref relative to the entry AFrom, as an entry name.
QString EntryOf(const QString& AFrom, const QString& AHref)
{
    QString Href = QUrl::fromPercentEncoding(AHref.toUtf8());
    const qsizetype Hash = Href.indexOf(QLatin1Char('#'));
    if (Hash >= 0)
        Href.truncate(Hash);
    const qsizetype Slash = AFrom.lastIndexOf(QLatin1Char('/'));
    // From "OEBPS/nav/toc.xhtml", the href "../ch1.xhtml#p2" has lost its fragment and becomes
    // "OEBPS/ch1.xhtml". Without a slash in AFrom, Slash is -1 and left(0) is empty, so the href
    // counts from the archive's root.
    QString Entry = QDir::cleanPath(AFrom.left(Slash + 1) + Href);
    if (Entry.startsWith(QLatin1String("./")))
        Entry = Entry.mid(2);
    return Entry;
}

struct TPackageDocument {
    QHash<QString, QString> Hrefs;       // manifest id -> entry
    QHash<QString, QString> MediaTypes;  // manifest id -> media type
    QString NavId;                       // the manifest item with property "nav"
    QString TocId;                       // the spine's toc (NCX)
    QStringList Spine;                   // manifest ids in reading order
};

// Works in one pass and matches local names, so a namespace prefix makes no difference. Spine ids
// are stored unresolved; ReadEpubParts looks them up in the manifest afterwards.
TPackageDocument ReadPackageDocument(const QString& AEntry, const QByteArray& ABytes)
{
    TPackageDocument Document;
    QXmlStreamReader Reader(ABytes);
    bool SawSpine = false;
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (!Reader.isStartElement())
            continue;
        const QXmlStreamAttributes Attributes = Reader.attributes();
        if (Reader.name() == QLatin1String("item")) {
            const QString Id = Attributes.value(QLatin1String("id")).toString();
            Document.Hrefs.insert(Id, EntryOf(AEntry, Attributes.value(QLatin1String("href")).toString()));
            Document.MediaTypes.insert(Id, Attributes.value(QLatin1String("media-type")).toString());
            // The property is a list separated by spaces, so "nav" is compared with whole words.
            if (Attributes.value(QLatin1String("properties")).split(QLatin1Char(' ')).contains(QLatin1String("nav")))
                Document.NavId = Id;
        } else if (Reader.name() == QLatin1String("spine")) {
            SawSpine = true;
            Document.TocId = Attributes.value(QLatin1String("toc")).toString();
        } else if (Reader.name() == QLatin1String("itemref")) {
            Document.Spine << Attributes.value(QLatin1String("idref")).toString();
        }
    }
    // An XML error ends the loop as the end of the file does, so it must be told apart here,
    // before a cut-off spine is taken for a missing one.
    if (Reader.hasError())
        RaiseXmlError(AEntry, Reader);
    if (!SawSpine || Document.Spine.isEmpty())
        //: the rest of a sentence that begins with the file name; %1 a part of the EPUB
        throw EFileError(QCoreApplication::translate("EpubReader", "is damaged (%1 has no spine).").arg(AEntry));
    return Document;
}

// Entry -> title from the NCX navigation points (first one of each document).
void ReadNcxTitles(const QString& AEntry, const QByteArray& ABytes, QHash<QString, QString>& ATitles)
{
    QXmlStreamReader Reader(ABytes);
    // A navigation point gives its label before its content, also when points are nested, so the
    // last label read belongs to the content element that follows.
    QStringList Labels;
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isStartElement() && Reader.name() == QLatin1String("text"))
            Labels << Reader.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (Reader.isStartElement() && Reader.name() == QLatin1String("content") && !Labels.isEmpty()) {
            const QString Entry = EntryOf(AEntry, Reader.attributes().value(QLatin1String("src")).toString());
            // Several points may lead into one document at different fragments; the first, usually
            // the chapter itself, names it.
            if (!ATitles.contains(Entry))
                ATitles.insert(Entry, CleanTitle(Labels.last()));
        }
    }
    if (Reader.hasError())
        RaiseXmlError(AEntry, Reader);
}

// Entry -> title from the links of the EPUB 3 navigation document.
void ReadNavTitles(const QString& AEntry, const QString& AHtml, QHash<QString, QString>& ATitles)
{
    // Titles are a help, not a need: a navigation document that is no well-formed XML gives
    // the titles read before the fault.
    QXmlStreamReader Reader(AHtml);
    while (!Reader.atEnd()) {
        Reader.readNext();
        if (Reader.isStartElement() && Reader.name() == QLatin1String("a")) {
            const QString Entry = EntryOf(AEntry, Reader.attributes().value(QLatin1String("href")).toString());
            // Child elements are included because a link's text may be wrapped in spans or
            // emphasis.
            const QString Title = CleanTitle(Reader.readElementText(QXmlStreamReader::IncludeChildElements));
            if (!Title.isEmpty() && !ATitles.contains(Entry))
                ATitles.insert(Entry, Title);
        }
    }
}

}  // namespace

QList<TSourcePart> ReadEpubParts(const TZipArchive& AArchive, const QString& APath, qint64 AMaxSize,
                                 const std::function<bool()>& ACancelled)
{
    const QString ContainerEntry = QStringLiteral("META-INF/container.xml");
    QXmlStreamReader Container(ReadArchiveEntry(AArchive, ContainerEntry, MaxEpubXmlPart));
    QString PackageEntry;
    // Stops at the first rootfile that has a path; further renditions of the book are not looked
    // at.
    while (!Container.atEnd() && PackageEntry.isEmpty()) {
        Container.readNext();
        if (Container.isStartElement() && Container.name() == QLatin1String("rootfile"))
            PackageEntry = Container.attributes().value(QLatin1String("full-path")).toString();
    }
    if (Container.hasError())
        RaiseXmlError(ContainerEntry, Container);
    if (PackageEntry.isEmpty())
        throw EFileError(QCoreApplication::translate("EpubReader", "is damaged (%1 names no package document).")
                             .arg(ContainerEntry));
    const TPackageDocument Package = ReadPackageDocument(PackageEntry, ReadArchiveEntry(AArchive, PackageEntry, MaxEpubXmlPart));

    QHash<QString, QString> Titles;
    // A navigation document that the manifest names but the archive lacks is passed over, since
    // the book can be read without titles.
    if (!Package.NavId.isEmpty() && AArchive.IndexOf(Package.Hrefs.value(Package.NavId)) >= 0) {
        const QString NavEntry = Package.Hrefs.value(Package.NavId);
        ReadNavTitles(NavEntry, DecodeSourceText(ReadArchiveEntry(AArchive, NavEntry, MaxEpubXmlPart), TMarkupKind::Xml).Text, Titles);
    }
    // The NCX is asked only when the navigation document gave no title at all, so the two are not
    // mixed.
    if (Titles.isEmpty() && !Package.TocId.isEmpty() && AArchive.IndexOf(Package.Hrefs.value(Package.TocId)) >= 0) {
        const QString NcxEntry = Package.Hrefs.value(Package.TocId);
        ReadNcxTitles(NcxEntry, ReadArchiveEntry(AArchive, NcxEntry, MaxEpubXmlPart), Titles);
    }

    // Gives each document a link key such as "/books/a.epub!/OEBPS/ch1.xhtml", so that relative
    // links inside it can be resolved like paths.
    const QString Base = QFileInfo(APath).absoluteFilePath() + QStringLiteral("!/");
    QList<TSourcePart> Parts;
    for (const QString& Id : Package.Spine) {
        const QString Entry = Package.Hrefs.value(Id);
        if (Entry.isEmpty())
            throw EFileError(QCoreApplication::translate(
                                 "EpubReader", "is damaged (the spine names \"%1\", which the manifest lacks).")
                                 .arg(Id));
        const QString MediaType = Package.MediaTypes.value(Id);
        // Matches "application/xhtml+xml" as well as "text/html"; images and other spine items are
        // left out without an error.
        if (!MediaType.contains(QLatin1String("html")))
            continue;
        QString Html;
        try {
            Html = DecodeSourceText(ReadArchiveEntry(AArchive, Entry, AMaxSize), TMarkupKind::Xml).Text;
        } catch (const EFileError& E) {
            // The entry is put before the message, which would otherwise not tell which document
            // of the book failed.
            throw EFileError(QStringLiteral("%1 %2").arg(Entry, E.Message()));
        }
        TSourcePart Part = ReadHtmlPart(Html, Base + Entry, ACancelled);
        // The title from the table of contents replaces the one ReadHtmlPart took from the page's
        // head, which stays when there is no other.
        if (Titles.contains(Entry))
            Part.Title = Titles.value(Entry);
        Part.MatchName = Entry;
        Part.Place = QStringLiteral("%1: %2").arg(APath, Entry);
        Parts << std::move(Part);
    }
    if (Parts.isEmpty())
        throw EFileError(QCoreApplication::translate("EpubReader", "is damaged (its spine holds no XHTML document)."));
    return Parts;
}
