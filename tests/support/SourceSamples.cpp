/*
 * Builds small EPUB, ODT, DOCX and PDF documents in memory and returns their bytes. The three zip
 * formats are assembled as lists of entry name and contents, which BuildZip packs; the PDF is
 * written out directly, with a cross-reference table computed from the finished objects. Caller
 * text goes into the XML and the PDF strings unescaped, so it must already be valid there. The
 * builders share no state and can run in any order.
 */
#include "support/SourceSamples.h"

#include "support/ZipBuilder.h"

QByteArray BuildEpub(const QList<TEpubChapter>& AChapters, bool AWithSpine)
{
    QByteArray Manifest;
    QByteArray Spine;
    QByteArray NavPoints;
    QList<QPair<QByteArray, QByteArray>> Entries{
        {"mimetype", "application/epub+zip"},
        {"META-INF/container.xml",
         "<?xml version=\"1.0\"?><container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
         "<rootfiles><rootfile full-path=\"OEBPS/content.opf\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>"}};
    int Order = 0;
    for (const TEpubChapter& Chapter : AChapters) {
        // One id ties manifest and spine together: the first chapter is c1 in both, and its
        // navPoint is nc1 with playOrder 1. Counting by position keeps ids unique even when two
        // chapters share a title.
        const QByteArray Id = "c" + QByteArray::number(++Order);
        Manifest += "<item id=\"" + Id + "\" href=\"" + Chapter.File + "\" media-type=\"application/xhtml+xml\"/>";
        Spine += "<itemref idref=\"" + Id + "\"/>";
        NavPoints += "<navPoint id=\"n" + Id + "\" playOrder=\"" + QByteArray::number(Order) + "\"><navLabel><text>" + Chapter.Title +
                     "</text></navLabel><content src=\"" + Chapter.File + "\"/></navPoint>";
        // The hrefs above are relative to content.opf, which lies in OEBPS/, so only the entry
        // name carries the folder. The page's title element holds the file name, which lets a test
        // tell it from the NCX title.
        Entries.append({"OEBPS/" + Chapter.File,
                        "<?xml version=\"1.0\" encoding=\"utf-8\"?><html xmlns=\"http://www.w3.org/1999/xhtml\"><head><title>" +
                            Chapter.File + "</title></head><body>" + Chapter.Body + "</body></html>"});
    }
    // Without a spine the manifest still lists the chapters and toc.ncx, but the reading order and
    // the toc reference to the NCX are missing.
    Entries.append({"OEBPS/content.opf",
                    "<?xml version=\"1.0\"?><package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\"><metadata/>"
                    "<manifest><item id=\"ncx\" href=\"toc.ncx\" media-type=\"application/x-dtbncx+xml\"/>" +
                        Manifest + "</manifest>" + (AWithSpine ? "<spine toc=\"ncx\">" + Spine + "</spine>" : QByteArray()) +
                        "</package>"});
    Entries.append({"OEBPS/toc.ncx", "<?xml version=\"1.0\"?><ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\"><navMap>" +
                                         NavPoints + "</navMap></ncx>"});
    return BuildZip(Entries);
}

QByteArray BuildOdt(const QByteArray& ATitle, const QByteArray& AContentXml)
{
    // AContentXml can use the prefixes office, text, table and xlink, declared on the root
    // element; any other prefix needs its own declaration inside the content.
    return BuildZip({{"mimetype", "application/vnd.oasis.opendocument.text"},
                     {"meta.xml", "<?xml version=\"1.0\"?><office:document-meta xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                                  "xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><office:meta><dc:title>" +
                                      ATitle + "</dc:title></office:meta></office:document-meta>"},
                     {"content.xml",
                      "<?xml version=\"1.0\"?><office:document-content xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\" "
                      "xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\" "
                      "xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">"
                      "<office:body><office:text>" +
                          AContentXml + "</office:text></office:body></office:document-content>"}});
}

QByteArray BuildDocx(const QByteArray& ABodyXml, const QList<QPair<QByteArray, QByteArray>>& ARels)
{
    QByteArray Rels = "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">";
    // ABodyXml refers to a link by its id through the r prefix declared below, so the ids in ARels
    // must match those used in the body.
    for (const auto& Rel : ARels)
        Rels += "<Relationship Id=\"" + Rel.first + "\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/hyperlink\" "
                "Target=\"" + Rel.second + "\" TargetMode=\"External\"/>";
    Rels += "</Relationships>";
    return BuildZip({{"[Content_Types].xml", "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
                     {"word/_rels/document.xml.rels", Rels},
                     {"word/document.xml",
                      "<?xml version=\"1.0\"?><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><w:body>" +
                          ABodyXml + "</w:body></w:document>"}});
}

QByteArray BuildPdf(const QList<QList<QByteArray>>& APages)
{
    // Objects: 1 catalog, 2 page tree, 3 font, then a page and its content stream per page.
    QList<QByteArray> Objects;
    QByteArray Kids;
    for (qsizetype I = 0; I < APages.size(); ++I)
        Kids += QByteArray::number(4 + 2 * I) + " 0 R ";
    Objects << "<< /Type /Catalog /Pages 2 0 R >>";
    Objects << "<< /Type /Pages /Kids [" + Kids + "] /Count " + QByteArray::number(APages.size()) + " >>";
    Objects << "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>";
    for (qsizetype I = 0; I < APages.size(); ++I) {
        QByteArray Stream;
        int Y = 760;
        // Lines start at 760 and go down 16 units each, so the 48th sits at 8 and a 49th would
        // fall below the page edge at 0.
        for (const QByteArray& Line : APages[I]) {
            Stream += "BT /F1 11 Tf 72 " + QByteArray::number(Y) + " Td (" + Line + ") Tj ET\n";
            Y -= 16;
        }
        Objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Resources << /Font << /F1 3 0 R >> >> /Contents " +
                       QByteArray::number(5 + 2 * I) + " 0 R >>";
        // Length counts the bytes between the stream and endstream keywords, so it is taken from
        // the finished Stream; a page without lines gets length 0.
        Objects << "<< /Length " + QByteArray::number(Stream.size()) + " >>\nstream\n" + Stream + "endstream";
    }
    QByteArray Pdf = "%PDF-1.4\n";
    QList<qsizetype> Offsets;
    for (qsizetype I = 0; I < Objects.size(); ++I) {
        // The offset is noted before the object is appended, so it points at the object's number.
        // The header takes 9 bytes, hence object 1 starts at offset 9.
        Offsets << Pdf.size();
        Pdf += QByteArray::number(I + 1) + " 0 obj\n" + Objects[I] + "\nendobj\n";
    }
    const qsizetype Xref = Pdf.size();
    Pdf += "xref\n0 " + QByteArray::number(Objects.size() + 1) + "\n0000000000 65535 f \n";
    // Each entry must be exactly 20 bytes, as readers find them by position: offset 9 becomes
    // 0000000009, and the space before the newline fills the two-byte line end.
    for (const qsizetype Offset : Offsets)
        Pdf += QByteArray::number(Offset).rightJustified(10, '0') + " 00000 n \n";
    Pdf += "trailer\n<< /Size " + QByteArray::number(Objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(Xref) +
           "\n%%EOF\n";
    return Pdf;
}
