/*
 * Saves both sorted word lists to one binary file and reads one of them back, provided the file
 * still matches the word list it was made from. Write lays the two sections end to end behind a
 * fixed header that ties them to the enciphered bytes, the file time and the password. Read
 * compares the whole header and the body checksum first, then lets ReadSection check each entry
 * while adding it. A mismatch gives false and an empty target rather than an exception, so the
 * caller can fall back to deciphering.
 */
#include "text/WordListCopy.h"

#include "core/Crc32.h"
#include "core/Errors.h"
#include "core/FileWriter.h"
#include "core/MappedFile.h"
#include "core/SortStringLists.h"
#include "text/TextNormalisation.h"

#include <QCryptographicHash>
#include <cstring>

namespace {

// Header, then the body: the DC section, then the NODC section; a section is one entry per
// list entry: word ID (int32), length in UTF-16 units (uint32), the units, padded to 4 bytes.
constexpr char CopyMagic[8] = {'L', 'X', 'W', 'L', 'C', 'P', 'Y', '1'};
// Copied to and from the file as raw bytes, so the order and width of the fields are the file
// format, with numbers in the byte order of the machine.
struct TCopyHeader {
    char Magic[8];
    int64_t CipherSize;
    int64_t CipherModifiedNs;
    uint32_t CipherCrc;
    uint32_t BodyCrc;
    uint64_t BodyBytes;
    uint32_t DCCount;
    uint32_t NODCCount;
    uint64_t NODCOffset;  // of the NODC section within the body
    uint8_t PasswordDigest[32];
};
// 88 is the plain sum of the field sizes, which shows that the compiler added no padding between
// them.
static_assert(sizeof(TCopyHeader) == 88);

QByteArray PasswordDigest(const QByteArray& APassword)
{
    // The fixed prefix makes the stored digest differ from the plain SHA-256 of the password.
    return QCryptographicHash::hash(QByteArray("lexora word list copy:") + APassword, QCryptographicHash::Sha256);
}

void AppendSection(QByteArray& ABody, const TSortStringList& AList)
{
    for (int I = 0; I < AList.Count(); ++I) {
        const QString& Word = AList.Strings(I);
        const int32_t Id = static_cast<int32_t>(AList.IntObject(I));
        const uint32_t Length = static_cast<uint32_t>(Word.size());
        ABody.append(reinterpret_cast<const char*>(&Id), 4);
        ABody.append(reinterpret_cast<const char*>(&Length), 4);
        ABody.append(reinterpret_cast<const char*>(Word.constData()), Word.size() * 2);
        // Keeps the next entry on a multiple of 4. A three-letter word takes 4 + 4 + 6 + 2 = 16
        // bytes.
        if (Word.size() % 2 != 0)
            ABody.append(2, '\0');
    }
}

// Reads ACount entries from [AFrom, AEnd) into ATarget; false at the first entry that does
// not fit or fails a check.
bool ReadSection(const char* AFrom, const char* AEnd, uint32_t ACount, uint32_t AWords, TSortStringList& ATarget)
{
    ATarget.Reserve(static_cast<int>(ACount));
    const char* P = AFrom;
    QString Previous;
    for (uint32_t I = 0; I < ACount; ++I) {
        if (AEnd - P < 8)
            return false;
        int32_t Id;
        uint32_t Length;
        std::memcpy(&Id, P, 4);
        std::memcpy(&Length, P + 4, 4);
        P += 8;
        // Length in bytes, rounded up to a multiple of 4 as AppendSection pads it: 3 units give 8,
        // 2 units give 4. Computed in 64 bits so that a huge Length cannot wrap round and pass the
        // check below.
        const uint64_t Bytes = (uint64_t(Length) * 2 + 3) & ~uint64_t(3);
        if (Id <= 0 || uint32_t(Id) > AWords || Length == 0 || Bytes > uint64_t(AEnd - P))
            return false;
        QString Word(reinterpret_cast<const QChar*>(P), static_cast<qsizetype>(Length));
        P += Bytes;
        for (const QChar C : Word)
            if (!IsWordChar(C))
                return false;
        // Equal neighbours are allowed, since folded words can coincide. The comparison is the
        // target's own, so the order checked is the one that list uses.
        if (I > 0 && ATarget.CompareStrings(Previous, Word) > 0)
            return false;
        ATarget.AddInt(Word, Id);
        Previous = std::move(Word);
    }
    // Bytes left over after the last entry mean that count and section do not match.
    return P == AEnd;
}

}  // namespace

