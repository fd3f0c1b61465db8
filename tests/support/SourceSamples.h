#pragma once
// Small books in the container formats, written by the tests: EPUB (OPF, NCX, XHTML
// chapters), ODT, DOCX, and PDF with a text layer (Helvetica, one line per string).
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QStringList>

struct TEpubChapter {
    QByteArray File;   // "ch1.xhtml", below OEBPS/
    QByteArray Title;  // its NCX title
    QByteArray Body;   // the XHTML body's content
};
QByteArray BuildEpub(const QList<TEpubChapter>& AChapters, bool AWithSpine = true);

// AContentXml: the office:text element's content.
QByteArray BuildOdt(const QByteArray& ATitle, const QByteArray& AContentXml);
// ABodyXml: the w:body element's content; ARels: relationships (id, target) of hyperlinks.
QByteArray BuildDocx(const QByteArray& ABodyXml, const QList<QPair<QByteArray, QByteArray>>& ARels = {});

// One page per list of lines (ASCII), drawn top down; an empty list is a page without text.
QByteArray BuildPdf(const QList<QList<QByteArray>>& APages);
