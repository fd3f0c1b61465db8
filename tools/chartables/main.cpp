// Generates src/text/CharTables.cpp: the word-character table, the diacritics-folding table
// and the simple lower/upper case mappings, built from Unicode 5.2 data.
//
//   gen-chartables DATA_DIR OUTPUT
//
// DATA_DIR (tools/chartables/data) holds bmp-letters.txt and bmp-modifier-letters.txt (the
// BMP code points whose Unicode 5.2 category is a letter / Lm, one hexadecimal code point a
// line) and a current UnicodeData.txt and DerivedAge.txt. Decompositions and case mappings
// are taken only for code points assigned in 5.2 or earlier (later ones count as unassigned:
// they decompose and case-map to themselves). The program checks the expected counts and a
// set of known mappings before it writes OUTPUT.
#include <QByteArray>
#include <QFile>
#include <QList>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>

#include <algorithm>
#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <vector>

namespace {

constexpr int ExpectedWordChars = 20812;
constexpr int ExpectedFoldEntries = 1385;
constexpr int ExpectedLowerMappings = 989;
constexpr int ExpectedUpperMappings = 997;
constexpr char32_t FoldLast = 0x33CD;

// CJK ideographs used as numerals: the only word characters of the unified ideograph ranges.
constexpr std::array<char32_t, 64> NumeralIdeographs = {
    0x3405, 0x3483, 0x382A, 0x3B4D, 0x4E00, 0x4E03, 0x4E07, 0x4E08, 0x4E09, 0x4E5D, 0x4E8C, 0x4E94, 0x4E95,
    0x4E96, 0x4EBF, 0x4EC0, 0x4EDF, 0x4EE8, 0x4F0D, 0x4F70, 0x5104, 0x5146, 0x5169, 0x516A, 0x516B, 0x516C,
    0x516D, 0x5341, 0x5342, 0x5343, 0x5344, 0x5345, 0x534C, 0x53C1, 0x53C2, 0x53C3, 0x53C4, 0x56DB, 0x58F1,
    0x58F9, 0x5E7A, 0x5EFE, 0x5EFF, 0x5F0C, 0x5F0D, 0x5F0E, 0x5F0F, 0x5F10, 0x62FE, 0x634C, 0x67D2, 0x6F06,
    0x7396, 0x767E, 0x8086, 0x842C, 0x8CAE, 0x8CB3, 0x8D30, 0x9621, 0x9646, 0x964C, 0x9678, 0x96F6};

[[noreturn]] void Fail(const QString& AMessage)
{
    throw std::runtime_error(AMessage.toStdString());
}

QList<QByteArray> ReadLines(const QString& AFileName)
{
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly))
        Fail(QStringLiteral("Cannot read \"%1\": %2").arg(AFileName, File.errorString()));
    return File.readAll().split('\n');
}

char32_t ParseCodePoint(const QByteArray& AText, const QString& AFileName)
{
    bool Ok = false;
    const uint Value = AText.trimmed().toUInt(&Ok, 16);
    if (!Ok || Value > 0x10FFFF)
        Fail(QStringLiteral("Bad code point \"%1\" in \"%2\"").arg(QString::fromLatin1(AText), AFileName));
    return Value;
}

std::set<char32_t> ReadCodePointList(const QString& AFileName)
{
    std::set<char32_t> Result;
    for (const QByteArray& Line : ReadLines(AFileName))
        if (!Line.trimmed().isEmpty())
            Result.insert(ParseCodePoint(Line, AFileName));
    return Result;
}

