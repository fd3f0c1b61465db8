/*
 * Converts program options between their text form and the fields of TMMProgramOptionsItem. One
 * table links each key to a field through a member pointer, and reading, writing and listing the
 * keys all go through it, so a new option needs only a new row. SetProgramOption and
 * ProgramOptionText switch on the row's kind to choose the pointer and the conversion. Numbers
 * pass through StrToIntStrict, which throws on bad text.
 */
#include "core/ProgramOptions.h"

#include "core/Errors.h"

#include <QCoreApplication>

#include <limits>

namespace {

// SearchType is stored in an integer field like Integer, but also accepts TRUE and FALSE when
// read.
enum class TOptionKind { Boolean, Integer, Text, SearchType };

// One option key and the field it fills. Exactly one of the member pointers is set.
struct TOptionKey {
    const char* Key;
    // Decides which pointer is followed, without a null check, so it must match the one that is
    // set.
    TOptionKind Kind;
    bool TMMProgramOptionsItem::*BoolField = nullptr;
    qint32 TMMProgramOptionsItem::*IntField = nullptr;
    QString TMMProgramOptionsItem::*TextField = nullptr;
};

using T = TMMProgramOptionsItem;

// These three helpers tie the kind to the field's type: passing a text field to B does not
// compile.
TOptionKey B(const char* AKey, bool T::*AField) { return {AKey, TOptionKind::Boolean, AField, nullptr, nullptr}; }
TOptionKey I(const char* AKey, qint32 T::*AField) { return {AKey, TOptionKind::Integer, nullptr, AField, nullptr}; }
TOptionKey S(const char* AKey, QString T::*AField) { return {AKey, TOptionKind::Text, nullptr, nullptr, AField}; }

// In save order.
const QList<TOptionKey>& KeyTable()
{
    // Built on first use and not changed afterwards, so the pointers FindKey returns into it stay
    // valid. The row order is also the order of ProgramOptionKeys. The key MMSearchSentences fills
    // the field MMSearchType, so key and field names may differ.
    static const QList<TOptionKey> Table = {
        B("RunMaximized", &T::RunMaximized),
        B("AutoSuggest", &T::AutoSuggest),
        S("MMNormalFontName", &T::MMNormalFontName),
        S("MMHeadingFontName", &T::MMHeadingFontName),
        S("MMListFontName", &T::MMListFontName),
        S("MMTabSheetFontName", &T::MMTabSheetFontName),
        I("MMListFontSize", &T::MMListFontSize),
        I("MMHeadingFontSize", &T::MMHeadingFontSize),
        I("MMNormalFontSize", &T::MMNormalFontSize),
        I("MMTabSheetFontSize", &T::MMTabSheetFontSize),
        I("MaxSRTabSheetCount", &T::MaxSRTabSheetCount),
        I("MaxSRHistoryCount", &T::MaxSRHistoryCount),
        I("DefaultNearSearchValue", &T::DefaultNearSearchValue),
        I("MMDisplayType", &T::MMDisplayType),
        I("MMDisplayZoomValue", &T::MMDisplayZoomValue),
        B("MMSearchAllUpper", &T::MMSearchAllUpper),
        B("MMSearchFirstUpper", &T::MMSearchFirstUpper),
        {"MMSearchSentences", TOptionKind::SearchType, nullptr, &T::MMSearchType, nullptr},
        B("MMSynonyms1", &T::MMSynonyms1),
        B("MMSynonyms2", &T::MMSynonyms2),
        B("MMSynonyms3", &T::MMSynonyms3),
        B("MMSynonyms4", &T::MMSynonyms4),
        B("MMSynonyms5", &T::MMSynonyms5),
        B("MMSynonyms6", &T::MMSynonyms6),
        B("MMSearchShowHeadings", &T::MMSearchShowHeadings),
        B("MMSearchUseDiacritics", &T::MMSearchUseDiacritics),
        B("MMSearchSortByRemedy", &T::MMSearchSortByRemedy),
        B("MMSearchSortAlpha", &T::MMSearchSortAlpha),
        B("DebugSynonyms", &T::DebugSynonyms),
        B("ExportWithGrades", &T::ExportWithGrades),
        S("InterfaceLanguage", &T::InterfaceLanguage),
    };
    return Table;
}

// The comparison is case-sensitive; an unknown key gives null, which both callers test before
// using the row.
const TOptionKey* FindKey(const QString& AKey)
{
    for (const TOptionKey& Entry : KeyTable())
        if (AKey == QLatin1String(Entry.Key))
            return &Entry;
    return nullptr;
}

// SetProgramOption compares with the same upper-case "TRUE", so a saved Boolean reads back
// unchanged.
QString BoolText(bool AValue) { return AValue ? QStringLiteral("TRUE") : QStringLiteral("FALSE"); }

} // namespace

