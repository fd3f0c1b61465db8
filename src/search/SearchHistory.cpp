#include "search/SearchHistory.h"

void AddToSearchHistory(QStringList& AHistory, QString& ABoxText, const QString& AQuery, int AMaxCount)
{
    const QString Query = AQuery.trimmed();
    if (Query.isEmpty())
        return;
    if (AHistory.isEmpty()) {
        AHistory.append(Query);
    } else {
        qsizetype Index = -1;
        for (qsizetype I = 0; I < AHistory.size() && Index < 0; ++I)
            if (AHistory[I].compare(Query, Qt::CaseInsensitive) == 0)
                Index = I;
        if (Index != 0) {
            if (Index > 0)
                AHistory.removeAt(Index);
            AHistory.prepend(Query);
            ABoxText = Query;
        }
    }
    if (AHistory.size() > AMaxCount)
        AHistory.removeLast();
}
