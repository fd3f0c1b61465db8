/*
 * Maps a whole file into memory with an end mark behind it and keeps reads going when the file
 * shrinks. Open reserves anonymous memory, claims a slot for the file's pages, lays the file over
 * the front, writes the mark and then makes it all read-only. The slot table is shared by every
 * mapping and by the SIGBUS handler, which finds the mapping a fault belongs to by its address.
 * The destructor gives the slot back before it unmaps the range.
 */
#include "core/MappedFile.h"

#include "core/Errors.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <mutex>

namespace {

// Mapped ranges the SIGBUS handler may repair. Slots are claimed with a compare-and-swap
// and read by the handler without locks.
struct TSlot {
    // Zero means the handler skips this slot. It is set last on a claim and cleared first on
    // release, so a range is matched only while End is valid.
    std::atomic<uintptr_t> Begin{0};
    // Nonzero marks the slot as taken; ClaimSlot competes for this field, not for Begin.
    std::atomic<uintptr_t> End{0};
    std::atomic<int> Faults{0};
};
// Limits how many non-empty files can be mapped at once; Open fails when no slot is free.
constexpr int SlotCount = 4096;
TSlot Slots[SlotCount];
// Replaced by the system's value in InstallHandler. The rounding masks need a power of two.
uintptr_t PageSize = 4096;
struct sigaction PreviousAction;
std::once_flag HandlerInstalled;

void OnSigBus(int ASignal, siginfo_t* AInfo, void* AContext)
{
    const auto Address = reinterpret_cast<uintptr_t>(AInfo->si_addr);
    for (int I = 0; I < SlotCount; ++I) {
        const uintptr_t Begin = Slots[I].Begin.load(std::memory_order_acquire);
        if (Begin == 0 || Address < Begin || Address >= Slots[I].End.load(std::memory_order_acquire))
            continue;
        // The file lost this page: put zeros in its place and let the read go on.
        void* Page = reinterpret_cast<void*>(Address & ~(PageSize - 1));
        // With 4096-byte pages, a fault at offset 5000 of a mapping replaces the page at offset
        // 4096. MAP_FIXED swaps it in place, so returning repeats the read, which now finds zeros.
        // Later reads of that page no longer fault, so Faults counts pages replaced and not reads.
        if (mmap(Page, PageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
            Slots[I].Faults.fetch_add(1, std::memory_order_relaxed);
            return;
        }
        break;
    }
    // Not a page of ours: the fault is handled as it would be without us.
    if ((PreviousAction.sa_flags & SA_SIGINFO) && PreviousAction.sa_sigaction) {
        PreviousAction.sa_sigaction(ASignal, AInfo, AContext);
        return;
    }
    sigaction(SIGBUS, &PreviousAction, nullptr);  // the read is repeated and faults again
}

void InstallHandler()
{
    // Runs once per process, before Open first uses PageSize. A second installation would save our
    // own handler as PreviousAction and make it call itself.
    std::call_once(HandlerInstalled, [] {
        PageSize = static_cast<uintptr_t>(sysconf(_SC_PAGESIZE));
        struct sigaction Action;
        std::memset(&Action, 0, sizeof Action);
        Action.sa_sigaction = OnSigBus;
        Action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&Action.sa_mask);
        sigaction(SIGBUS, &Action, &PreviousAction);
    });
}

int ClaimSlot(uintptr_t ABegin, uintptr_t AEnd)
{
    for (int I = 0; I < SlotCount; ++I) {
        uintptr_t Free = 0;
        // The swap succeeds for one thread only, so two threads cannot get the same slot. The
        // count is reset before Begin is published, which keeps a former mapping's faults out of
        // the new one.
        if (Slots[I].Begin.load() == 0 && Slots[I].End.compare_exchange_strong(Free, AEnd)) {
            Slots[I].Faults.store(0);
            Slots[I].Begin.store(ABegin, std::memory_order_release);
            return I;
        }
    }
    return -1;
}

qint64 Nanoseconds(const timespec& ATime)
{
    return qint64(ATime.tv_sec) * 1000000000 + ATime.tv_nsec;
}

TFileIdentity IdentityOf(const struct stat& AInfo)
{
    TFileIdentity Identity;
    Identity.Size = AInfo.st_size;
    Identity.ModifiedNs = Nanoseconds(AInfo.st_mtim);
    Identity.ChangedNs = Nanoseconds(AInfo.st_ctim);
    Identity.Inode = AInfo.st_ino;
    return Identity;
}

}  // namespace

