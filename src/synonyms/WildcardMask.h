#pragma once
// File-name style mask matching: "*" matches any run of characters (also none), "?" any one
// character; letters compare without regard to case. The mask must match the whole text.
#include <QStringView>

bool MatchesMask(QStringView AText, QStringView AMask);
