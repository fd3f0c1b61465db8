#pragma once
// The options record and the rules that turn the rows of the Options table into its fields
// and back: Booleans are "TRUE"/"FALSE" (only the exact text "TRUE" reads as true), integers
// strict decimal text, font names the text itself.
#include <QString>
#include <QStringList>

struct TMMProgramOptionsItem {
    bool RunMaximized = false;
    bool AutoSuggest = false;
    QString MMNormalFontName;
    QString MMHeadingFontName;
    QString MMListFontName;
    QString MMTabSheetFontName;
    qint32 MMTabSheetFontSize = 0;
    qint32 MMListFontSize = 0;
    qint32 MMNormalFontSize = 0;
    qint32 MMHeadingFontSize = 0;
    qint32 MaxSRTabSheetCount = 0;
    qint32 MaxSRHistoryCount = 0;
    qint32 DefaultNearSearchValue = 0;
    qint32 MMDisplayType = 0;        // 0 = tree by remedy, 1 = tree by title
    qint32 MMDisplayZoomValue = 0;   // percent
    bool MMSearchAllUpper = false;
    bool MMSearchFirstUpper = false;
    qint32 MMSearchType = 0;         // key "MMSearchSentences": 0 sentences, 1 paragraphs, 2 whole text
    bool MMSynonyms1 = false;
    bool MMSynonyms2 = false;
    bool MMSynonyms3 = false;
    bool MMSynonyms4 = false;
    bool MMSynonyms5 = false;
    bool MMSynonyms6 = false;
    bool MMSearchShowHeadings = false;
    bool MMSearchUseDiacritics = false;
    bool MMSearchSortByRemedy = false;
    bool MMSearchSortAlpha = false;
    bool DebugSynonyms = false;
    bool ExportWithGrades = false;
    // The window's language: empty (the system's), "en", "de" or "fr"; read at start.
    QString InterfaceLanguage;

    bool operator==(const TMMProgramOptionsItem&) const = default;
};

// Every option key, in the order the options are saved (and printed by lexora-cli).
const QStringList& ProgramOptionKeys();

// Sets the field of AKey from the stored value text. Returns false for a key the program
// does not know (the row is ignored). A bad integer raises EConvertError naming key and value.
bool SetProgramOption(TMMProgramOptionsItem& AItem, const QString& AKey, const QString& AValue);

// The value text stored for AKey ("TRUE"/"FALSE", decimal, or the font name); empty for an
// unknown key.
QString ProgramOptionText(const TMMProgramOptionsItem& AItem, const QString& AKey);

// Strict decimal conversion of a 32-bit integer: optional "-" or "+", then digits only.
// Raises EConvertError "'<text>' is not a valid integer value" plus AContext when given.
qint32 StrToIntStrict(const QString& AText, const QString& AContext = QString());
