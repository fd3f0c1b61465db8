/*
 * Opens index files as arrays of int32, by mapping them or by reading them into memory, and tests
 * them before they are put into a caller's list of images. Opening tests just the file size, a
 * walk over the records tests the structure and optionally the contents, and a separate pass
 * compares size and CRC-32 with a small companion file. That pass can run in the caller's thread
 * or in the background, where a stop flag and a future held by the image link the two threads.
 * Damage is raised as an exception naming the file, and the list-loading functions turn it into a
 * user message and a false result.
 */
#include "text/IndexFiles.h"

#include "core/Crc32.h"
#include "core/Errors.h"
#include "core/FileWriter.h"
#include "core/MappedFile.h"
#include "core/UserInterface.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Values are used without byte swapping, both in the images and in the checksum record copied with
// memcpy, so a big-endian build would misread existing files.
static_assert(std::endian::native == std::endian::little, "index images are read in place as little-endian int32");

QString IndexFileName(const QString& AAppPath, const char* ABase, int AMMId)
{
    const QString Number = AMMId == 1 ? QString() : QString::number(AMMId);
    return AAppPath + QLatin1Char('/') + QLatin1String(ABase) + Number + QStringLiteral(".idx");
}

// Checksum file: "LXIDXCRC", int64 size of the index file, uint32 CRC-32, uint32 0.
constexpr char ChecksumMagic[8] = {'L', 'X', 'I', 'D', 'X', 'C', 'R', 'C'};
constexpr int ChecksumFileSize = 24;

// The array starts zero-filled, so the last four bytes stay 0 without being written. The offsets 8
// and 16 must match those CheckChecksumUnless reads from.
QByteArray ChecksumRecord(qint64 ASize, uint32_t ACrc)
{
    QByteArray Bytes(ChecksumFileSize, '\0');
    std::memcpy(Bytes.data(), ChecksumMagic, 8);
    std::memcpy(Bytes.data() + 8, &ASize, 8);
    std::memcpy(Bytes.data() + 16, &ACrc, 4);
    return Bytes;
}

// A background check yields to the threads that answer the user: it runs at the lowest
// priority (on Linux a thread's nice value is its own).
void LowerThisThreadsPriority()
{
    // The result is ignored: if the call fails, the check runs at normal priority and its verdict
    // is the same.
    setpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)), 19);
}

}  // namespace

QString SentenceIndexFileName(const QString& AAppPath, int AMMId)
{
    return IndexFileName(AAppPath, "mmsindex", AMMId);
}

QString ParagraphIndexFileName(const QString& AAppPath, int AMMId)
{
    return IndexFileName(AAppPath, "mmpindex", AMMId);
}

QString IndexChecksumFileName(const QString& AIndexFileName)
{
    return AIndexFileName + QStringLiteral(".crc");
}

// Does not return, and the checks rely on that: code after a call may assume that the tested
// condition holds.
void RaiseDamagedIndex(const QString& AFileName, const QString& AWhy)
{
    //: %2 what is wrong, a clause translated where it is found ("its checksum differs ...")
    throw EFileError(
        QCoreApplication::translate("TIndexImage", "Index file \"%1\" is damaged: %2.").arg(AFileName, AWhy));
}

// FChecksumCheck is the last member declared, so it is destroyed first, and the destructor of a
// future from std::async waits for its thread. The thread can therefore still use the mapping, the
// buffer and the file name through its plain this pointer. Moving another member below the future
// would break this.
TIndexImage::~TIndexImage()
{
    // Nobody takes the verdict of a check still running once the image goes: stop it.
    FStopCheck = true;
}