QString TWordListCopy::FileName(const QString& AWordListPath)
{
    return AWordListPath + QStringLiteral(".sorted");
}

void TWordListCopy::Write(const QString& AWordListPath, const QByteArray& ACipher, const QByteArray& APassword,
                          const TSortStringList& ADC, const TSortStringList& ANODC)
{
    QByteArray Body;
    AppendSection(Body, ADC);
    const qsizetype NODCOffset = Body.size();
    AppendSection(Body, ANODC);

    TCopyHeader Header;
    std::memset(&Header, 0, sizeof Header);
    std::memcpy(Header.Magic, CopyMagic, sizeof CopyMagic);
    // The time comes from the file on disk, while size and CRC come from ACipher, so the word list
    // must already have been written with these bytes.
    const TFileIdentity Cipher = TFileIdentity::Of(AWordListPath);
    Header.CipherSize = ACipher.size();
    Header.CipherModifiedNs = Cipher.ModifiedNs;
    Header.CipherCrc = Crc32Of(ACipher.constData(), static_cast<size_t>(ACipher.size()));
    Header.BodyCrc = Crc32Of(Body.constData(), static_cast<size_t>(Body.size()));
    Header.BodyBytes = static_cast<uint64_t>(Body.size());
    Header.DCCount = static_cast<uint32_t>(ADC.Count());
    Header.NODCCount = static_cast<uint32_t>(ANODC.Count());
    Header.NODCOffset = static_cast<uint64_t>(NODCOffset);
    const QByteArray Digest = PasswordDigest(APassword);
    std::memcpy(Header.PasswordDigest, Digest.constData(), sizeof Header.PasswordDigest);

    TFileWriter Writer(FileName(AWordListPath), TFileWriter::TAccess::Private);
    Writer.Open();
    Writer.Write(reinterpret_cast<const char*>(&Header), sizeof Header);
    Writer.Write(Body);
    Writer.Commit();
}

bool TWordListCopy::Read(const QString& AWordListPath, const QByteArray& ACipher, const QByteArray& APassword,
                         bool ANODC, TSortStringList& ATarget)
{
    std::unique_ptr<TMappedFile> File;
    try {
        File = TMappedFile::Open(FileName(AWordListPath));
    } catch (const EFileError&) {
        return false;
    }
    if (File->Size() < static_cast<qint64>(sizeof(TCopyHeader)))
        return false;
    TCopyHeader Header;
    std::memcpy(&Header, File->Bytes(), sizeof Header);
    const char* Body = File->Bytes() + sizeof Header;
    const QByteArray Digest = PasswordDigest(APassword);
    // The order matters: BodyBytes is matched with the file size before the CRC reads that many
    // bytes, and the two CRCs, which go through whole buffers, come last.
    if (std::memcmp(Header.Magic, CopyMagic, sizeof CopyMagic) != 0 ||
        Header.BodyBytes != static_cast<uint64_t>(File->Size()) - sizeof Header || Header.NODCOffset > Header.BodyBytes ||
        Header.DCCount != Header.NODCCount || Header.CipherSize != ACipher.size() ||
        Header.CipherModifiedNs != TFileIdentity::Of(AWordListPath).ModifiedNs ||
        std::memcmp(Header.PasswordDigest, Digest.constData(), sizeof Header.PasswordDigest) != 0 ||
        Header.CipherCrc != Crc32Of(ACipher.constData(), static_cast<size_t>(ACipher.size())) ||
        Header.BodyCrc != Crc32Of(Body, static_cast<size_t>(Header.BodyBytes)))
        return false;
    // The DC section runs from 0 to NODCOffset and the NODC section from there to the end of the
    // body. With a DC section of 48 bytes, the NODC entries start at byte 48.
    const char* From = Body + (ANODC ? Header.NODCOffset : 0);
    const char* End = ANODC ? Body + Header.BodyBytes : Body + Header.NODCOffset;
    const uint32_t Count = ANODC ? Header.NODCCount : Header.DCCount;
    // Faults() is asked after the entries are read, as ReadSection takes them straight from the
    // mapping. ATarget may be partly filled by then, hence the Clear().
    if (!ReadSection(From, End, Count, Header.DCCount, ATarget) || File->Faults() != 0) {
        ATarget.Clear();
        return false;
    }
    return true;
}
