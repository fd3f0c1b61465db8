#pragma once
// The pictures of the materia medica options dialog's tool buttons and package list,
// drawn at run time.
#include <QIcon>

enum class TMMOptionsIcon { MoveTop, MoveUp, MoveDown, MoveBottom, SortAuthor, SortYear, SelectAll, AddPackage,
                            DeletePackage, ExcludedWords, IndexPackage, Package, Indexed, NotIndexed };

QIcon MMOptionsIcon(TMMOptionsIcon AIcon);