std::shared_ptr<TIndexImage> TIndexImage::Open(const QString& AFileName, bool AMap)
{
    // The constructor is private, so std::make_shared could not reach it.
    std::shared_ptr<TIndexImage> Image(new TIndexImage());
    Image->FFileName = AFileName;
    qint64 Size = 0;
    if (AMap) {
        Image->FMapped = TMappedFile::Open(AFileName);
        Size = Image->FMapped->Size();
        Image->FIdentity = Image->FMapped->Identity();
        Image->FData = reinterpret_cast<const int32_t*>(Image->FMapped->Bytes());
    } else {
        QFile File(AFileName);
        if (!File.open(QIODevice::ReadOnly))
            throw EFileError(QCoreApplication::translate("TIndexImage", "Cannot open index file \"%1\". %2")
                                 .arg(AFileName, File.errorString()));
        Image->FIdentity = TFileIdentity::Of(AFileName);
        Size = File.size();
        // One value more than the file holds, for the end mark: a file of 12 bytes gives 4 values,
        // the last one -1.
        Image->FOwned.resize(static_cast<size_t>(Size / 4) + 1);
        // A size that is not a multiple of 4 skips the read because it is refused below, and an
        // empty file has nothing to read. An empty file is accepted and gives an image with just
        // the end mark.
        if (Size % 4 == 0 && Size > 0 && File.read(reinterpret_cast<char*>(Image->FOwned.data()), Size) != Size)
            throw EFileError(QCoreApplication::translate("TIndexImage", "Cannot read index file \"%1\". %2")
                                 .arg(AFileName, File.errorString()));
        Image->FOwned.back() = -1;
        Image->FData = Image->FOwned.data();
    }
    // Tested for both ways of opening, since the count below would otherwise silently drop the
    // last 1 to 3 bytes.
    if (Size % 4 != 0)
        RaiseDamagedIndex(
            AFileName,
            QCoreApplication::translate("TIndexImage", "its size of %1 bytes is not a multiple of 4").arg(Size));
    Image->FCount = static_cast<qsizetype>(Size / 4);
    return Image;
}

// Tests the structure without limits, so word IDs, positions and library numbers are not looked
// at, and the checksum file is not read.
std::shared_ptr<TIndexImage> TIndexImage::LoadFromFile(const QString& AFileName)
{
    std::shared_ptr<TIndexImage> Image = Open(AFileName, true);
    Image->Check();
    return Image;
}

// Copies the bytes, so the caller's array need not outlive the image. The identity keeps its
// default value because no file is opened.
std::shared_ptr<TIndexImage> TIndexImage::FromBytes(const QByteArray& ABytes, const QString& AFileName)
{
    if (ABytes.size() % 4 != 0)
        RaiseDamagedIndex(AFileName,
                          QCoreApplication::translate("TIndexImage", "its size of %1 bytes is not a multiple of 4")
                              .arg(ABytes.size()));
    std::shared_ptr<TIndexImage> Image(new TIndexImage());
    Image->FFileName = AFileName;
    Image->FOwned.resize(static_cast<size_t>(ABytes.size() / 4) + 1);
    if (!ABytes.isEmpty())
        std::memcpy(Image->FOwned.data(), ABytes.constData(), static_cast<size_t>(ABytes.size()));
    Image->FOwned.back() = -1;
    Image->FData = Image->FOwned.data();
    Image->FCount = static_cast<qsizetype>(ABytes.size() / 4);
    Image->Check();
    return Image;
}

int TIndexImage::Faults() const
{
    return FMapped ? FMapped->Faults() : 0;
}

