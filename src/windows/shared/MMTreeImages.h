#pragma once
// The five pictures of the tree image list, drawn in code and shared with the result trees:
// polychrest remedy, remedy, closed book, open book, text page (indexes of MMTreeImage).
#include <QPixmap>

// The picture of image AIndex at ASize x ASize device-independent pixels; a null pixmap
// for an index outside the list.
QPixmap MMTreeImagePixmap(int AIndex, int ASize, qreal ADevicePixelRatio = 1.0);
