#pragma once
// One writer of the key file at a time, across processes: an exclusive flock on
// "mmkeys.cfg.lock" beside it (mode 0600), held while the file is read, changed and written
// back. The system drops the lock when its process ends, so a killed writer blocks no one.
#include <QString>

class TKeyFileLock {
public:
    static constexpr const char* Suffix = ".lock";

    // Waits for the lock of AKeyFile; raises EFileError naming the lock file with the
    // system's reason when it cannot be created or locked.
    explicit TKeyFileLock(const QString& AKeyFile);
    ~TKeyFileLock();
    TKeyFileLock(const TKeyFileLock&) = delete;
    TKeyFileLock& operator=(const TKeyFileLock&) = delete;

private:
    int FFd = -1;
};
