/*
 * Resolves paths against the application folder, reads and writes whole files, tests and rewrites
 * text, measures how far two words are apart, enciphers strings and downloads over HTTP. An
 * instance holds just the folder path and an optional UI pointer that the wait calls forward to.
 * Both cipher directions run through one routine, which derives the key and the start register
 * from the password on every call. Both web calls share one download routine that waits in a local
 * event loop and hands the body to a callback. Failures to write, cipher or download are raised as
 * exceptions, so a save that returns at all returns true.
 */
#include "core/OstrelServices.h"

#include "core/FileWriter.h"
#include "core/GcryptInit.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <gcrypt.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// A download that receives nothing for this long is given up.
constexpr int WebTransferTimeoutMs = 60000;

[[noreturn]] void RaiseCipherError(gcry_error_t AError)
{
    throw EMMError(QStringLiteral("String cipher failed: %1").arg(QString::fromUtf8(gcry_strerror(AError))));
}

void CheckGcrypt(gcry_error_t AError)
{
    if (AError)
        RaiseCipherError(AError);
}

using TCipherHandle = std::unique_ptr<std::remove_pointer_t<gcry_cipher_hd_t>, void (*)(gcry_cipher_hd_t)>;

// The array reference keeps the key length in the type, so sizeof(AKey) is 20 and not the size of
// a pointer. The raw handle gets its owner before the key is set, so a refused key still closes
// it.
TCipherHandle OpenBlowfish(int AMode, const unsigned char (&AKey)[20])
{
    gcry_cipher_hd_t Raw = nullptr;
    CheckGcrypt(gcry_cipher_open(&Raw, GCRY_CIPHER_BLOWFISH, AMode, 0));
    TCipherHandle Handle(Raw, gcry_cipher_close);
    CheckGcrypt(gcry_cipher_setkey(Handle.get(), AKey, sizeof(AKey)));
    return Handle;
}

// Inputs from this size on are deciphered in parallel pieces (a word list is megabytes).
constexpr size_t ParallelDecipherSize = 256 * 1024;

// Blowfish keyed with the SHA-1 digest of the password, in 8-bit cipher feedback mode whose
// register starts as eight 0xFF bytes encrypted once in ECB mode. In that mode each byte is
// deciphered from the eight cipher bytes before it, so a long input is deciphered in pieces
// on every core, each piece's register being the cipher bytes that precede it.
QByteArray BlowfishCfb8(const QByteArray& AData, const QByteArray& APassword, bool AEncrypt)
{
    EnsureGcryptInitialised();
    unsigned char Key[20];
    gcry_md_hash_buffer(GCRY_MD_SHA1, Key, APassword.constData(), static_cast<size_t>(APassword.size()));
    unsigned char Iv[8];
    std::fill(std::begin(Iv), std::end(Iv), 0xFF);
    // With no input buffer gcrypt works in place, turning the 0xFF bytes into the start register.
    // The temporary handle lives until the end of this statement, long enough for the call.
    CheckGcrypt(gcry_cipher_encrypt(OpenBlowfish(GCRY_CIPHER_MODE_ECB, Key).get(), Iv, sizeof(Iv), nullptr, 0));

    QByteArray Result(AData.size(), Qt::Uninitialized);
    if (AData.isEmpty())
        return Result;
    auto* Out = reinterpret_cast<unsigned char*>(Result.data());
    const auto* In = reinterpret_cast<const unsigned char*>(AData.constData());
    const size_t Size = static_cast<size_t>(AData.size());
    // Encryption stays in one piece because each byte needs the cipher bytes produced just before
    // it. hardware_concurrency() may report 0, hence the lower bound of 1.
    const size_t Pieces =
        AEncrypt || Size < ParallelDecipherSize ? 1 : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    const size_t PieceSize = Size / Pieces;
    std::vector<gcry_error_t> Errors(Pieces, 0);
    auto Run = [&](size_t APiece) {
        const size_t Start = APiece * PieceSize;
        // The last piece takes the remainder: 1,000,003 bytes in 8 pieces give seven of 125,000
        // and a last one of 125,003.
        const size_t Length = APiece + 1 == Pieces ? Size - Start : PieceSize;
        try {
            TCipherHandle Cfb = OpenBlowfish(GCRY_CIPHER_MODE_CFB8, Key);
            // Stepping back eight bytes stays inside the input, since a split input has pieces of
            // at least 32 KiB. Piece 0 has nothing before it and takes the computed register.
            gcry_error_t Error = gcry_cipher_setiv(Cfb.get(), APiece == 0 ? Iv : In + Start - sizeof(Iv), sizeof(Iv));
            if (!Error)
                Error = AEncrypt ? gcry_cipher_encrypt(Cfb.get(), Out + Start, Length, In + Start, Length)
                                 : gcry_cipher_decrypt(Cfb.get(), Out + Start, Length, In + Start, Length);
            Errors[APiece] = Error;
        } catch (const EMMError&) {
            // An exception leaving a thread function would end the program, so it becomes an error
            // code in this piece's own slot, which needs no lock.
            Errors[APiece] = gcry_error(GPG_ERR_GENERAL);
        }
    };
    std::vector<std::thread> Workers;
    for (size_t Piece = 1; Piece < Pieces; ++Piece)
        Workers.emplace_back(Run, Piece);
    // The calling thread does piece 0 itself, so one piece means no extra thread.
    Run(0);
    for (std::thread& Worker : Workers)
        Worker.join();
    // Errors are raised only after the joins: throwing earlier would destroy running std::thread
    // objects, which terminates the program, and the pieces use this function's locals.
    for (const gcry_error_t Error : Errors)
        CheckGcrypt(Error);
    return Result;
}