// Code points assigned in Unicode 5.2 or earlier.
std::vector<bool> ReadAssignedBy52(const QString& AFileName)
{
    std::vector<bool> Result(0x110000, false);
    for (QByteArray Line : ReadLines(AFileName)) {
        const int Hash = Line.indexOf('#');
        if (Hash >= 0)
            Line.truncate(Hash);
        const QList<QByteArray> Fields = Line.split(';');
        if (Fields.size() < 2)
            continue;
        const QList<QByteArray> Version = Fields[1].trimmed().split('.');
        if (Version.size() != 2)
            Fail(QStringLiteral("Bad age in \"%1\"").arg(AFileName));
        const int Age = Version[0].toInt() * 100 + Version[1].toInt();
        if (Age > 502)
            continue;
        const QList<QByteArray> Range = Fields[0].trimmed().split('.');  // "A..B" splits into A, "", B
        const char32_t First = ParseCodePoint(Range.first(), AFileName);
        const char32_t Last = ParseCodePoint(Range.last(), AFileName);
        for (char32_t C = First; C <= Last; ++C)
            Result[C] = true;
    }
    return Result;
}

// Decomposition mappings (canonical and compatibility alike) of single code points.
std::map<char32_t, std::vector<char32_t>> ReadDecompositions(const QString& AFileName)
{
    std::map<char32_t, std::vector<char32_t>> Result;
    for (const QByteArray& Line : ReadLines(AFileName)) {
        const QList<QByteArray> Fields = Line.split(';');
        if (Fields.size() < 6 || Fields[5].isEmpty())
            continue;
        std::vector<char32_t> Mapping;
        for (const QByteArray& Part : Fields[5].split(' '))
            if (!Part.isEmpty() && !Part.startsWith('<'))
                Mapping.push_back(ParseCodePoint(Part, AFileName));
        Result[ParseCodePoint(Fields[0], AFileName)] = Mapping;
    }
    return Result;
}

// Simple lower- and upper-case mappings of the BMP (fields 13 and 12 of UnicodeData.txt),
// kept only when both the code point and its mapping were assigned in 5.2 or earlier.
struct TCaseMappings {
    std::vector<char16_t> Lower = Identity();
    std::vector<char16_t> Upper = Identity();

    static std::vector<char16_t> Identity()
    {
        std::vector<char16_t> Result(65536);
        for (int C = 0; C < 65536; ++C)
            Result[C] = static_cast<char16_t>(C);
        return Result;
    }
};

TCaseMappings ReadCaseMappings(const QString& AFileName, const std::vector<bool>& AAssigned)
{
    TCaseMappings Result;
    for (const QByteArray& Line : ReadLines(AFileName)) {
        const QList<QByteArray> Fields = Line.split(';');
        if (Fields.size() < 14)
            continue;
        const char32_t C = ParseCodePoint(Fields[0], AFileName);
        if (C > 0xFFFF || !AAssigned[C])
            continue;
        const auto Take = [&](const QByteArray& AField, std::vector<char16_t>& ATable) {
            if (AField.trimmed().isEmpty())
                return;
            const char32_t To = ParseCodePoint(AField, AFileName);
            if (To <= 0xFFFF && AAssigned[To])
                ATable[C] = static_cast<char16_t>(To);
        };
        Take(Fields[12], Result.Upper);
        Take(Fields[13], Result.Lower);
    }
    return Result;
}

class TDecomposer {
public:
    TDecomposer(std::map<char32_t, std::vector<char32_t>> AMappings, std::vector<bool> AAssigned)
        : FMappings(std::move(AMappings)), FAssigned(std::move(AAssigned))
    {
    }

    // Full compatibility decomposition (NFKD without reordering, which cannot change the
    // set of characters the folding rule looks at).
    void Decompose(char32_t AChar, std::vector<char32_t>& AOut) const
    {
        constexpr char32_t SBase = 0xAC00, LBase = 0x1100, VBase = 0x1161, TBase = 0x11A7;
        constexpr int VCount = 21, TCount = 28, NCount = VCount * TCount, SCount = 19 * NCount;
        if (!FAssigned[AChar]) {
            AOut.push_back(AChar);
            return;
        }
        if (AChar >= SBase && AChar < SBase + SCount) {
            const int S = static_cast<int>(AChar - SBase);
            AOut.push_back(LBase + S / NCount);
            AOut.push_back(VBase + (S % NCount) / TCount);
            if (S % TCount != 0)
                AOut.push_back(TBase + S % TCount);
            return;
        }
        const auto It = FMappings.find(AChar);
        if (It == FMappings.end()) {
            AOut.push_back(AChar);
            return;
        }
        for (const char32_t Part : It->second)
            Decompose(Part, AOut);
    }

private:
    std::map<char32_t, std::vector<char32_t>> FMappings;
    std::vector<bool> FAssigned;
};

