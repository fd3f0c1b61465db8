#pragma once
// A file mapped read-only into memory, followed by one int32 -1 (the end mark readers of
// index images stop at). Pages of the file stay in the page cache and are shared with every
// process that maps it; only the page that holds the end mark becomes private.
//
// A file truncated by someone else while mapped would end the process with SIGBUS on the
// next read of a lost page. Every mapping is registered with a SIGBUS handler instead: a
// read of a lost page gets a page of zeros and counts a fault on that mapping, so readers
// go on (bounded by their own checks) and the owner learns from Faults() that the data it
// read are no longer the file's.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>

// What tells a file's contents apart without reading them: a file written anew gets another
// inode, one changed in place another change time.
struct TFileIdentity {
    qint64 Size = -1;
    qint64 ModifiedNs = 0;
    qint64 ChangedNs = 0;
    quint64 Inode = 0;
    bool operator==(const TFileIdentity&) const = default;
    // Of the file now; Size -1 when it cannot be examined.
    static TFileIdentity Of(const QString& AFileName);
};

class TMappedFile {
public:
    // Maps AFileName; raises EFileError naming the file when it cannot be opened or mapped.
    static std::unique_ptr<TMappedFile> Open(const QString& AFileName);
    ~TMappedFile();
    TMappedFile(const TMappedFile&) = delete;
    TMappedFile& operator=(const TMappedFile&) = delete;

    // The file's bytes, followed by the int32 -1 at Size() (4-byte aligned base).
    const char* Bytes() const { return FBase; }
    qint64 Size() const { return FSize; }
    // Reads of pages the file lost after it was mapped.
    int Faults() const;

    // The file as it was when mapped.
    const TFileIdentity& Identity() const { return FIdentity; }

private:
    TMappedFile() = default;
    char* FBase = nullptr;
    size_t FMappedLength = 0;
    qint64 FSize = 0;
    int FSlot = -1;
    TFileIdentity FIdentity;
};
