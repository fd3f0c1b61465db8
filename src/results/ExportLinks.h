#pragma once
// The addresses an HTML export may keep. The exported page is opened in a web browser, and
// its text came from a package (data from outside): it keeps no address that the browser
// would fetch by itself from outside the installation, and none that points at an absolute
// local path.
// - Fetched addresses (src, srcset, background, poster, data, ... of any element, href of
//   anything but a link one clicks, CSS url() in style attributes and style elements): a
//   file of the installation becomes a path relative to the export folder "ExportSR"
//   ("../pic/delete.jpg"); any other address is removed (the attribute, or url() becomes
//   "none"). CSS @import rules are removed.
// - Links one clicks (href of a and area): web and mail addresses, in-page and relative
//   links stay; absolute local paths, file addresses and other schemes are removed.
// - script, base, and meta refresh elements are removed.
#include <QString>

QString ExportWithLocalLinksOnly(const QString& AHtml, const QString& AAppPath);
