/*
 * Maps case and diacritics one code unit at a time and decodes HTML character references. The case
 * and folding functions keep the length, so an index into a word stays valid in its mapped forms.
 * DecodeCharacterReference works on an entity list that LoadHTMLEntityList has filled: either a
 * caller's own or the shared one from SharedHTMLEntityList.
 */
#include "text/TextNormalisation.h"

#include "core/SortStringLists.h"

#include <algorithm>

namespace {

// The 252 named character references of HTML 4.01, plus "apos".
struct TEntity {
    // The name without "&" and ";", in its exact case.
    const char16_t* Name;
    int CodePoint;
};
// The order here does not matter, as LoadHTMLEntityList sorts on insertion. A new name may have at
// most 9 characters (the longest now, "thetasym", has 8), or DecodeCharacterReference will not
// find its ";". A code point must fit in 16 bits, as the present ones do, because the decoder
// returns a single code unit.
constexpr TEntity HTMLEntities[] = {
    {u"AElig", 198}, {u"Aacute", 193}, {u"Acirc", 194}, {u"Agrave", 192}, {u"Alpha", 913}, {u"Aring", 197},
    {u"Atilde", 195}, {u"Auml", 196}, {u"Beta", 914}, {u"Ccedil", 199}, {u"Chi", 935}, {u"Dagger", 8225},
    {u"Delta", 916}, {u"ETH", 208}, {u"Eacute", 201}, {u"Ecirc", 202}, {u"Egrave", 200}, {u"Epsilon", 917},
    {u"Eta", 919}, {u"Euml", 203}, {u"Gamma", 915}, {u"Iacute", 205}, {u"Icirc", 206}, {u"Igrave", 204},
    {u"Iota", 921}, {u"Iuml", 207}, {u"Kappa", 922}, {u"Lambda", 923}, {u"Mu", 924}, {u"Ntilde", 209},
    {u"Nu", 925}, {u"OElig", 338}, {u"Oacute", 211}, {u"Ocirc", 212}, {u"Ograve", 210}, {u"Omega", 937},
    {u"Omicron", 927}, {u"Oslash", 216}, {u"Otilde", 213}, {u"Ouml", 214}, {u"Phi", 934}, {u"Pi", 928},
    {u"Prime", 8243}, {u"Psi", 936}, {u"Rho", 929}, {u"Scaron", 352}, {u"Sigma", 931}, {u"THORN", 222},
    {u"Tau", 932}, {u"Theta", 920}, {u"Uacute", 218}, {u"Ucirc", 219}, {u"Ugrave", 217}, {u"Upsilon", 933},
    {u"Uuml", 220}, {u"Xi", 926}, {u"Yacute", 221}, {u"Yuml", 376}, {u"Zeta", 918}, {u"aacute", 225},
    {u"acirc", 226}, {u"acute", 180}, {u"aelig", 230}, {u"agrave", 224}, {u"alefsym", 8501}, {u"alpha", 945},
    {u"amp", 38}, {u"and", 8743}, {u"ang", 8736}, {u"aring", 229}, {u"asymp", 8776}, {u"atilde", 227},
    {u"auml", 228}, {u"bdquo", 8222}, {u"beta", 946}, {u"brvbar", 166}, {u"bull", 8226}, {u"cap", 8745},
    {u"ccedil", 231}, {u"cedil", 184}, {u"cent", 162}, {u"chi", 967}, {u"circ", 710}, {u"clubs", 9827},
    {u"cong", 8773}, {u"copy", 169}, {u"crarr", 8629}, {u"cup", 8746}, {u"curren", 164}, {u"dArr", 8659},
    {u"dagger", 8224}, {u"darr", 8595}, {u"deg", 176}, {u"delta", 948}, {u"diams", 9830}, {u"divide", 247},
    {u"eacute", 233}, {u"ecirc", 234}, {u"egrave", 232}, {u"empty", 8709}, {u"emsp", 8195}, {u"ensp", 8194},
    {u"epsilon", 949}, {u"equiv", 8801}, {u"eta", 951}, {u"eth", 240}, {u"euml", 235}, {u"euro", 8364},
    {u"exist", 8707}, {u"fnof", 402}, {u"forall", 8704}, {u"frac12", 189}, {u"frac14", 188}, {u"frac34", 190},
    {u"frasl", 8260}, {u"gamma", 947}, {u"ge", 8805}, {u"gt", 62}, {u"hArr", 8660}, {u"harr", 8596},
    {u"hearts", 9829}, {u"hellip", 8230}, {u"iacute", 237}, {u"icirc", 238}, {u"iexcl", 161}, {u"igrave", 236},
    {u"image", 8465}, {u"infin", 8734}, {u"int", 8747}, {u"iota", 953}, {u"iquest", 191}, {u"isin", 8712},
    {u"iuml", 239}, {u"kappa", 954}, {u"lArr", 8656}, {u"lambda", 955}, {u"lang", 9001}, {u"laquo", 171},
    {u"larr", 8592}, {u"lceil", 8968}, {u"ldquo", 8220}, {u"le", 8804}, {u"lfloor", 8970}, {u"lowast", 8727},
    {u"loz", 9674}, {u"lrm", 8206}, {u"lsaquo", 8249}, {u"lsquo", 8216}, {u"lt", 60}, {u"macr", 175},
    {u"mdash", 8212}, {u"micro", 181}, {u"middot", 183}, {u"minus", 8722}, {u"mu", 956}, {u"nabla", 8711},
    {u"nbsp", 160}, {u"ndash", 8211}, {u"ne", 8800}, {u"ni", 8715}, {u"not", 172}, {u"notin", 8713},
    {u"nsub", 8836}, {u"ntilde", 241}, {u"nu", 957}, {u"oacute", 243}, {u"ocirc", 244}, {u"oelig", 339},
    {u"ograve", 242}, {u"oline", 8254}, {u"omega", 969}, {u"omicron", 959}, {u"oplus", 8853}, {u"or", 8744},
    {u"ordf", 170}, {u"ordm", 186}, {u"oslash", 248}, {u"otilde", 245}, {u"otimes", 8855}, {u"ouml", 246},
    {u"para", 182}, {u"part", 8706}, {u"permil", 8240}, {u"perp", 8869}, {u"phi", 966}, {u"pi", 960},
    {u"piv", 982}, {u"plusmn", 177}, {u"pound", 163}, {u"prime", 8242}, {u"prod", 8719}, {u"prop", 8733},
    {u"psi", 968}, {u"quot", 34}, {u"rArr", 8658}, {u"radic", 8730}, {u"rang", 9002}, {u"raquo", 187},
    {u"rarr", 8594}, {u"rceil", 8969}, {u"rdquo", 8221}, {u"real", 8476}, {u"reg", 174}, {u"rfloor", 8971},
    {u"rho", 961}, {u"rlm", 8207}, {u"rsaquo", 8250}, {u"rsquo", 8217}, {u"sbquo", 8218}, {u"scaron", 353},
    {u"sdot", 8901}, {u"sect", 167}, {u"shy", 173}, {u"sigma", 963}, {u"sigmaf", 962}, {u"sim", 8764},
    {u"spades", 9824}, {u"sub", 8834}, {u"sube", 8838}, {u"sum", 8721}, {u"sup", 8835}, {u"sup1", 185},
    {u"sup2", 178}, {u"sup3", 179}, {u"supe", 8839}, {u"szlig", 223}, {u"tau", 964}, {u"there4", 8756},
    {u"theta", 952}, {u"thetasym", 977}, {u"thinsp", 8201}, {u"thorn", 254}, {u"tilde", 732}, {u"times", 215},
    {u"trade", 8482}, {u"uArr", 8657}, {u"uacute", 250}, {u"uarr", 8593}, {u"ucirc", 251}, {u"ugrave", 249},
    {u"uml", 168}, {u"upsih", 978}, {u"upsilon", 965}, {u"uuml", 252}, {u"weierp", 8472}, {u"xi", 958},
    {u"yacute", 253}, {u"yen", 165}, {u"yuml", 255}, {u"zeta", 950}, {u"zwj", 8205}, {u"zwnj", 8204},
    {u"apos", 39},
};

// Accepts ASCII digits alone, so "&#+5;" and "&# 5;" are no references. The empty text is refused
// as well, which rules out "&#;".
bool IsDecimalDigits(QStringView AText)
{
    for (const QChar C : AText)
        if (C < u'0' || C > u'9')
            return false;
    return !AText.isEmpty();
}

bool IsHexDigits(QStringView AText)
{
    for (const QChar C : AText)
        if (!((C >= u'0' && C <= u'9') || (C >= u'a' && C <= u'f') || (C >= u'A' && C <= u'F')))
            return false;
    return !AText.isEmpty();
}

}  // namespace

