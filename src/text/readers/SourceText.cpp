/*
 * Small helpers for the texts made from source files: they tidy a title, wrap body HTML into a
 * whole document and look for words outside tags.
 */
#include "text/readers/SourceText.h"

#include "core/SortStringLists.h"
#include "text/TextNormalisation.h"

QString CleanTitle(const QString& ATitle)
{
    QString Title = ATitle.simplified();
    // Cut after the white space is collapsed, so the limit counts what is shown; the cut may leave
    // a space at the end, hence the second trim.
    if (Title.size() > MaxTitleLength)
        Title = Title.left(MaxTitleLength).trimmed();
    return Title;
}

QString WrapBody(const QString& ATitle, const QString& ABody)
{
    // Both values go into a single arg call, so a "%1" or "%2" within the title or body stays as
    // written.
    return QStringLiteral("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
                          "<title>%1</title></head>\n<body>\n%2\n</body>\n</html>\n")
        .arg(ATitle.toHtmlEscaped(), ABody);
}

bool HtmlHasWords(const QString& AHtml)
{
    bool InTag = false;
    for (qsizetype I = 0; I < AHtml.size(); ++I) {
        const QChar Char = AHtml.at(I);
        if (Char == QLatin1Char('<'))
            InTag = true;
        else if (Char == QLatin1Char('>'))
            InTag = false;
        else if (!InTag && IsWordChar(Char))
            return true;
        else if (!InTag && Char == QLatin1Char('&')) {
            TCharacterReference Reference;
            if (DecodeCharacterReference(AHtml, static_cast<int>(I), SharedHTMLEntityList(), Reference) && IsWordChar(Reference.Char))
                return true;
        }
    }
    return false;
}