TFileIdentity TFileIdentity::Of(const QString& AFileName)
{
    struct stat Info;
    // A failed stat gives the default identity, whose Size of -1 no examined file has.
    if (stat(QFile::encodeName(AFileName).constData(), &Info) != 0)
        return TFileIdentity();
    return IdentityOf(Info);
}

std::unique_ptr<TMappedFile> TMappedFile::Open(const QString& AFileName)
{
    InstallHandler();
    const QByteArray Path = QFile::encodeName(AFileName);
    const int Fd = ::open(Path.constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        throw EFileError(QCoreApplication::translate("TMappedFile", "Cannot open index file \"%1\". %2")
                             .arg(AFileName, QString::fromLocal8Bit(strerror(errno))));
    struct stat Info;
    std::memset(&Info, 0, sizeof Info);
    const bool Stated = fstat(Fd, &Info) == 0;
    // A directory can be opened for reading too, so the type is checked here. errno is saved
    // before close, which may change it.
    if (!Stated || !S_ISREG(Info.st_mode)) {
        const int Error = errno;
        ::close(Fd);
        throw EFileError(
            QCoreApplication::translate("TMappedFile", "Cannot open index file \"%1\". %2")
                .arg(AFileName, Stated ? QCoreApplication::translate("TMappedFile", "It is not a regular file.")
                                       : QString::fromLocal8Bit(strerror(Error))));
    }
    std::unique_ptr<TMappedFile> File(new TMappedFile());
    File->FSize = Info.st_size;
    File->FIdentity = IdentityOf(Info);
    const auto Size = static_cast<size_t>(Info.st_size);
    // With 4096-byte pages and a Size of 4094, FilePages is 4096 but FMappedLength is 8192,
    // because the four-byte mark crosses into the next page. At a Size of 4096 the mark lies
    // wholly in the anonymous page behind the file.
    const size_t FilePages = (Size + PageSize - 1) & ~(PageSize - 1);
    File->FMappedLength = (Size + sizeof(int32_t) + PageSize - 1) & ~(PageSize - 1);
    // Reserve room for the file and the end mark, then put the file over the front of it.
    void* Base = mmap(nullptr, File->FMappedLength, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (Base == MAP_FAILED) {
        ::close(Fd);
        throw EFileError(
            QCoreApplication::translate("TMappedFile", "Index file \"%1\" is too large to be loaded.").arg(AFileName));
    }
    // Set before the next step that can throw, so the destructor frees the reservation on failure.
    File->FBase = static_cast<char*>(Base);
    if (Size > 0) {
        // Only the file's own pages are registered; the anonymous page behind them cannot be lost
        // by truncation. An empty file needs no slot, as mmap refuses a zero length.
        File->FSlot = ClaimSlot(reinterpret_cast<uintptr_t>(Base), reinterpret_cast<uintptr_t>(Base) + FilePages);
        if (File->FSlot < 0 ||
            mmap(Base, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_FIXED, Fd, 0) == MAP_FAILED) {
            const int Error = errno;
            ::close(Fd);
            throw EFileError(QCoreApplication::translate("TMappedFile", "Cannot map index file \"%1\". %2")
                                 .arg(AFileName, QString::fromLocal8Bit(strerror(File->FSlot < 0 ? ENOMEM : Error))));
        }
    }
    ::close(Fd);
    // The end mark: only its page becomes a private copy; then everything is read-only.
    const int32_t EndMark = -1;
    // The mapping outlives the closed descriptor. MAP_PRIVATE keeps this write out of the file on
    // disk, and it must come before mprotect takes the write access away.
    std::memcpy(File->FBase + Size, &EndMark, sizeof EndMark);
    mprotect(Base, File->FMappedLength, PROT_READ);
    return File;
}

TMappedFile::~TMappedFile()
{
    // Once unmapped, the addresses may be reused by others, and a slot still in force would make
    // the handler overwrite their page.
    if (FSlot >= 0) {
        Slots[FSlot].Begin.store(0, std::memory_order_release);
        Slots[FSlot].End.store(0, std::memory_order_release);
    }
    if (FBase)
        munmap(FBase, FMappedLength);
}

int TMappedFile::Faults() const
{
    return FSlot >= 0 ? Slots[FSlot].Faults.load(std::memory_order_relaxed) : 0;
}
