/*
 * Turns a list of book keys into one line of text and back, and keeps that text as the value of a
 * single Options row. Loading parses the row it finds; saving first sees to the row and then
 * overwrites its value.
 */
#include "packages/ComparedBooks.h"

#include "core/ConfigStore.h"
#include "core/SQLiteDatabase.h"

#include <QStringList>

namespace {
const QString HiddenBooksKey = QStringLiteral("CompareHiddenBooks");
}

QString BookKeysText(const QList<TBookKey>& ABooks)
{
    QStringList Items;
    for (const TBookKey& Book : ABooks)
        Items << QStringLiteral("%1:%2").arg(Book.first).arg(Book.second);
    return Items.join(QLatin1Char(','));
}

QList<TBookKey> BookKeysOfText(const QString& AText)
{
    QList<TBookKey> Books;
    for (const QString& Item : AText.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList Parts = Item.split(QLatin1Char(':'));
        bool MMOk = false;
        bool LibOk = false;
        // Parts is indexed only when the item split into exactly two pieces. For "5" or "1:2:3"
        // both flags stay false, so the item is dropped.
        const int MMId = Parts.size() == 2 ? Parts[0].toInt(&MMOk) : 0;
        const int LibId = Parts.size() == 2 ? Parts[1].toInt(&LibOk) : 0;
        if (MMOk && LibOk && !Books.contains(TBookKey(MMId, LibId)))
            Books.append(TBookKey(MMId, LibId));
    }
    return Books;
}

QList<TBookKey> LoadHiddenComparedBooks(TConfigStore& AConfig)
{
    TSQLiteQuery Query(AConfig.ConfigDatabase(), QStringLiteral("SELECT ValueStr FROM Options WHERE PropertyName=?"));
    Query.BindText(1, HiddenBooksKey);
    return Query.Next() ? BookKeysOfText(Query.AsText(0)) : QList<TBookKey>();
}

void SaveHiddenComparedBooks(TConfigStore& AConfig, const QList<TBookKey>& ABooks)
{
    // An UPDATE changes existing rows only, so this has to come before it.
    AConfig.EnsureOption(HiddenBooksKey, QString());
    TSQLiteQuery Update(AConfig.ConfigDatabase(), QStringLiteral("UPDATE Options SET ValueStr=? WHERE PropertyName=?"));
    Update.BindText(1, BookKeysText(ABooks));
    Update.BindText(2, HiddenBooksKey);
    Update.Execute();
}