// Text that upper-casing leaves unchanged counts as upper case, so digits and punctuation pass
// too: "7" gives true.
bool HasUpperCaseAt(const QString& AText, int AStart, int ALength)
{
    const QString Character = AText.mid(AStart, ALength);
    return Character.toUpper() == Character;
}

[[noreturn]] void RaiseFileError(const QString& AAction, const QString& AFileName, const QString& AReason)
{
    // The three-argument form of arg() fills all places in one pass, so a "%1" inside a file name
    // is not replaced.
    throw EFileError(QStringLiteral("Cannot %1 file \"%2\": %3").arg(AAction, AFileName, AReason));
}

void SaveBytes(const QString& AFileName, const QByteArray& ABytes)
{
    TFileWriter::WriteFile(AFileName, ABytes);
}

}  // namespace

// Strips trailing slashes because the path methods add their own: "/opt/app//" becomes "/opt/app",
// while a lone "/" is kept. The UI pointer is not owned and must outlive this object.
TOstrelServices::TOstrelServices(const QString& AAppPath, TUserInterface* AUI) : FAppPath(AAppPath), FUI(AUI)
{
    while (FAppPath.size() > 1 && FAppPath.endsWith(QLatin1Char('/')))
        FAppPath.chop(1);
    EnsureGcryptInitialised();
}

// Paths stored by the other platform use "\" and may begin with one to mean "inside the
// application folder"; both are read with "/".
QString TOstrelServices::GetFullPath(const QString& APath) const
{
    // This test must come before the backslashes are turned; afterwards "\data\a.db" would look
    // like an absolute path instead of one inside the application folder.
    if (APath.isEmpty() || APath.startsWith(QLatin1Char('/')))
        return APath;
    QString Path = APath;
    Path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (Path.startsWith(QLatin1Char('/')))
        return FAppPath + Path;
    return FAppPath + QLatin1Char('/') + Path;
}

// Undoes GetFullPath for paths inside the application folder. The prefix includes the slash, so
// with "/opt/app" the path "/opt/app2/x" comes back whole, while "/opt/app/data/x" gives "data/x".
QString TOstrelServices::GetRelativePath(const QString& APath) const
{
    const QString Prefix = FAppPath + QLatin1Char('/');
    if (APath.startsWith(Prefix, Qt::CaseSensitive))
        return APath.mid(Prefix.size());
    return APath;
}

QString TOstrelServices::GetFileDir(const QString& AFileName)
{
    // Either separator counts and the later one wins; lastIndexOf gives -1 for a missing one, so
    // the maximum is negative only when both are missing.
    const qsizetype Slash = std::max(AFileName.lastIndexOf(QLatin1Char('/')), AFileName.lastIndexOf(QLatin1Char('\\')));
    if (Slash < 0)
        return QString();
    if (Slash == 0)
        return AFileName.left(1);  // the root folder keeps its separator
    return AFileName.left(Slash);
}