// Each test makes the reads after it valid, so their order matters. Example: a record with one
// unit of two pairs has the length 12 + 8 + 16 = 36, or 9 values. From Pos 0, RecordEnd is 9 and
// the unit starts at 3, where at most (9 - 3 - 2) / 2 = 2 pairs fit; the next unit would start at
// 3 + 2 + 4 = 9, which ends the record. Unit numbers and the sort order of the pairs are not
// tested.
void TIndexImage::Check(const TIndexLimits* ALimits) const
{
    const int32_t* Data = FData;
    const qsizetype End = IntCount();
    qsizetype Pos = 0;
    // Wider than a LibId, so the start value equals none of them and the first record is sure to
    // be tested.
    int64_t LastLibId = INT64_MIN;  // the libraries are asked once per run of equal LibIds
    while (Pos < End) {
        const qint64 Offset = Pos * 4;
        if (End - Pos < 3)
            RaiseDamagedIndex(
                FFileName, QCoreApplication::translate("TIndexImage", "the record at byte %1 is cut off").arg(Offset));
        const int32_t LibId = Data[Pos];
        const int32_t FragId = Data[Pos + 1];
        const int32_t Length = Data[Pos + 2];
        // Besides being malformed, a length of 0 would leave Pos where it is and the loop would
        // not end.
        if (Length < 12 || Length % 4 != 0)
            RaiseDamagedIndex(FFileName,
                              QCoreApplication::translate("TIndexImage", "the record at byte %1 has the length %2")
                                  .arg(Offset)
                                  .arg(Length));
        // Computed in qsizetype and compared before use; a record ending exactly at End is valid.
        const qsizetype RecordEnd = Pos + Length / 4;
        if (RecordEnd > End)
            RaiseDamagedIndex(FFileName, QCoreApplication::translate(
                                             "TIndexImage", "the record at byte %1 runs past the end of the file")
                                             .arg(Offset));
        if (ALimits) {
            // The sign is tested before LibraryKnown is called, so the callback does not receive a
            // negative number.
            if (LibId != LastLibId && (LibId < 0 || (ALimits->LibraryKnown && !ALimits->LibraryKnown(LibId))))
                RaiseDamagedIndex(FFileName, QCoreApplication::translate(
                                                 "TIndexImage", "the record at byte %1 names the unknown library %2")
                                                 .arg(Offset)
                                                 .arg(LibId));
            LastLibId = LibId;
            if (FragId < 0)
                RaiseDamagedIndex(FFileName, QCoreApplication::translate(
                                                 "TIndexImage", "the record at byte %1 has the fragment number %2")
                                                 .arg(Offset)
                                                 .arg(FragId));
        }
        qsizetype Unit = Pos + 3;
        while (Unit < RecordEnd) {
            if (RecordEnd - Unit < 2)
                RaiseDamagedIndex(
                    FFileName,
                    QCoreApplication::translate("TIndexImage", "the unit at byte %1 is cut off").arg(Unit * 4));
            const int32_t PairCount = Data[Unit + 1];
            // The room left is divided instead of multiplying PairCount, which could overflow
            // int32 for a damaged count such as 1500000000. Rounding down is harmless: a single
            // value left behind the pairs is reported as a cut-off unit in the next pass.
            if (PairCount < 0 || PairCount > (RecordEnd - Unit - 2) / 2)
                RaiseDamagedIndex(FFileName,
                                  QCoreApplication::translate(
                                      "TIndexImage", "the unit at byte %1 has %2 pairs, more than its record holds")
                                      .arg(Unit * 4)
                                      .arg(PairCount));
            // Without limits the pairs are stepped over unread, so the walk touches just the
            // headers of records and units.
            if (ALimits) {
                const int32_t* Pair = Data + Unit + 2;
                for (int32_t I = 0; I < PairCount; ++I, Pair += 2) {
                    if (Pair[0] < 1 || Pair[0] > ALimits->MaxWordId)
                        RaiseDamagedIndex(
                            FFileName,
                            QCoreApplication::translate(
                                "TIndexImage",
                                "the unit at byte %1 holds the word ID %2, which the word list does not have")
                                .arg(Unit * 4)
                                .arg(Pair[0]));
                    if (Pair[1] < 1)
                        RaiseDamagedIndex(FFileName, QCoreApplication::translate(
                                                         "TIndexImage", "the unit at byte %1 holds the position %2")
                                                         .arg(Unit * 4)
                                                         .arg(Pair[1]));
                }
            }
            Unit += 2 + qsizetype(PairCount) * 2;
        }
        Pos = RecordEnd;
    }
}

