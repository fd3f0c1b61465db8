/*
 * Checks the word list's string cipher against a second implementation built from single-block
 * encryptions, so that a change in the key, the starting register or the chaining shows as a
 * different result. The same texts are then decoded with the right password and with a wrong one.
 */
#include "core/GcryptInit.h"
#include "core/WordListCipher.h"

#include <QString>
#include <gcrypt.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace {

// Blowfish CFB8 written out byte by byte over single-block ECB encryptions.
QByteArray ReferenceEncode(const QByteArray& APlain, const QByteArray& APassword)
{
    // The cipher key is the 20-byte SHA-1 digest of the password, so its size does not depend on
    // the password's length.
    unsigned char Key[20];
    gcry_md_hash_buffer(GCRY_MD_SHA1, Key, APassword.constData(), static_cast<size_t>(APassword.size()));
    gcry_cipher_hd_t Ecb = nullptr;
    EXPECT_EQ(gcry_cipher_open(&Ecb, GCRY_CIPHER_BLOWFISH, GCRY_CIPHER_MODE_ECB, 0), 0u);
    EXPECT_EQ(gcry_cipher_setkey(Ecb, Key, sizeof(Key)), 0u);
    unsigned char Register[8];
    // The starting register is eight 0xFF bytes encrypted once; given a null input, the library
    // encrypts the buffer in place.
    std::fill(std::begin(Register), std::end(Register), 0xFF);
    gcry_cipher_encrypt(Ecb, Register, 8, nullptr, 0);
    QByteArray Cipher;
    for (const char Plain : APlain) {
        unsigned char Block[8];
        gcry_cipher_encrypt(Ecb, Block, 8, Register, 8);
        // Only the first byte of the encrypted register is used. The cipher byte, not the plain
        // one, then enters the register at its end, so the next byte depends on it.
        const unsigned char C = Block[0] ^ static_cast<unsigned char>(Plain);
        std::memmove(Register, Register + 1, 7);
        Register[7] = C;
        Cipher.append(static_cast<char>(C));
    }
    gcry_cipher_close(Ecb);
    return Cipher.toBase64();
}

TEST(WordListCipherTest, StringCipherIsBlowfishCfb8)
{
    EnsureGcryptInitialised();  // the reference below calls the cipher library itself
    const QByteArray Password = "word list secret";
    // The last text is long enough to be deciphered in parallel pieces, of an odd length.
    QByteArray Long;
    // The text needs about 119000 rounds, and that times 7919 is about 941 million, which still
    // fits an int.
    for (int I = 0; Long.size() < 700001; ++I)
        Long += QByteArray::number(I * 7919 % 100003) + ' ';
    Long.truncate(700001);
    const QByteArray Texts[] = {"a", "abcdefgh", QStringLiteral("Mind: anxiety \u00e0 la \u017e, 12 words").toUtf8(),
                                QByteArray(1000, 'q'), Long};
    for (const QByteArray& Text : Texts) {
        const QByteArray Encoded = EncodeString(Text, Password);
        EXPECT_EQ(Encoded, ReferenceEncode(Text, Password)) << Text.left(40).constData();
        EXPECT_EQ(Encoded.size() % 4, 0);
        EXPECT_FALSE(Encoded.contains('\n'));
        EXPECT_EQ(EncodeString(Text, Password), Encoded);  // every call starts afresh
        EXPECT_TRUE(DecodeString(Encoded, Password) == Text) << Text.left(40).constData();
        // A wrong password is not reported: it gives other bytes of the same length, so the size
        // tells a caller nothing.
        const QByteArray Wrong = DecodeString(Encoded, "other");
        EXPECT_EQ(Wrong.size(), Text.size());
        EXPECT_NE(Wrong, Text);
    }
    EXPECT_EQ(EncodeString(QByteArray(), Password), QByteArray());
    EXPECT_EQ(DecodeString(QByteArray(), Password), QByteArray());
    // Garbage decodes to some bytes without failing.
    (void)DecodeString("!!not*base64~~=\x01\xff", Password);
}

}  // namespace
