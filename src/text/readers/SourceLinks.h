#pragma once
// Links of the user's own files. A reader turns each href into one of three forms: an address
// of the web (http, https: kept as it is), a link inside the book ("#src:" + the target's key:
// the absolute path of the file, "book.epub!/OEBPS/ch1.xhtml" inside an EPUB, with "#id" for a
// place in it), or nothing (other schemes, links that leave the book's files: the link text
// stays, the link goes). When the texts have their fragment ids, the builder points the links
// inside the book at them.
#include <QHash>
#include <QString>

inline constexpr const char* InternalLinkPrefix = "#src:";

// AHref as found in the document whose key is ABaseKey; empty when the link is not followed.
QString ResolveSourceLink(const QString& ABaseKey, const QString& AHref);

// Whether AHref is an address of the web that the window may open after asking.
bool IsWebAddress(const QString& AHref);

// AHtml with every href="#src:KEY" replaced by ATargets' value for KEY, or, when KEY has no
// target there (nor KEY without its "#id"), the link removed around its text.
QString PointSourceLinks(const QString& AHtml, const QHash<QString, QString>& ATargets);
