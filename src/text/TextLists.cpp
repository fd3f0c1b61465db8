/*
 * Fills the word and tag lists of the text passes and answers lookups in them. The constructor
 * loads the character references and the end-of-sentence tags, so IsEOSHTMLTag works at once.
 * IsAbbreviation needs LoadAbbreviationLists first, which may run again because it clears both of
 * its lists before filling them.
 */
#include "text/TextLists.h"

#include "text/TextNormalisation.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

namespace {

QString DecodeTextFile(const QByteArray& ABytes)
{
    if (const std::optional<QStringConverter::Encoding> Encoding = QStringConverter::encodingForData(ABytes)) {
        QStringDecoder Decoder(*Encoding);  // skips the byte order mark
        return Decoder.decode(ABytes);
    }
    QStringDecoder Decoder(QStringConverter::System);
    return Decoder.decode(ABytes);
}

// Lines as a text-file reader splits them: CR LF, LF or CR ends a line; no empty line after
// the last line end.
QStringList SplitLines(const QString& AText)
{
    QStringList Lines;
    qsizetype Start = 0;
    for (qsizetype I = 0; I < AText.size(); ++I) {
        if (AText[I] != u'\r' && AText[I] != u'\n')
            continue;
        Lines << AText.mid(Start, I - Start);
        // CR LF counts as one line end. An empty line inside the text is kept: "a\r\n\rb" gives
        // "a", "" and "b".
        if (AText[I] == u'\r' && I + 1 < AText.size() && AText[I + 1] == u'\n')
            ++I;
        Start = I + 1;
    }
    if (Start < AText.size())
        Lines << AText.mid(Start);
    return Lines;
}

}  // namespace

TTextLists::TTextLists()
{
    LoadHTMLEntityList();
    LoadEOSHTMLTagList();
}

void TTextLists::LoadHTMLEntityList()
{
    ::LoadHTMLEntityList(GlobalHTMLEntityList);
}

void TTextLists::LoadEOSHTMLTagList()
{
    ::LoadEOSHTMLTagList(GlobalEOSHTMLTagList);
}

void TTextLists::LoadAbbreviationLists(const QString& AAppPath, const QStringList& ARemedyAbbreviations)
{
    // The list is filled unsorted with duplicates accepted, since the file and the remedy
    // abbreviations may overlap, and is switched to sorted after the last Add, before any lookup.
    GlobalAbbrevList.Clear();
    GlobalAbbrevList.SetSorted(false);
    GlobalAbbrevList.SetDuplicates(TDuplicates::Accept);
    QFile File(AAppPath + QStringLiteral("/abbrlist.txt"));
    if (File.exists()) {
        if (!File.open(QIODevice::ReadOnly))
            throw EFileError(QCoreApplication::translate("TTextLists", "Cannot open file \"%1\". %2")
                                 .arg(File.fileName(), File.errorString()));
        for (const QString& Line : SplitLines(DecodeTextFile(File.readAll())))
            GlobalAbbrevList.Add(Line);
    } else {
        for (const char* Abbreviation : {"Mr.", "Mrs.", "Dr.", "abbr."})
            GlobalAbbrevList.Add(QString::fromLatin1(Abbreviation));
    }
    for (const QString& Abbreviation : ARemedyAbbreviations) {
        if (Abbreviation.isEmpty())
            continue;
        GlobalAbbrevList.Add(Abbreviation);
        GlobalAbbrevList.Add(SimpleUpperCase(Abbreviation));
    }
    GlobalAbbrevList.SetSorted(true);

    GlobalPrepositionList.Clear();
    GlobalPrepositionList.SetSorted(true);
    for (const char* Word : {"as", "in", "of", "to", "at", "be", "it", "he", "so", "se", "me"})
        GlobalPrepositionList.Add(QString::fromLatin1(Word));
}

bool TTextLists::IsAbbreviation(const QString& AWord) const
{
    // The size includes the period. One letter counts as an abbreviation ("J."), except "I.",
    // which may be the pronoun closing a sentence. Two letters count unless they are one of the
    // short words in any case: "St." does, "it." and "It." do not. Only from four characters on
    // does GlobalAbbrevList decide, by exact case, so "Dr." is settled by the two-letter rule.
    switch (AWord.size()) {
    case 0:
    case 1:
        return false;
    case 2:
        return AWord != QStringLiteral("I.");
    case 3:
        return GlobalPrepositionList.IndexOf(SimpleLowerCase(QStringView(AWord).first(2))) < 0;
    default:
        return GlobalAbbrevList.IndexOf(AWord) >= 0;
    }
}

bool TTextLists::IsEOSHTMLTag(const QString& ALowerCaseTag) const
{
    return GlobalEOSHTMLTagList.IndexOf(ALowerCaseTag) >= 0;
}
