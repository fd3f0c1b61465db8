#pragma once
// The pictures of the picture tool buttons: the desktop's icon theme first, else a small
// bundled SVG (resource ":/icons/<name>.svg").
#include <QIcon>

enum class TLexoraIcon {
    Search,        // perform search
    FindText,      // find in the displayed text
    ByRemedy,      // group / show by remedy
    ByTitle,       // group / show by title
    SortAlpha,     // order alphabetically
    SortCount,     // order by count
    WordList,      // searchable words list
    SwitchView,    // full / partial result view
    DeleteRecord,  // delete a result record
    ExportHost,    // send remedies to the host program
};

QIcon LexoraIcon(TLexoraIcon AIcon);
// The bundled picture alone (what the theme falls back to).
QIcon BundledLexoraIcon(TLexoraIcon AIcon);
