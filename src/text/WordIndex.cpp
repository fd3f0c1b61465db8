/*
 * Loads, saves and indexes the enciphered word list and its occurrence counters. A load reads the
 * file's bytes, takes the entries from the sorted copy if that belongs to them, and otherwise
 * deciphers, checks and sorts the text and writes the copy anew. The ID tables hold positions in
 * the sorted lists, so a load clears the table of its list and the next request builds it again.
 * Damage to the word list raises EFileError, while a missing or odd-sized counter file just leaves
 * the counters empty.
 */
#include "text/WordIndex.h"

#include "core/Errors.h"
#include "core/FileWriter.h"
#include "core/KeyStore.h"
#include "core/UserInterface.h"
#include "core/WordListCipher.h"
#include "text/TextNormalisation.h"
#include "text/WordListCopy.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <limits>

namespace {

QString DamagedWordList(const QString& AFileName, const QString& AWhy)
{
    //: %2 what is wrong, a clause translated where it is found ("the text ends inside an entry")
    return QCoreApplication::translate("TWordIndex",
                                       "Word list file \"%1\" is damaged or was written with another password: %2.")
        .arg(AFileName, AWhy);
}

QByteArray ReadWholeFile(const QString& AFileName)
{
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EFileError(QCoreApplication::translate("TWordIndex", "Cannot open file \"%1\". %2")
                             .arg(AFileName, File.errorString()));
    QByteArray Bytes = File.readAll();
    // readAll() returns the bytes it got even when it fails, so without this test a partial read
    // would pass for the whole file.
    if (File.error() != QFileDevice::NoError)
        throw EFileError(QCoreApplication::translate("TWordIndex", "Cannot read file \"%1\". %2")
                             .arg(AFileName, File.errorString()));
    return Bytes;
}

// A decimal field of digits only, within 0..INT32_MAX; -1 when it is not one.
int64_t DecimalField(QStringView AField)
{
    // Ten digits is the length of 2147483647. Value can reach 9999999999 at most, so the int64_t
    // cannot overflow before the range test at the end, which turns down "2147483648".
    if (AField.isEmpty() || AField.size() > 10)
        return -1;
    int64_t Value = 0;
    for (QChar C : AField) {
        if (C < u'0' || C > u'9')
            return -1;
        Value = Value * 10 + (C.unicode() - u'0');
    }
    return Value <= std::numeric_limits<int32_t>::max() ? Value : -1;
}

}  // namespace

// AKeys is kept by reference and must outlive this object. Different DC words may fold to one
// spelling, each with its own ID, which is why the NODC list accepts duplicates.
TWordIndex::TWordIndex(const QString& AAppPath, const TKeyStore& AKeys) : FAppPath(AAppPath), FKeys(AKeys)
{
    GlobalWordListDC.SetSorted(true);
    GlobalWordListDC.SetDuplicates(TDuplicates::Ignore);
    GlobalWordListNODC.SetSorted(true);
    GlobalWordListNODC.SetDuplicates(TDuplicates::Accept);
    GlobalExcludeWordList.SetSorted(true);
}

QString TWordIndex::WordListPath() const
{
    return FAppPath + QLatin1Char('/') + QLatin1String(WordListFileName);
}

QString TWordIndex::CounterPath() const
{
    return FAppPath + QLatin1Char('/') + QLatin1String(CounterFileName);
}

// Two entries give "2;1;abc;2;abd;" and an empty list gives "0;", which the parser accepts. Words
// go in unescaped, so none may contain ";".
QString TWordIndex::WordListPlainText(const TSortStringList& AList)
{
    QString Text = QString::number(AList.Count()) + QLatin1Char(';');
    for (int I = 0; I < AList.Count(); ++I)
        Text += QString::number(AList.IntObject(I)) + QLatin1Char(';') + AList.Strings(I) + QLatin1Char(';');
    return Text;
}

