/*
 * Takes the distinct lower-case words out of a search text and marks their matches in a text view,
 * leaving its document unchanged.
 */
#include "windows/compare/CompareHighlight.h"

#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>

QStringList SearchWordsOf(const QString& ASearchText)
{
    static const QRegularExpression Word(QStringLiteral("\\p{L}{2,}"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList Words;
    for (auto It = Word.globalMatch(ASearchText); It.hasNext();) {
        const QString W = It.next().captured(0).toLower();
        if (!Words.contains(W))
            Words << W;
    }
    return Words;
}

int HighlightSearchWords(QTextEdit& AView, const QStringList& AWords)
{
    QList<QTextEdit::ExtraSelection> Marks;
    QTextCharFormat Format;
    Format.setBackground(QColor(255, 236, 120));
    QTextDocument* Document = AView.document();
    for (const QString& Word : AWords) {
        QTextCursor Cursor(Document);
        // Each search goes on from the end of the last match. Parts of words match too: "mind" is
        // marked in "reminded".
        while (!(Cursor = Document->find(Word, Cursor)).isNull())
            Marks.append(QTextEdit::ExtraSelection{Cursor, Format});
    }
    // Replaces the view's earlier extra selections.
    AView.setExtraSelections(Marks);
    return static_cast<int>(Marks.size());
}