void FoldDiacritics(QString& AText)
{
    for (QChar& C : AText)
        C = QChar(FoldDiacriticsChar(C.unicode()));
}

QString SimpleLowerCase(QStringView AText)
{
    // The buffer starts uninitialised, which is fine only because the loop writes every position;
    // the mapping is one unit to one unit, so the size is known beforehand.
    QString Result(AText.size(), Qt::Uninitialized);
    for (qsizetype I = 0; I < AText.size(); ++I)
        Result[I] = QChar(LowerCaseChar(AText[I].unicode()));
    return Result;
}

QString SimpleUpperCase(QStringView AText)
{
    QString Result(AText.size(), Qt::Uninitialized);
    for (qsizetype I = 0; I < AText.size(); ++I)
        Result[I] = QChar(UpperCaseChar(AText[I].unicode()));
    return Result;
}

QString NODCForm(QStringView AWord)
{
    QString Result = SimpleLowerCase(AWord);
    FoldDiacritics(Result);
    return Result;
}

bool IsCapitalWord(QStringView AWord)
{
    if (AWord.isEmpty())
        return false;
    const char16_t First = AWord[0].unicode();
    // A character without an upper-case form passes, so a word beginning with "ß" is capital here,
    // while HasFirstUpperCase says it is not.
    return UpperCaseChar(First) == First;
}