void TWordIndex::ParseWordListPlainText(const QString& AText, TSortStringList& ATarget, bool ANODC,
                                        const QString& AFileName)
{
    const QStringView Text(AText);
    const qsizetype CountEnd = Text.indexOf(QLatin1Char(';'));
    if (CountEnd < 0 || DecimalField(Text.first(CountEnd)) < 0)
        throw EFileError(
            DamagedWordList(AFileName, QCoreApplication::translate("TWordIndex", "no word count at its start")));

    // Fields after the count: id;word; pairs. Collected first so that a damaged file
    // leaves the target unchanged.
    std::vector<std::pair<QString, int32_t>> Pairs;
    // In "2;1;abc;2;abd;" the first pass has Pos 2, IdEnd 3 and WordEnd 7, and the next starts at
    // 8. A text that ends right after the count skips the loop and adds nothing.
    qsizetype Pos = CountEnd + 1;
    while (Pos < Text.size()) {
        const qsizetype IdEnd = Text.indexOf(QLatin1Char(';'), Pos);
        const qsizetype WordEnd = IdEnd < 0 ? -1 : Text.indexOf(QLatin1Char(';'), IdEnd + 1);
        if (WordEnd < 0)
            throw EFileError(
                DamagedWordList(AFileName, QCoreApplication::translate("TWordIndex", "the text ends inside an entry")));
        const int64_t Id = DecimalField(Text.sliced(Pos, IdEnd - Pos));
        if (Id <= 0)
            throw EFileError(DamagedWordList(
                AFileName,
                QCoreApplication::translate("TWordIndex", "entry %1 has no valid word ID").arg(Pairs.size() + 1)));
        QString Word = Text.sliced(IdEnd + 1, WordEnd - IdEnd - 1).toString();
        if (Word.isEmpty())
            throw EFileError(DamagedWordList(
                AFileName, QCoreApplication::translate("TWordIndex", "entry %1 has no word").arg(Pairs.size() + 1)));
        for (QChar C : Word)
            if (!IsWordChar(C))
                throw EFileError(DamagedWordList(
                    AFileName,
                    QCoreApplication::translate("TWordIndex", "entry %1 holds a character that is no word character")
                        .arg(Pairs.size() + 1)));
        if (ANODC)
            FoldDiacritics(Word);
        Pairs.emplace_back(std::move(Word), static_cast<int32_t>(Id));
        Pos = WordEnd + 1;
    }
    // IDs are given 1, 2, 3... as words are added, so none can exceed the number of words.
    for (const auto& [Word, Id] : Pairs)
        if (Id > static_cast<int64_t>(Pairs.size()))
            throw EFileError(DamagedWordList(
                AFileName,
                QCoreApplication::translate("TWordIndex", "word ID %1 exceeds the number of words").arg(Id)));

    ATarget.Reserve(ATarget.Count() + static_cast<int>(Pairs.size()));
    for (auto& [Word, Id] : Pairs)
        ATarget.AddInt(Word, Id);
}