qint64 TOstrelServices::GetFileSize(const QString& AFileName)
{
    const QFileInfo Info(AFileName);
    // -1 tells a missing file from an empty one, whose size is 0.
    return Info.exists() ? Info.size() : -1;
}

bool TOstrelServices::SaveUTF8StrToFile(const QString& AFileName, const QByteArray& AUtf8)
{
    SaveBytes(AFileName, AUtf8);
    return true;
}

QByteArray TOstrelServices::LoadUTF8StrFromFile(const QString& AFileName)
{
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly))
        RaiseFileError(QStringLiteral("open"), AFileName, File.errorString());
    QByteArray Data = File.readAll();
    // readAll() returns whatever it got even when reading fails midway, so the error state is
    // checked before the data may pass as the whole file.
    if (File.error() != QFileDevice::NoError)
        RaiseFileError(QStringLiteral("read"), AFileName, File.errorString());
    return Data;
}

bool TOstrelServices::SaveStrToFile(const QString& AFileName, const QString& AText)
{
    // UTF-16 little-endian code units, no byte-order mark.
    QByteArray Bytes(AText.size() * 2, Qt::Uninitialized);
    // Writing each unit through qToLittleEndian gives the same bytes on any processor. A character
    // outside the basic plane is two units and so takes four bytes.
    for (qsizetype I = 0; I < AText.size(); ++I)
        qToLittleEndian<quint16>(AText.at(I).unicode(), Bytes.data() + 2 * I);
    SaveBytes(AFileName, Bytes);
    return true;
}

// Splits at every separator and keeps empty pieces, so n separators give n + 1 pieces: "a,,b,"
// becomes "a", "", "b", "". An empty source gives an empty list, not one empty piece.
void TOstrelServices::RozlozString(const QString& ASource, QChar ASeparator, QStringList& AList)
{
    AList.clear();
    if (ASource.isEmpty())
        return;
    QString Piece;
    for (const QChar C : ASource) {
        if (C == ASeparator) {
            AList.append(Piece);
            Piece.clear();
        } else
            Piece.append(C);
    }
    // The last piece: non-empty, or empty because the source ends with the separator.
    AList.append(Piece);
}

// Doubles each AChar, the way SQL escapes a quote inside a quoted literal: "it's" becomes "it''s".
// The surrounding quotes are left to the caller.
QString TOstrelServices::Apostrofy(const QString& AText, QChar AChar)
{
    QString Result = AText;
    Result.replace(AChar, QString(2, AChar));
    return Result;
}

bool TOstrelServices::HasFirstUpperCase(const QString& AText)
{
    if (AText.isEmpty())
        return false;
    // A surrogate pair is tested as one character; half a pair has no case mapping, would come
    // back unchanged and so always count as upper case.
    const int Length = (AText.size() > 1 && AText.at(0).isHighSurrogate() && AText.at(1).isLowSurrogate()) ? 2 : 1;
    return HasUpperCaseAt(AText, 0, Length);
}

bool TOstrelServices::HasLastUpperCase(const QString& AText)
{
    if (AText.isEmpty())
        return false;
    const int Last = static_cast<int>(AText.size()) - 1;
    // Looks backwards for the same reason: a low surrogate at the end belongs to the unit before
    // it.
    if (Last > 0 && AText.at(Last).isLowSurrogate() && AText.at(Last - 1).isHighSurrogate())
        return HasUpperCaseAt(AText, Last - 1, 2);
    return HasUpperCaseAt(AText, Last, 1);
}

QString TOstrelServices::ReplaceHTMLCharacters(const QString& AText)
{
    QString Result = AText;
    // The ampersand must go first, otherwise the "&" of a fresh "&lt;" would be escaped again into
    // "&amp;lt;". Quotes stay as they are.
    Result.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    Result.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    Result.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    return Result;
}

// Accepts ASCII digits alone, so a sign, a point or a space gives false. Empty text gives true, as
// all_of does on an empty range.
bool TOstrelServices::IsDecimalNumber(const QString& AText)
{
    return std::all_of(AText.begin(), AText.end(), [](QChar C) { return C >= u'0' && C <= u'9'; });
}

bool TOstrelServices::IsHexadecimalNumber(const QString& AText)
{
    return std::all_of(AText.begin(), AText.end(), [](QChar C) {
        return (C >= u'0' && C <= u'9') || (C >= u'A' && C <= u'F') || (C >= u'a' && C <= u'f');
    });
}

