#include "text/IndexFiles.h"

#include "core/Errors.h"
#include "core/UserInterface.h"
#include "packages/PackageCatalog.h"

#include <QFile>
#include <QFileInfo>
#include <bit>
#include <cstring>

namespace {

QString IndexFileName(const QString& AAppPath, const char* ABase, int AMMId)
{
    const QString Number = AMMId == 1 ? QString() : QString::number(AMMId);
    return AAppPath + QLatin1Char('/') + QLatin1String(ABase) + Number + QStringLiteral(".idx");
}

[[noreturn]] void Damaged(const QString& AFileName, const QString& AWhy)
{
    throw EFileError(QStringLiteral("Index file \"%1\" is damaged: %2.").arg(AFileName, AWhy));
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

std::shared_ptr<TIndexImage> TIndexImage::LoadFromFile(const QString& AFileName)
{
    QFile File(AFileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EFileError(QStringLiteral("Cannot open index file \"%1\". %2").arg(AFileName, File.errorString()));
    const qint64 Size = File.size();
    if (Size % 4 != 0)
        Damaged(AFileName, QStringLiteral("its size of %1 bytes is not a multiple of 4").arg(Size));
    std::shared_ptr<TIndexImage> Image(new TIndexImage());
    Image->FFileName = AFileName;
    // Read straight into the int32 array: no second copy of a large file.
    Image->FData.resize(static_cast<size_t>(Size / 4) + 1);
    if (Size > 0 && File.read(reinterpret_cast<char*>(Image->FData.data()), Size) != Size)
        throw EFileError(QStringLiteral("Cannot read index file \"%1\". %2").arg(AFileName, File.errorString()));
    if constexpr (std::endian::native == std::endian::big)
        for (int32_t& V : Image->FData)
            V = static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(V)));
    Image->FData.back() = -1;
    Image->Check();
    return Image;
}

std::shared_ptr<TIndexImage> TIndexImage::FromBytes(const QByteArray& ABytes, const QString& AFileName)
{
    if (ABytes.size() % 4 != 0)
        Damaged(AFileName, QStringLiteral("its size of %1 bytes is not a multiple of 4").arg(ABytes.size()));
    std::shared_ptr<TIndexImage> Image(new TIndexImage());
    Image->FFileName = AFileName;
    Image->FData.resize(static_cast<size_t>(ABytes.size() / 4) + 1);
    if (!ABytes.isEmpty())
        std::memcpy(Image->FData.data(), ABytes.constData(), static_cast<size_t>(ABytes.size()));
    if constexpr (std::endian::native == std::endian::big)
        for (int32_t& V : Image->FData)
            V = static_cast<int32_t>(__builtin_bswap32(static_cast<uint32_t>(V)));
    Image->FData.back() = -1;
    Image->Check();
    return Image;
}

void TIndexImage::Check() const
{
    const int32_t* Data = FData.data();
    const qsizetype End = IntCount();
    qsizetype Pos = 0;
    while (Pos < End) {
        const qint64 Offset = Pos * 4;
        if (End - Pos < 3)
            Damaged(FFileName, QStringLiteral("the record at byte %1 is cut off").arg(Offset));
        const int32_t Length = Data[Pos + 2];
        if (Length < 12 || Length % 4 != 0)
            Damaged(FFileName, QStringLiteral("the record at byte %1 has the length %2").arg(Offset).arg(Length));
        const qsizetype RecordEnd = Pos + Length / 4;
        if (RecordEnd > End)
            Damaged(FFileName, QStringLiteral("the record at byte %1 runs past the end of the file").arg(Offset));
        qsizetype Unit = Pos + 3;
        while (Unit < RecordEnd) {
            if (RecordEnd - Unit < 2)
                Damaged(FFileName, QStringLiteral("the unit at byte %1 is cut off").arg(Unit * 4));
            const int32_t PairCount = Data[Unit + 1];
            if (PairCount < 0 || PairCount > (RecordEnd - Unit - 2) / 2)
                Damaged(FFileName, QStringLiteral("the unit at byte %1 has %2 pairs, more than its record holds")
                                       .arg(Unit * 4)
                                       .arg(PairCount));
            Unit += 2 + qsizetype(PairCount) * 2;
        }
        Pos = RecordEnd;
    }
}

bool LoadIndexImage(std::vector<TIndexImageRef>& AImages, int AMMId, const QString& AFileName, TUserInterface& AUI)
{
    if (AMMId < 1)
        return false;
    if (!QFileInfo::exists(AFileName)) {
        AUI.ShowError(QStringLiteral("Index file \"%1\" does not exist.").arg(AFileName));
        return false;
    }
    TIndexImageRef Image;
    try {
        Image = TIndexImage::LoadFromFile(AFileName);
    } catch (const EMMError& E) {
        AUI.ShowError(E.Message());
        return false;
    } catch (const std::bad_alloc&) {
        AUI.ShowError(QStringLiteral("Index file \"%1\" is too large to be loaded.").arg(AFileName));
        return false;
    }
    if (AImages.size() < static_cast<size_t>(AMMId))
        AImages.resize(static_cast<size_t>(AMMId));
    AImages[static_cast<size_t>(AMMId) - 1] = std::move(Image);
    return true;
}

bool LoadSentenceIndex(TPackageCatalog& ACatalog, const QString& AAppPath, TUserInterface& AUI, int AMMId)
{
    return LoadIndexImage(ACatalog.GlobalSMemoryList, AMMId, SentenceIndexFileName(AAppPath, AMMId), AUI);
}

bool LoadParagraphIndex(TPackageCatalog& ACatalog, const QString& AAppPath, TUserInterface& AUI, int AMMId)
{
    return LoadIndexImage(ACatalog.GlobalPMemoryList, AMMId, ParagraphIndexFileName(AAppPath, AMMId), AUI);
}
