#pragma once
// One indexing run at a time per application folder: a lock file "mmindex.lock" held from
// before the run changes anything until it has set the MMCompiled flags. A lock left by a
// process that no longer runs is taken over; a live one refuses the run with
// "Indexing is already running (process N).".
#include <QLockFile>
#include <QString>

class TIndexerLock {
public:
    static constexpr const char* FileName = "mmindex.lock";

    // Takes the lock of the folder or raises EMMError (held by a running process) or
    // EFileError (the lock file cannot be written).
    explicit TIndexerLock(const QString& AAppPath);
    ~TIndexerLock();
    TIndexerLock(const TIndexerLock&) = delete;
    TIndexerLock& operator=(const TIndexerLock&) = delete;

    static QString AlreadyRunningText(qint64 APid);

private:
    QLockFile FLock;
};