// 26 is SQLite's result code for "file is not a database", which a wrong key produces because the
// deciphered header makes no sense. The match needs the number between spaces, so it depends on
// how the message is worded.
bool TOstrelServices::SQLiteIncorrectPassword(const QString& AMessage)
{
    return AMessage.contains(QLatin1String(" 26 "));
}

// Optimal string alignment distance over UTF-16 code units, with three rolling rows.
int TOstrelServices::DamerauLevenshteinDistance(const QString& AS1, const QString& AS2)
{
    // The distance never exceeds the longer length, so with that as the limit the bounded version
    // returns the exact value. The cap keeps its ALimit + 1 from overflowing.
    const qsizetype Longest = std::max(AS1.size(), AS2.size());
    return DamerauLevenshteinDistanceAtMost(AS1, AS2, static_cast<int>(std::min<qsizetype>(Longest, INT32_MAX - 1)));
}

int TOstrelServices::DamerauLevenshteinDistanceAtMost(const QString& AS1, const QString& AS2, int ALimit)
{
    // The distance is symmetric, so the shorter text can always form the columns, which keeps the
    // rows small.
    const QString& Long = AS1.size() >= AS2.size() ? AS1 : AS2;
    const QString& Short = AS1.size() >= AS2.size() ? AS2 : AS1;
    const int Over = ALimit + 1;
    // One edit changes the length by at most one, so lengths 9 and 5 are at least 4 apart and fail
    // a limit of 3 with no table at all.
    if (ALimit < 0 || Long.size() - Short.size() > ALimit)
        return Over;
    // A shared beginning adds nothing to the distance. If it uses up the shorter text, the rest of
    // the longer one is the answer: "house" and "houses" leave N = 1.
    qsizetype Prefix = 0;
    while (Prefix < Short.size() && Long.at(Prefix) == Short.at(Prefix))
        ++Prefix;
    const QChar* L = Long.constData() + Prefix;
    const QChar* S = Short.constData() + Prefix;
    const int N = static_cast<int>(Long.size() - Prefix);
    const int M = static_cast<int>(Short.size() - Prefix);
    if (M == 0)
        return N <= ALimit ? N : Over;

    // Three rows, kept between calls (word-list scans call this once per word).
    thread_local std::vector<int> Rows;
    // Resizing can move the storage, so the row pointers are taken afterwards. Old values may
    // remain in it: only the first Previous row is filled here, and the other two are written
    // before they are read.
    Rows.resize(3 * static_cast<size_t>(M + 1));
    int* Current = Rows.data();
    int* Previous = Current + (M + 1);
    int* BeforePrevious = Previous + (M + 1);
    for (int K = 0; K <= M; ++K)
        Previous[K] = K;
    // A row's values are at least the smaller minimum of the two rows before it, so once two
    // rows in a row exceed the limit, so does the distance.
    int PreviousMin = 0;
    for (int J = 1; J <= N; ++J) {
        Current[0] = J;
        int RowMin = J;
        for (int K = 1; K <= M; ++K) {
            const int Cost = L[J - 1] == S[K - 1] ? 0 : 1;
            int Value = std::min({Current[K - 1] + 1, Previous[K] + 1, Previous[K - 1] + Cost});
            // Two neighbouring characters in swapped order cost one edit, counted from two rows
            // back: for "ab" and "ba" the last cell drops from 2 to 0 + 1 = 1.
            if (J > 1 && K > 1 && L[J - 1] == S[K - 2] && L[J - 2] == S[K - 1])
                Value = std::min(Value, BeforePrevious[K - 2] + Cost);
            Current[K] = Value;
            RowMin = std::min(RowMin, Value);
        }
        // One row over the limit is not enough to stop, because a swap in the next row can still
        // build on the row before it.
        if (RowMin > ALimit && PreviousMin > ALimit)
            return Over;
        PreviousMin = RowMin;
        // After both swaps Previous is the row just filled, BeforePrevious the one before it, and
        // Current the oldest, free to be overwritten. That is why the result is read from Previous
        // after the loop.
        std::swap(BeforePrevious, Previous);
        std::swap(Previous, Current);
    }
    return Previous[M] <= ALimit ? Previous[M] : Over;
}