struct TTables {
    std::vector<uint8_t> WordChar = std::vector<uint8_t>(65536, 0);
    std::vector<char16_t> Fold = std::vector<char16_t>(FoldLast, 0);  // entry c - 1
    TCaseMappings Case;
};

TTables BuildTables(const std::set<char32_t>& ALetters, const std::set<char32_t>& AModifiers,
                    const TDecomposer& ADecomposer, TCaseMappings ACase)
{
    TTables Tables;
    Tables.Case = std::move(ACase);
    const std::set<char32_t> Numerals(NumeralIdeographs.begin(), NumeralIdeographs.end());
    for (const char32_t C : ALetters) {
        if (C > 0xFFFF)
            continue;
        const bool Unified = (C >= 0x3400 && C <= 0x4DB5) || (C >= 0x4E00 && C <= 0x9FCB);
        if (!Unified || Numerals.count(C))
            Tables.WordChar[C] = 1;
    }
    for (char32_t C = 1; C <= FoldLast; ++C) {
        std::vector<char32_t> Decomposition;
        ADecomposer.Decompose(C, Decomposition);
        char32_t Entry = C;
        if (!(Decomposition.size() == 1 && Decomposition[0] == C)) {
            std::set<char32_t> Kept;
            for (const char32_t D : Decomposition)
                if (D <= 0xFFFF && Tables.WordChar[D] && !AModifiers.count(D))
                    Kept.insert(D);
            if (Kept.size() == 1)
                Entry = *Kept.begin();
        }
        Tables.Fold[C - 1] = static_cast<char16_t>(Entry);
    }
    return Tables;
}

char16_t Folded(const TTables& ATables, char16_t AChar)
{
    return (AChar >= 1 && AChar <= FoldLast) ? ATables.Fold[AChar - 1] : AChar;
}