const QStringList& ProgramOptionKeys()
{
    static const QStringList Keys = [] {
        QStringList Result;
        for (const TOptionKey& Entry : KeyTable())
            Result << QLatin1String(Entry.Key);
        return Result;
    }();
    return Keys;
}

// Accepts an optional sign followed by the digits 0 to 9 and nothing else; blanks, separators and
// hexadecimal forms are refused. AContext only extends the error message.
qint32 StrToIntStrict(const QString& AText, const QString& AContext)
{
    // Always throws; the return type merely lets the checks below be written as "return Fail()".
    auto Fail = [&]() -> qint32 {
        if (AContext.isEmpty())
            throw EConvertError(
                QCoreApplication::translate("ProgramOptions", "'%1' is not a valid integer value").arg(AText));
        //: %2 tells where the value comes from, e.g. "for the option "MaxSRHistoryCount""
        throw EConvertError(
            QCoreApplication::translate("ProgramOptions", "'%1' is not a valid integer value %2").arg(AText, AContext));
    };
    int Start = 0;
    if (!AText.isEmpty() && (AText[0] == QLatin1Char('-') || AText[0] == QLatin1Char('+')))
        Start = 1;
    // Catches empty text as well as a lone sign, which also makes reading AText[0] after the loop
    // valid.
    if (AText.size() == Start)
        return Fail();
    qint64 Value = 0;
    for (int i = Start; i < AText.size(); ++i) {
        const QChar C = AText[i];
        if (C < QLatin1Char('0') || C > QLatin1Char('9'))
            return Fail();
        Value = Value * 10 + (C.unicode() - '0');
        // Checked after every digit, so the 64-bit Value cannot overflow however long the text is.
        // The limit is 2147483648, one above the largest qint32, because "-2147483648" is a valid
        // number.
        if (Value > qint64(std::numeric_limits<qint32>::max()) + 1)
            return Fail();
    }
    if (AText[0] == QLatin1Char('-'))
        Value = -Value;
    // Without a minus, "2147483648" gets through the loop and is refused here; with it, the value
    // is negative by now and fits.
    if (Value > std::numeric_limits<qint32>::max())
        return Fail();
    return qint32(Value);
}

// Returns false for an unknown key and leaves AItem alone. A bad number throws before the
// assignment, so the field keeps its former value.
bool SetProgramOption(TMMProgramOptionsItem& AItem, const QString& AKey, const QString& AValue)
{
    const TOptionKey* Entry = FindKey(AKey);
    if (!Entry)
        return false;
    //: Inserted after "'...' is not a valid integer value"; %1 is the option's key
    const QString Context = QCoreApplication::translate("ProgramOptions", "for the option \"%1\"").arg(AKey);
    switch (Entry->Kind) {
    case TOptionKind::Boolean:
        // Any text other than exactly "TRUE" sets false without an error, including "true" and
        // "1".
        AItem.*(Entry->BoolField) = AValue == QLatin1String("TRUE");
        break;
    case TOptionKind::Integer:
        AItem.*(Entry->IntField) = StrToIntStrict(AValue, Context);
        break;
    case TOptionKind::Text:
        AItem.*(Entry->TextField) = AValue;
        break;
    // The two words are tested first because StrToIntStrict would refuse them. They are not
    // written again: "TRUE" is stored as 0, and ProgramOptionText then gives "0".
    case TOptionKind::SearchType:
        // Older installations stored this option as a Boolean "match sentences".
        if (AValue == QLatin1String("TRUE"))
            AItem.*(Entry->IntField) = 0;
        else if (AValue == QLatin1String("FALSE"))
            AItem.*(Entry->IntField) = 1;
        else
            AItem.*(Entry->IntField) = StrToIntStrict(AValue, Context);
        break;
    }
    return true;
}

QString ProgramOptionText(const TMMProgramOptionsItem& AItem, const QString& AKey)
{
    const TOptionKey* Entry = FindKey(AKey);
    // An unknown key gives an empty string and not an error.
    if (!Entry)
        return QString();
    switch (Entry->Kind) {
    case TOptionKind::Boolean:
        return BoolText(AItem.*(Entry->BoolField));
    case TOptionKind::Integer:
    // Shares the number form with Integer, which SetProgramOption reads back through its last
    // branch.
    case TOptionKind::SearchType:
        return QString::number(AItem.*(Entry->IntField));
    case TOptionKind::Text:
        return AItem.*(Entry->TextField);
    }
    // Every kind returns inside the switch; this line gives the function a result for a value
    // outside the enum.
    return QString();
}