// The cipher keeps the length and Base64 makes the bytes plain text, four characters for every
// three bytes begun: 10 bytes give 16 characters.
QByteArray TOstrelServices::EncodeString(const QByteArray& ASourceUtf8, const QByteArray& APassword)
{
    if (ASourceUtf8.isEmpty())
        return QByteArray();
    return BlowfishCfb8(ASourceUtf8, APassword, true).toBase64();
}

// Reverses EncodeString. No check value is stored with the text, so another password gives
// different bytes of the same length, not an error.
QByteArray TOstrelServices::DecodeString(const QByteArray& AText, const QByteArray& APassword)
{
    const QByteArray Cipher = QByteArray::fromBase64(AText);
    if (Cipher.isEmpty())
        return QByteArray();
    return BlowfishCfb8(Cipher, APassword, false);
}

bool TOstrelServices::SQLiteTableExists(TSQLiteDatabase& ADatabase, const QString& ATableName)
{
    // sqlite_master holds views and indexes too, hence the type test. The name is compared
    // case-sensitively, so it must be spelled as in the CREATE statement.
    TSQLiteQuery Query(ADatabase, QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?1"));
    Query.BindText(1, ATableName);
    return Query.Next() && Query.AsInt(0) == 1;
}

// Writes the time as it stands, with no zone or conversion. The fixed-width fields from year down
// to second make the texts sort by time; an invalid date gives an empty string.
QString TOstrelServices::DateToISOStr(const QDateTime& ADateTime)
{
    return ADateTime.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

bool TOstrelServices::IsStrTRUE(const QString& AText)
{
    // Any letter case passes, unlike the stored program options, where only the exact "TRUE"
    // counts; surrounding spaces are not trimmed.
    return AText.toUpper() == QLatin1String("TRUE");
}

bool TOstrelServices::ContainsNumber(const QString& AText)
{
    return std::any_of(AText.begin(), AText.end(), [](QChar C) { return C >= u'0' && C <= u'9'; });
}

namespace {

// Runs one HTTP GET of AAddress, handing the body to ASink piece by piece as it arrives.
void Download(const QString& AAddress, const TWebLimits& ALimits, const std::function<void(const QByteArray&)>& ASink)
{
    // Strict parsing rejects a malformed address instead of repairing it.
    const QUrl Url(AAddress, QUrl::StrictMode);
    const QString Scheme = Url.scheme().toLower();
    if (!Url.isValid() || (Scheme != QLatin1String("http") && Scheme != QLatin1String("https")) || Url.host().isEmpty())
        throw EFileError(QStringLiteral("Invalid web address \"%1\"").arg(AAddress));
    if (!QCoreApplication::instance())
        throw EFileError(QStringLiteral("Cannot download \"%1\": no application event loop").arg(AAddress));

    QNetworkAccessManager Manager;
    Manager.setProxy(QNetworkProxy::NoProxy);
    QNetworkRequest Request(Url);
    Request.setTransferTimeout(WebTransferTimeoutMs);
    // Declared after the manager so that it is destroyed first: the manager owns its replies as
    // their parent and would otherwise delete this one before the unique_ptr does.
    std::unique_ptr<QNetworkReply> Reply(Manager.get(Request));
    // Small pieces are taken as they come, so the body never piles up in memory.
    Reply->setReadBufferSize(1 << 20);

    QString Stopped;  // the limit or the sink's failure that ended the transfer
    bool LimitReached = false;
    qint64 Received = 0;
    const auto Stop = [&](const QString& AReason, bool ALimit) {
        // The first reason wins and is stored before abort(), which can run the connected handlers
        // at once; they see it and do nothing more.
        if (Stopped.isEmpty()) {
            Stopped = AReason;
            LimitReached = ALimit;
        }
        Reply->abort();
    };
    const qint64 MB = 1024 * 1024;
    // A cap of whole megabytes is shown as such: 67,108,864 gives "64 MB", but 1,500,000 gives
    // "1500000 bytes".
    const QString Cap = ALimits.MaxBytes % MB == 0 ? QStringLiteral("%1 MB").arg(ALimits.MaxBytes / MB)
                                                    : QStringLiteral("%1 bytes").arg(ALimits.MaxBytes);
    const QString TooLarge = QStringLiteral("Cannot download \"%1\": the answer is larger than %2").arg(AAddress, Cap);
    const auto Take = [&] {
        if (!Stopped.isEmpty())
            return;
        const QByteArray Piece = Reply->readAll();
        if (Piece.isEmpty())
            return;
        // Counted before the piece is handed on, so the sink never gets more than MaxBytes in
        // total; a body of exactly that size passes.
        Received += Piece.size();
        if (Received > ALimits.MaxBytes)
            return Stop(TooLarge, true);
        // An exception must not travel through Qt's signal handling and event loop, so its message
        // is kept here and raised again once the loop has ended.
        try {
            ASink(Piece);
        } catch (const EMMError& E) {
            Stop(E.Message(), false);
        }
    };
    const auto CheckLength = [&] {
        const QVariant Length = Reply->header(QNetworkRequest::ContentLengthHeader);
        // Refuses a declared oversize before the body is read. An answer without this header
        // yields an invalid value, and the running count in Take is then the limit.
        if (Length.isValid() && Length.toLongLong() > ALimits.MaxBytes)
            Stop(TooLarge, true);
    };

    if (!Reply->isFinished()) {
        // The caller waits here while window events and other sockets keep being served.
        QEventLoop Loop;
        QTimer Deadline;
        Deadline.setSingleShot(true);
        QObject::connect(&Deadline, &QTimer::timeout, &Loop, [&] {
            Stop(QStringLiteral("Cannot download \"%1\": no complete answer within %2 seconds")
                     .arg(AAddress)
                     .arg(ALimits.DeadlineMs / 1000.0),
                 true);
        });
        // Loop is the context object of these connections, so they end with it and no handler runs
        // once the wait is over.
        QObject::connect(Reply.get(), &QNetworkReply::metaDataChanged, &Loop, CheckLength);
        QObject::connect(Reply.get(), &QNetworkReply::readyRead, &Loop, Take);
        QObject::connect(Reply.get(), &QNetworkReply::finished, &Loop, &QEventLoop::quit);
        Deadline.start(ALimits.DeadlineMs);
        // Asked again because a quit() sent before exec() is lost, and the loop would then wait
        // for a signal that has already passed.
        if (!Reply->isFinished())
            Loop.exec();
    }
    // Picks up bytes left unread when the transfer finished, and the whole body if the reply was
    // finished before the loop was needed.
    if (Stopped.isEmpty()) {
        CheckLength();
        Take();
    }
    // Comes before the reply's own error, because abort() leaves a "canceled" error there that
    // would hide the real reason.
    if (!Stopped.isEmpty()) {
        if (LimitReached)
            throw EWebLimitError(Stopped);
        throw EFileError(Stopped);
    }
    // Without an HTTP answer the attribute is empty and reads as 0, so a failed connection falls
    // through to the network error below.
    const int Status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (Status >= 400)
        throw EFileError(QStringLiteral("Cannot download \"%1\": HTTP status %2").arg(AAddress).arg(Status));
    if (Reply->error() != QNetworkReply::NoError)
        throw EFileError(QStringLiteral("Cannot download \"%1\": %2").arg(AAddress, Reply->errorString()));
}

}  // namespace

bool TOstrelServices::GetFileFromWeb(const QString& AAddress, const QString& ATargetFile, const TWebLimits& ALimits)
{
    // The body of an error answer reaches the sink before its status is judged, so the file may be
    // written in vain. Commit() is reached only when Download returns normally.
    TFileWriter File(ATargetFile);
    bool Opened = false;
    Download(AAddress, ALimits, [&](const QByteArray& APiece) {
        if (!Opened) {
            File.Open();
            Opened = true;
        }
        File.Write(APiece);
    });
    if (!Opened)
        File.Open();  // an empty body makes an empty file
    File.Commit();
    return true;
}

// Gathers the body in memory, so MaxBytes also bounds its size; after a failure the part received
// so far is dropped.
QByteArray TOstrelServices::GetStrFromWeb(const QString& AAddress, const TWebLimits& ALimits)
{
    QByteArray Body;
    Download(AAddress, ALimits, [&](const QByteArray& APiece) { Body += APiece; });
    return Body;
}

// Without a UI the wait calls do nothing, and this one and WaitEnd report false.
bool TOstrelServices::WaitStart(const QString& AMessage)
{
    return FUI ? FUI->WaitStart(AMessage) : false;
}

bool TOstrelServices::WaitEnd()
{
    return FUI ? FUI->WaitEnd() : false;
}

void TOstrelServices::WaitSetMsg(const QString& AMessage)
{
    if (FUI)
        FUI->WaitSetMsg(AMessage);
}
