#include "WindowFixture.h"

#include "core/SQLiteDatabase.h"

TWindowFixture::TWindowFixture()
{
    // The window design's states, stored as an installation stores them.
    Inst.Options = {
        {"RunMaximized", "FALSE"},        {"AutoSuggest", "TRUE"},          {"MMNormalFontName", "Tahoma"},
        {"MMHeadingFontName", "Tahoma"},  {"MMListFontName", ""},           {"MMTabSheetFontName", ""},
        {"MMListFontSize", "0"},          {"MMHeadingFontSize", "14"},      {"MMNormalFontSize", "10"},
        {"MMTabSheetFontSize", "0"},      {"MaxSRTabSheetCount", "20"},     {"MaxSRHistoryCount", "50"},
        {"DefaultNearSearchValue", "5"},  {"MMDisplayType", "0"},           {"MMDisplayZoomValue", "100"},
        {"MMSearchAllUpper", "FALSE"},    {"MMSearchFirstUpper", "TRUE"},   {"MMSearchSentences", "0"},
        {"MMSynonyms1", "TRUE"},          {"MMSynonyms2", "TRUE"},          {"MMSynonyms3", "FALSE"},
        {"MMSynonyms4", "FALSE"},         {"MMSynonyms5", "FALSE"},         {"MMSynonyms6", "FALSE"},
        {"MMSearchShowHeadings", "TRUE"}, {"MMSearchUseDiacritics", "FALSE"}, {"MMSearchSortByRemedy", "TRUE"},
        {"MMSearchSortAlpha", "FALSE"},   {"DebugSynonyms", "FALSE"},       {"ExportWithGrades", "FALSE"},
    };
}

TWindowFixture::~TWindowFixture()
{
    Close();
}

void TWindowFixture::SetOption(const QString& AKey, const QString& AValue)
{
    for (auto& Row : Inst.Options)
        if (Row.first == AKey) {
            Row.second = AValue;
            return;
        }
    Inst.Options.append({AKey, AValue});
}

void TWindowFixture::Open(bool AWriteConfig)
{
    if (AWriteConfig) {
        if (Inst.Packages.isEmpty())
            Inst.AddPackage(1);  // start-up connects the packages
        Inst.Write();
    }
    Engine = std::make_unique<TLexoraEngine>(Inst.Path(), UI);
    Form = std::make_unique<TMMBrowserForm>(*Engine);
}

void TWindowFixture::Show()
{
    Form->show();
    QCoreApplication::processEvents();
}

void TWindowFixture::Close()
{
    Form.reset();
    Engine.reset();
}

QString TWindowFixture::StoredOption(const QString& AKey)
{
    TSQLiteDatabase Db;
    Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
    TSQLiteQuery Query(Db, QStringLiteral("SELECT ValueStr FROM Options WHERE PropertyName=?"));
    Query.BindText(1, AKey);
    return Query.Next() ? Query.AsText(0) : QString();
}

QStringList TWindowFixture::StoredHistory()
{
    TSQLiteDatabase Db;
    Db.Open(Inst.FilePath(QStringLiteral("config.db3")));
    TSQLiteQuery Query(Db, QStringLiteral("SELECT ValueStr FROM SearchHistory ORDER BY SID"));
    QStringList History;
    while (Query.Next())
        History << Query.AsText(0);
    return History;
}