// Covers FCount values and so leaves out the end mark, which is not part of the file.
uint32_t TIndexImage::Crc32() const
{
    return Crc32Of(reinterpret_cast<const char*>(FData), static_cast<size_t>(FCount) * 4);
}

void TIndexImage::CheckChecksum() const
{
    CheckChecksumUnless(nullptr);
}

// Returns normally in three cases: no checksum file exists, the check was stopped, or size and CRC
// agree. The caller cannot tell them apart.
void TIndexImage::CheckChecksumUnless(const std::atomic<bool>* AStop) const
{
    QFile File(IndexChecksumFileName(FFileName));
    if (!File.exists())
        return;
    if (!File.open(QIODevice::ReadOnly))
        throw EFileError(QCoreApplication::translate("TIndexImage", "Cannot open checksum file \"%1\". %2")
                             .arg(File.fileName(), File.errorString()));
    // Asks for one byte more than the record has, so that a longer file is noticed: one of 30
    // bytes yields 25 here and is refused.
    const QByteArray Bytes = File.read(ChecksumFileSize + 1);
    if (Bytes.size() != ChecksumFileSize || std::memcmp(Bytes.constData(), ChecksumMagic, 8) != 0)
        RaiseDamagedIndex(
            FFileName,
            QCoreApplication::translate("TIndexImage", "its checksum file \"%1\" is not one").arg(File.fileName()));
    qint64 Size = 0;
    uint32_t Crc = 0;
    std::memcpy(&Size, Bytes.constData() + 8, 8);
    std::memcpy(&Crc, Bytes.constData() + 16, 4);
    // The size is compared first because it costs nothing and gives a more exact message than a
    // differing CRC.
    if (Size != qint64(FCount) * 4)
        RaiseDamagedIndex(FFileName,
                          QCoreApplication::translate("TIndexImage", "it has %1 bytes, %2 when it was written")
                              .arg(qint64(FCount) * 4)
                              .arg(Size));
    uint32_t Actual = 0;
    // The file is read directly where possible; otherwise the CRC is taken from the image's own
    // memory. With a stop flag that second walk can end early too, and then Actual holds no usable
    // value, so the function returns before comparing.
    if (!MappedFileCrc32(AStop, Actual)) {
        if (!AStop)
            Actual = Crc32();
        else if (!StoppableCrc32Of(reinterpret_cast<const char*>(FData), static_cast<size_t>(FCount) * 4, *AStop, Actual))
            return;
    }
    if (Actual != Crc)
        RaiseDamagedIndex(
            FFileName,
            QCoreApplication::translate("TIndexImage", "its checksum differs from the one stored when it was written"));
}