char16_t SearchUpperCaseChar(char16_t AChar)
{
    constexpr char16_t SharpS = 0x00DF;
    constexpr char16_t CapitalSharpS = 0x1E9E;
    // "ß" maps to one unit and not to "SS", so the length is kept here too. Because the result
    // differs from "ß", IsSearchUpperCase reads "ß" as lower case.
    return AChar == SharpS ? CapitalSharpS : UpperCaseChar(AChar);
}

namespace {

bool IsSearchUpperCase(QChar AChar)
{
    return SearchUpperCaseChar(AChar.unicode()) == AChar.unicode();
}

}  // namespace

bool HasFirstUpperCase(QStringView AText)
{
    return !AText.isEmpty() && IsSearchUpperCase(AText.front());
}

bool HasLastUpperCase(QStringView AText)
{
    return !AText.isEmpty() && IsSearchUpperCase(AText.back());
}

// Looks for a ";" shortly behind the "&", then reads what lies between as a hexadecimal number, a
// decimal number or a name. The caller must have seen the "&" at AIndex; that is not checked here.
// AReference is written only on success, so after false it still holds its old content.
bool DecodeCharacterReference(QStringView AText, int AIndex, const TSimpleSortStringList& AEntityList,
                              TCharacterReference& AReference)
{
    constexpr int MaxFollowing = 10;
    // The window is 10 units: up to 9 for the reference and one for the ";". Near the end of the
    // text it shrinks, and an "&" in last place leaves 0.
    const qsizetype Available = std::min<qsizetype>(MaxFollowing, AText.size() - AIndex - 1);
    if (Available <= 0)
        return false;
    const QStringView Following = AText.sliced(AIndex + 1, Available);
    const qsizetype Semicolon = Following.indexOf(u';');
    // Covers both -1 (no ";" in the window) and 0 ("&;"), so Body below has at least one character
    // and Body[0] may be read.
    if (Semicolon <= 0)
        return false;
    const QStringView Body = Following.first(Semicolon);
    uint Value = 0;
    bool Ok = false;
    // The size test comes before Body[1] is read. "&#x;" gets in here but fails on its empty
    // digits; a capital X goes to the decimal branch and fails there.
    if (Body[0] == u'#' && Body.size() >= 2 && Body[1] == u'x') {
        const QStringView Digits = Body.sliced(2);
        if (IsHexDigits(Digits))
            Value = Digits.toUInt(&Ok, 16);  // at most 7 digits: never overflows
    } else if (Body[0] == u'#') {
        const QStringView Digits = Body.sliced(1);
        if (IsDecimalDigits(Digits))
            Value = Digits.toUInt(&Ok, 10);  // at most 8 digits: never overflows
    } else {
        int Index = 0;
        // The lookup is case-sensitive because names differ by case alone: "Eacute" is 201,
        // "eacute" is 233.
        if (AEntityList.Find(Body.toString(), Index)) {
            Value = static_cast<uint>(AEntityList.IntObject(Index));
            Ok = true;
        }
    }
    if (!Ok)
        return false;
    AReference.Char = static_cast<char16_t>(Value & 0xFFFF);
    // For "caf&eacute;!" AIndex is 3 and the ";" stands at 6 in the window, so the index is 3 + 1
    // + 6 = 10. Callers set their loop index to it and let the loop step past.
    AReference.SemicolonIndex = AIndex + 1 + static_cast<int>(Semicolon);
    return true;
}

const TSimpleSortStringList& SharedHTMLEntityList()
{
    // Filled on the first call; the language guarantees that this happens once even when threads
    // arrive together. The list lives until the program ends, so the returned reference may be
    // kept.
    static const TSimpleSortStringList List = [] {
        TSimpleSortStringList Entities;
        LoadHTMLEntityList(Entities);
        return Entities;
    }();
    return List;
}

void LoadHTMLEntityList(TSimpleSortStringList& AList)
{
    AList.Clear();
    // Sorting is switched on while the list is still empty, so each AddInt puts its entry in place
    // and Find can be used straight after the loop.
    AList.SetSorted(true);
    AList.SetDuplicates(TDuplicates::Ignore);
    for (const TEntity& Entity : HTMLEntities)
        AList.AddInt(QString::fromUtf16(Entity.Name), Entity.CodePoint);
}

void LoadEOSHTMLTagList(TSimpleSortStringList& AList)
{
    AList.Clear();
    AList.SetSorted(true);
    // The lookup compares the complete tag text, so each spelling needs an entry of its own, as
    // the two forms of the line break show. Entries must be lower case, because IsEOSHTMLTag gets
    // its tag lower-cased.
    for (const char* Tag : {"</li>", "<br>", "<br />", "</p>"})
        AList.Add(QString::fromLatin1(Tag));
}