// Deciphered text is parsed into local lists and reaches the target only once all its checks have
// passed, which is how a damaged file leaves the target's entries alone.
void TWordIndex::LoadWordList(bool ANODC, bool AReloadExcluded)
{
    const QString FileName = WordListPath();
    // The enciphered bytes are needed even when the copy will serve, because the copy is matched
    // against them.
    const QByteArray Cipher = ReadWholeFile(FileName);
    const QByteArray Password = FKeys.WordListPassword();

    TSimpleSortStringList& Target = ANODC ? GlobalWordListNODC : GlobalWordListDC;
    // The sorted copy beside the word list spares deciphering, parsing and sorting; it is
    // used only when it belongs to these bytes and this password.
    bool FromCopy = false;
    // Read() appends to an empty, unsorted list, so a target that already has entries goes
    // straight to deciphering.
    if (Target.Count() == 0) {
        Target.SetSorted(false);
        FromCopy = TWordListCopy::Read(FileName, Cipher, Password, ANODC, Target);
        Target.SetSorted(true);
    }
    if (!FromCopy) {
        QByteArray Plain;
        try {
            Plain = DecodeString(Cipher, Password);
        } catch (const std::exception&) {
            throw EFileError(
                DamagedWordList(FileName, QCoreApplication::translate("TWordIndex", "it cannot be deciphered")));
        }
        // Stateless makes a UTF-8 sequence cut off at the end count as an error instead of being
        // held back for a further call. The conversion runs when the result is assigned to Text,
        // so hasError() has to come after it.
        QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString Text = Decoder.decode(Plain);
        if (Decoder.hasError())
            throw EFileError(DamagedWordList(
                FileName, QCoreApplication::translate("TWordIndex", "the deciphered text is not UTF-8")));
        // Both sorted lists are made, for the copy; the target gets the one it asked for.
        TSimpleSortStringList Words;
        // Parsed unfolded even for an NODC load, since the DC list for the copy needs the original
        // spelling.
        ParseWordListPlainText(Text, Words, false, FileName);
        TSimpleSortStringList DC;
        TSimpleSortStringList NODC;
        SortedLists(Words, DC, NODC);
        const TSimpleSortStringList& Loaded = ANODC ? NODC : DC;
        Target.SetSorted(false);
        Target.Reserve(Target.Count() + Loaded.Count());
        for (int I = 0; I < Loaded.Count(); ++I)
            Target.AddInt(Loaded.Strings(I), Loaded.IntObject(I));
        Target.SetSorted(true);
        WriteCopy(Cipher, DC, NODC);
    }
    (ANODC ? GlobalWordListNODC_ID_Table : GlobalWordListDC_ID_Table).Clear();
    Target.SetDuplicates(ANODC ? TDuplicates::Accept : TDuplicates::Ignore);

    // The counters in memory are replaced by those on disk at each load, so changed counters must
    // be saved first if they are to be kept.
    LoadWordListCounter();

    if (AReloadExcluded) {
        GlobalExcludeWordList.Clear();
        GlobalExcludeWordList.SetSorted(true);
        if (FExcludedWordLoader)
            FExcludedWordLoader(GlobalExcludeWordList);
    }
}

// Each entry keeps its word ID in both lists. The ID is what links a folded word to its DC word,
// as the two may stand at different positions once sorted.
void TWordIndex::SortedLists(const TSortStringList& AWords, TSimpleSortStringList& ADC, TSimpleSortStringList& ANODC)
{
    ADC.SetSorted(false);
    ANODC.SetSorted(false);
    ADC.Reserve(AWords.Count());
    ANODC.Reserve(AWords.Count());
    for (int I = 0; I < AWords.Count(); ++I) {
        QString Folded = AWords.Strings(I);
        FoldDiacritics(Folded);
        ADC.AddInt(AWords.Strings(I), AWords.IntObject(I));
        ANODC.AddInt(Folded, AWords.IntObject(I));
    }
    ADC.SetSorted(true);
    ANODC.SetSorted(true);
}

void TWordIndex::WriteCopy(const QByteArray& ACipher, const TSortStringList& ADC, const TSortStringList& ANODC) const
{
    // The copy only saves time: a folder that cannot take it leaves the next load to
    // decipher the word list again.
    try {
        TWordListCopy::Write(WordListPath(), ACipher, FKeys.WordListPassword(), ADC, ANODC);
    } catch (const EFileError&) {
    }
}

// Returns without raising when the file cannot be used. CountersUsable then sees a count that does
// not match a filled list.
void TWordIndex::LoadWordListCounter()
{
    GlobalWordListCounter.Clear();
    QFile File(CounterPath());
    if (!File.exists() || File.size() % 4 != 0 || !File.open(QIODevice::ReadOnly))
        return;
    const QByteArray Bytes = File.readAll();
    if (Bytes.size() % 4 != 0)
        return;
    const int Count = static_cast<int>(Bytes.size() / 4);
    GlobalWordListCounter.SetCapacity(Count);
    // Bytes 05 01 00 00 give 5 + 256 = 261 on a machine of either byte order. The cast to uint32_t
    // comes before the shift because a byte of 0x80 or more shifted by 24 would not fit an int.
    const auto* P = reinterpret_cast<const unsigned char*>(Bytes.constData());
    for (int I = 0; I < Count; ++I, P += 4)
        GlobalWordListCounter.Add(static_cast<int32_t>(uint32_t(P[0]) | uint32_t(P[1]) << 8 | uint32_t(P[2]) << 16 |
                                                       uint32_t(P[3]) << 24));
}