void Check(const TTables& ATables)
{
    int WordChars = 0;
    for (const uint8_t V : ATables.WordChar)
        WordChars += V;
    if (WordChars != ExpectedWordChars)
        Fail(QStringLiteral("%1 word characters instead of %2").arg(WordChars).arg(ExpectedWordChars));
    int FoldEntries = 0;
    for (char32_t C = 1; C <= FoldLast; ++C)
        FoldEntries += ATables.Fold[C - 1] != C;
    if (FoldEntries != ExpectedFoldEntries)
        Fail(QStringLiteral("%1 folding entries instead of %2").arg(FoldEntries).arg(ExpectedFoldEntries));

    // Known foldings: é e, Ž Z, ſ s, µ μ, ª a, ŉ n, ά α, й и, Ŀ L, Ⅲ I, À A; unchanged: ĳ ǆ ß æ ø đ
    // and the code points U+2095..U+209C that 5.2 had not assigned.
    const std::vector<std::pair<char16_t, char16_t>> Foldings = {
        {0x00E9, 0x0065}, {0x017D, 0x005A}, {0x017F, 0x0073}, {0x00B5, 0x03BC}, {0x00AA, 0x0061},
        {0x0149, 0x006E}, {0x03AC, 0x03B1}, {0x0439, 0x0438}, {0x013F, 0x004C}, {0x2162, 0x0049},
        {0x00C0, 0x0041}, {0x0133, 0x0133}, {0x01C6, 0x01C6}, {0x00DF, 0x00DF}, {0x00E6, 0x00E6},
        {0x00F8, 0x00F8}, {0x0111, 0x0111}};
    for (const auto& [From, To] : Foldings)
        if (Folded(ATables, From) != To)
            Fail(QStringLiteral("U+%1 folds to U+%2, expected U+%3")
                     .arg(int(From), 4, 16, QChar('0'))
                     .arg(int(Folded(ATables, From)), 4, 16, QChar('0'))
                     .arg(int(To), 4, 16, QChar('0')));
    for (char16_t C = 0x2095; C <= 0x209C; ++C)
        if (Folded(ATables, C) != C)
            Fail(QStringLiteral("U+%1 must fold to itself").arg(int(C), 4, 16, QChar('0')));
    int LowerMappings = 0;
    int UpperMappings = 0;
    for (int C = 0; C < 65536; ++C) {
        LowerMappings += ATables.Case.Lower[C] != C;
        UpperMappings += ATables.Case.Upper[C] != C;
    }
    if (LowerMappings != ExpectedLowerMappings || UpperMappings != ExpectedUpperMappings)
        Fail(QStringLiteral("%1 lower-case and %2 upper-case mappings instead of %3 and %4")
                 .arg(LowerMappings).arg(UpperMappings).arg(ExpectedLowerMappings).arg(ExpectedUpperMappings));
    // Known case mappings (from, lower, upper): İ i, ᾳ ᾼ, ǅ ǆ Ǆ, Σ σ, ς Σ, ß and ŉ without a
    // one-unit upper case, ɥ (its capital came after 5.2), Georgian without case in 5.2.
    const std::vector<std::array<char16_t, 3>> CaseMappings = {
        {0x0130, 0x0069, 0x0130}, {0x1FB3, 0x1FB3, 0x1FBC}, {0x1FBC, 0x1FB3, 0x1FBC}, {0x01C5, 0x01C6, 0x01C4},
        {0x03A3, 0x03C3, 0x03A3}, {0x03C2, 0x03C2, 0x03A3}, {0x00DF, 0x00DF, 0x00DF}, {0x0149, 0x0149, 0x0149},
        {0x0265, 0x0265, 0x0265}, {0x0250, 0x0250, 0x2C6F}, {0x10D0, 0x10D0, 0x10D0}, {0x0041, 0x0061, 0x0041}, {0x00E9, 0x00E9, 0x00C9}};
    for (const auto& [From, Lower, Upper] : CaseMappings)
        if (ATables.Case.Lower[From] != Lower || ATables.Case.Upper[From] != Upper)
            Fail(QStringLiteral("U+%1 maps to U+%2 / U+%3, expected U+%4 / U+%5")
                     .arg(int(From), 4, 16, QChar('0'))
                     .arg(int(ATables.Case.Lower[From]), 4, 16, QChar('0'))
                     .arg(int(ATables.Case.Upper[From]), 4, 16, QChar('0'))
                     .arg(int(Lower), 4, 16, QChar('0'))
                     .arg(int(Upper), 4, 16, QChar('0')));
    // Word characters: not digits, apostrophe, hyphen, underscore, no-break space; but ª µ º ß.
    for (const char16_t C : {u'0', u'9', u'\'', u'-', u'_', u'\u00A0'})
        if (ATables.WordChar[C])
            Fail(QStringLiteral("U+%1 must not be a word character").arg(int(C), 4, 16, QChar('0')));
    for (const char16_t C : {u'\u00AA', u'\u00B5', u'\u00BA', u'\u00DF'})
        if (!ATables.WordChar[C])
            Fail(QStringLiteral("U+%1 must be a word character").arg(int(C), 4, 16, QChar('0')));
}

