/*
 * Maintains the search box's history list and works out which of its entries a session
 * contributed. Both functions compare entries without regard to case.
 */
#include "search/SearchHistory.h"

#include <algorithm>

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
        // A query already on top changes neither its stored spelling nor ABoxText.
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

QStringList SessionHistoryEntries(const QStringList& ACurrent, const QStringList& ABaseline)
{
    const auto Same = [](const QString& A, const QString& B) { return A.compare(B, Qt::CaseInsensitive) == 0; };
    // Tries ever longer heads. With baseline fear, dark, night and current dark, storm, fear, head
    // 2 leaves fear, night as the rest; the remaining fear matches its start, so dark and storm
    // are returned. A head of the full length always succeeds.
    for (qsizetype Head = 0; Head <= ACurrent.size(); ++Head) {
        const QStringList Front = ACurrent.mid(0, Head);
        QStringList Rest;
        for (const QString& Entry : ABaseline)
            if (std::none_of(Front.cbegin(), Front.cend(), [&](const QString& AFront) { return Same(AFront, Entry); }))
                Rest << Entry;
        qsizetype I = Head;
        while (I < ACurrent.size() && I - Head < Rest.size() && Same(ACurrent[I], Rest[I - Head]))
            ++I;
        if (I == ACurrent.size())
            return Front;
    }
    return ACurrent;
}