void TWordIndex::SaveWordList()
{
    const QByteArray Plain = WordListPlainText(*GlobalWordList).toUtf8();
    const QByteArray Cipher = EncodeString(Plain, FKeys.WordListPassword());
    // This has to come before WriteCopy, because the copy records the word list file's
    // modification time.
    TFileWriter::WriteFile(WordListPath(), Cipher);
    // The sorted copy for the next process, from the DC list just written (folded and sorted
    // for NODC as a load would).
    if (GlobalWordList == &GlobalWordListDC) {
        TSimpleSortStringList DC;
        TSimpleSortStringList NODC;
        SortedLists(GlobalWordListDC, DC, NODC);
        WriteCopy(Cipher, DC, NODC);
    }
}

void TWordIndex::SaveWordListCounter()
{
    QByteArray Bytes;
    Bytes.resize(qsizetype(GlobalWordListCounter.Count()) * 4);
    auto* P = reinterpret_cast<unsigned char*>(Bytes.data());
    for (int I = 0; I < GlobalWordListCounter.Count(); ++I, P += 4) {
        // Unsigned, so that the bytes of a negative counter are well defined: -1 is written as FF
        // FF FF FF.
        const auto V = static_cast<uint32_t>(GlobalWordListCounter.Items(I));
        P[0] = V & 0xFF;
        P[1] = (V >> 8) & 0xFF;
        P[2] = (V >> 16) & 0xFF;
        P[3] = V >> 24;
    }
    TFileWriter::WriteFile(CounterPath(), Bytes);
}

bool TWordIndex::CountersUsable() const
{
    return GlobalWordListCounter.Count() == GlobalWordList->Count();
}

void TWordIndex::ClearWordLists()
{
    GlobalWordListDC.Clear();
    GlobalWordListNODC.Clear();
    GlobalWordListDC_ID_Table.Clear();
    GlobalWordListNODC_ID_Table.Clear();
    GlobalWordListCounter.Clear();
}

// Entries with IDs 3, 1, 2 in list order give the table -1, 1, 2, 0. The -1 for ID 0 is added even
// for an empty list, so a table that has been built never has Count() 0.
void TWordIndex::BuildIDTable(const TSortStringList& AList, TIntList& ATable)
{
    ATable.Clear();
    ATable.Add(-1);
    for (int I = 0; I < AList.Count(); ++I) {
        const auto Id = static_cast<int>(AList.IntObject(I));
        if (Id < 0)
            continue;
        // Gaps are padded with -1. For a parsed list the check that no ID exceeds the number of
        // pairs keeps the table at most one longer than that number.
        while (ATable.Count() <= Id)
            ATable.Add(-1);
        ATable.SetItem(Id, I);
    }
}

const TIntList& TWordIndex::WordListDC_ID_Table()
{
    // Count() 0 means not built yet. An existing table is returned as it is, so whoever changes
    // the list must clear it. The build follows the load because LoadWordList clears this table.
    if (GlobalWordListDC_ID_Table.Count() == 0) {
        if (GlobalWordListDC.Count() == 0)
            LoadWordList(false, false);
        BuildIDTable(GlobalWordListDC, GlobalWordListDC_ID_Table);
    }
    return GlobalWordListDC_ID_Table;
}

const TIntList& TWordIndex::WordListNODC_ID_Table()
{
    if (GlobalWordListNODC_ID_Table.Count() == 0) {
        if (GlobalWordListNODC.Count() == 0)
            LoadWordList(true, false);
        BuildIDTable(GlobalWordListNODC, GlobalWordListNODC_ID_Table);
    }
    return GlobalWordListNODC_ID_Table;
}

void TWordIndex::EnsureWordListLoaded(bool ANODC, TUserInterface& AUI)
{
    if ((ANODC ? GlobalWordListNODC : GlobalWordListDC).Count() > 0)
        return;
    // The guard lives until the function is left, also when LoadWordList raises.
    TWaitWindowGuard Wait(AUI, QCoreApplication::translate("TWordIndex", "Please wait while loading word list..."));
    LoadWordList(ANODC, true);
}