// A case mapping as two stages: the block of each 256 code units and, per distinct block, the
// 256 differences (mapping - code unit, modulo 2^16). Unmapped blocks share block 0.
void RenderCaseMapping(QByteArray& AOut, const char* AName, const std::vector<char16_t>& AMapping)
{
    std::vector<std::vector<uint16_t>> Blocks{std::vector<uint16_t>(256, 0)};
    std::vector<int> BlockOf(256, 0);
    for (int B = 0; B < 256; ++B) {
        std::vector<uint16_t> Deltas(256);
        for (int I = 0; I < 256; ++I)
            Deltas[I] = static_cast<uint16_t>(AMapping[B * 256 + I] - (B * 256 + I));
        const auto Same = std::find(Blocks.begin(), Blocks.end(), Deltas);
        BlockOf[B] = static_cast<int>(Same - Blocks.begin());
        if (Same == Blocks.end())
            Blocks.push_back(Deltas);
    }
    AOut += QByteArray("\nconst uint8_t ") + AName + "Blocks[256] = {\n";
    for (int B = 0; B < 256; B += 32) {
        AOut += "   ";
        for (int J = B; J < B + 32; ++J)
            AOut += ' ' + QByteArray::number(BlockOf[J]) + ',';
        AOut += '\n';
    }
    AOut += QByteArray("};\n\nconst uint16_t ") + AName + "Deltas[" + QByteArray::number(qsizetype(Blocks.size())) +
            " * 256] = {\n";
    for (const std::vector<uint16_t>& Block : Blocks) {
        for (int I = 0; I < 256; I += 16) {
            AOut += "   ";
            for (int J = I; J < I + 16; ++J)
                AOut += QByteArray(" 0x") + QByteArray::number(int(Block[J]), 16).toUpper().rightJustified(4, '0') + ',';
            AOut += '\n';
        }
    }
    AOut += "};\n";
}

QByteArray Render(const TTables& ATables)
{
    QByteArray Out;
    Out += "// Generated by tools/chartables from Unicode 5.2 data; do not edit.\n"
           "#include \"text/CharTables.h\"\n\n"
           "const uint8_t WordCharTable[WordCharTableSize] = {\n";
    for (int I = 0; I < 65536; I += 64) {
        Out += "    ";
        for (int J = I; J < I + 64; ++J)
            Out += ATables.WordChar[J] ? "1," : "0,";
        Out += '\n';
    }
    Out += "};\n\nconst char16_t DiacriticsFoldTable[DiacriticsFoldTableSize] = {\n";
    for (size_t I = 0; I < ATables.Fold.size(); I += 12) {
        Out += "   ";
        for (size_t J = I; J < I + 12 && J < ATables.Fold.size(); ++J)
            Out += QByteArray(" 0x") + QByteArray::number(int(ATables.Fold[J]), 16).toUpper().rightJustified(4, '0') + ',';
        Out += '\n';
    }
    Out += "};\n";
    RenderCaseMapping(Out, "LowerCase", ATables.Case.Lower);
    RenderCaseMapping(Out, "UpperCase", ATables.Case.Upper);
    return Out;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: gen-chartables DATA_DIR OUTPUT\n");
        return 2;
    }
    try {
        const QString Data = QString::fromLocal8Bit(argv[1]) + QLatin1Char('/');
        const QString UnicodeData = Data + QStringLiteral("UnicodeData.txt");
        const std::set<char32_t> Letters = ReadCodePointList(Data + QStringLiteral("bmp-letters.txt"));
        const std::set<char32_t> Modifiers = ReadCodePointList(Data + QStringLiteral("bmp-modifier-letters.txt"));
        std::vector<bool> Assigned = ReadAssignedBy52(Data + QStringLiteral("DerivedAge.txt"));
        TCaseMappings Case = ReadCaseMappings(UnicodeData, Assigned);
        const TDecomposer Decomposer(ReadDecompositions(UnicodeData), std::move(Assigned));
        const TTables Tables = BuildTables(Letters, Modifiers, Decomposer, std::move(Case));
        Check(Tables);
        QSaveFile Output(QString::fromLocal8Bit(argv[2]));
        if (!Output.open(QIODevice::WriteOnly) || Output.write(Render(Tables)) < 0 || !Output.commit())
            Fail(QStringLiteral("Cannot write \"%1\": %2").arg(QString::fromLocal8Bit(argv[2]), Output.errorString()));
    } catch (const std::exception& E) {
        std::fprintf(stderr, "gen-chartables: %s\n", E.what());
        return 1;
    }
    return 0;
}