// Opens the file again by name, which may by now lead to another file, hence the comparison with
// FIdentity. A false result means that ACrc must not be used, not that the file is damaged.
bool TIndexImage::MappedFileCrc32(const std::atomic<bool>* AStop, uint32_t& ACrc) const
{
    if (!FMapped)
        return false;  // read into memory: its bytes are resident anyway
    const int Fd = ::open(QFile::encodeName(FFileName).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return false;
    // Only the file that is mapped: one written anew since has another inode or change time.
    struct stat Status;
    // fstat must come first: if it fails, Status is not filled in, and the && keeps its fields
    // from being read. The change time is joined into nanoseconds, so 2 s and 5 ns compare as
    // 2000000005.
    const bool Same = fstat(Fd, &Status) == 0 && qint64(Status.st_size) == FIdentity.Size &&
                      quint64(Status.st_ino) == FIdentity.Inode &&
                      qint64(Status.st_ctim.tv_sec) * 1000000000 + Status.st_ctim.tv_nsec == FIdentity.ChangedNs;
    const bool Done = Same && StoppableCrc32OfFile(Fd, uint64_t(FCount) * 4, AStop, ACrc);
    ::close(Fd);
    // Stopped: no verdict either way (the caller's stoppable walk then gives up at once too).
    return Done;
}

// Does nothing while an earlier verdict is still pending or not yet taken; once it has been taken,
// a new check can be started. FChecksumCheck has no lock, so this and TakeChecksumFailure must not
// run at the same time on different threads.
void TIndexImage::StartChecksumCheck()
{
    if (FChecksumCheck.valid())
        return;
    // std::launch::async is needed: under the default policy the task might be deferred, and
    // polling with wait_for would then not report it as ready.
    FChecksumCheck = std::async(std::launch::async, [this]() -> QString {
        LowerThisThreadsPriority();
        try {
            CheckChecksumUnless(&FStopCheck);
        } catch (const EMMError& E) {
            return E.Message();
        }
        return QString();
    });
}

QString TIndexImage::TakeChecksumFailure(bool AWait)
{
    if (!FChecksumCheck.valid())
        return QString();
    // A wait of zero seconds just polls, so a caller that must not block gets an empty string and
    // can ask again later.
    if (!AWait && FChecksumCheck.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return QString();
    return FChecksumCheck.get();  // the future is spent: a verdict is reported once
}

// Takes size and CRC from one mapping of the finished file, without checking its records. It
// vouches for the bytes as they are now, so it has to run after the last write to the index.
void StoreIndexChecksum(const QString& AIndexFileName)
{
    const std::shared_ptr<TIndexImage> Image = TIndexImage::Open(AIndexFileName, true);
    TFileWriter::WriteFile(IndexChecksumFileName(AIndexFileName),
                           ChecksumRecord(qint64(Image->IntCount()) * 4, Image->Crc32()));
}

// If the first call raises, the paragraph index's checksum file is not written.
void StoreIndexChecksums(const QString& AAppPath, int AMMId)
{
    StoreIndexChecksum(SentenceIndexFileName(AAppPath, AMMId));
    StoreIndexChecksum(ParagraphIndexFileName(AAppPath, AMMId));
}

bool LoadIndexImage(std::vector<TIndexImageRef>& AImages, int AMMId, const QString& AFileName, TUserInterface& AUI,
                    const TIndexLimits* ALimits)
{
    // The lambda captures by reference, which is fine because LoadIndexImageWith calls it before
    // returning and does not keep it.
    return LoadIndexImageWith(AImages, AMMId, AFileName, AUI, [&] {
        TIndexImageRef Image = TIndexImage::Open(AFileName, true);
        Image->Check(ALimits);
        if (ALimits)
            Image->CheckChecksum();
        return Image;
    });
}

// AImages changes only after AOpen has succeeded, so an image loaded earlier for the package stays
// in place on failure. An AMMId below 1 is refused without a message, as it has no slot.
bool LoadIndexImageWith(std::vector<TIndexImageRef>& AImages, int AMMId, const QString& AFileName, TUserInterface& AUI,
                        const std::function<TIndexImageRef()>& AOpen)
{
    if (AMMId < 1)
        return false;
    if (!QFileInfo::exists(AFileName)) {
        AUI.ShowError(QCoreApplication::translate("TIndexImage", "Index file \"%1\" does not exist.").arg(AFileName));
        return false;
    }
    TIndexImageRef Image;
    try {
        Image = AOpen();
    } catch (const EMMError& E) {
        AUI.ShowError(E.Message());
        return false;
    } catch (const std::bad_alloc&) {
        AUI.ShowError(
            QCoreApplication::translate("TIndexImage", "Index file \"%1\" is too large to be loaded.").arg(AFileName));
        return false;
    }
    // The list grows but does not shrink: loading package 3 into an empty list makes 3 entries,
    // fills index 2 and leaves 0 and 1 null, so readers must expect empty entries.
    if (AImages.size() < static_cast<size_t>(AMMId))
        AImages.resize(static_cast<size_t>(AMMId));
    // Replaces the list's reference to an earlier image; other holders of that image keep it
    // alive.
    AImages[static_cast<size_t>(AMMId) - 1] = std::move(Image);
    return true;
}
