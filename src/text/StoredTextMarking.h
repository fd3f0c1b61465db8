#pragma once
// The markup every stored text receives, as the HTML import stores it: CR LF line ends, the
// sentence-end pass, then the marker pass of the fragment scan.
#include <QByteArray>
#include <cstdint>

class TTextLists;

// What the import stores of a file's bytes: lines joined with CR LF, the sentence-end pass,
// then the marker pass for fragment (ALibId, AFragId); UTF-8, a byte-order mark kept.
QByteArray MarkImportedText(TTextLists& ALists, QByteArray ABytes, int32_t ALibId, int32_t AFragId);
