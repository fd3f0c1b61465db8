#include "core/WordListCipher.h"

#include "core/Errors.h"
#include "core/GcryptInit.h"

#include <QCoreApplication>

#include <gcrypt.h>

#include <algorithm>
#include <memory>
#include <thread>
#include <vector>

namespace {

[[noreturn]] void RaiseCipherError(gcry_error_t AError)
{
    throw EMMError(QCoreApplication::translate("WordListCipher", "String cipher failed: %1")
                       .arg(QString::fromUtf8(gcry_strerror(AError))));
}

void CheckGcrypt(gcry_error_t AError)
{
    if (AError)
        RaiseCipherError(AError);
}

using TCipherHandle = std::unique_ptr<std::remove_pointer_t<gcry_cipher_hd_t>, void (*)(gcry_cipher_hd_t)>;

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
    CheckGcrypt(gcry_cipher_encrypt(OpenBlowfish(GCRY_CIPHER_MODE_ECB, Key).get(), Iv, sizeof(Iv), nullptr, 0));

    QByteArray Result(AData.size(), Qt::Uninitialized);
    if (AData.isEmpty())
        return Result;
    auto* Out = reinterpret_cast<unsigned char*>(Result.data());
    const auto* In = reinterpret_cast<const unsigned char*>(AData.constData());
    const size_t Size = static_cast<size_t>(AData.size());
    const size_t Pieces =
        AEncrypt || Size < ParallelDecipherSize ? 1 : std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    const size_t PieceSize = Size / Pieces;
    std::vector<gcry_error_t> Errors(Pieces, 0);
    auto Run = [&](size_t APiece) {
        const size_t Start = APiece * PieceSize;
        const size_t Length = APiece + 1 == Pieces ? Size - Start : PieceSize;
        try {
            TCipherHandle Cfb = OpenBlowfish(GCRY_CIPHER_MODE_CFB8, Key);
            gcry_error_t Error = gcry_cipher_setiv(Cfb.get(), APiece == 0 ? Iv : In + Start - sizeof(Iv), sizeof(Iv));
            if (!Error)
                Error = AEncrypt ? gcry_cipher_encrypt(Cfb.get(), Out + Start, Length, In + Start, Length)
                                 : gcry_cipher_decrypt(Cfb.get(), Out + Start, Length, In + Start, Length);
            Errors[APiece] = Error;
        } catch (const EMMError&) {
            Errors[APiece] = gcry_error(GPG_ERR_GENERAL);
        }
    };
    std::vector<std::thread> Workers;
    for (size_t Piece = 1; Piece < Pieces; ++Piece)
        Workers.emplace_back(Run, Piece);
    Run(0);
    for (std::thread& Worker : Workers)
        Worker.join();
    for (const gcry_error_t Error : Errors)
        CheckGcrypt(Error);
    return Result;
}

}  // namespace

QByteArray EncodeString(const QByteArray& ASourceUtf8, const QByteArray& APassword)
{
    if (ASourceUtf8.isEmpty())
        return QByteArray();
    return BlowfishCfb8(ASourceUtf8, APassword, true).toBase64();
}

QByteArray DecodeString(const QByteArray& AText, const QByteArray& APassword)
{
    const QByteArray Cipher = QByteArray::fromBase64(AText);
    if (Cipher.isEmpty())
        return QByteArray();
    return BlowfishCfb8(Cipher, APassword, false);
}
