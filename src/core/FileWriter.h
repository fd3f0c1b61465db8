#pragma once
// The one way the program writes a file: the new bytes go to a temporary file in the target's
// folder, which is flushed to the disk, closed and renamed over the target only when every
// write succeeded. A failing step (create, write, flush, close, rename) raises EFileError
// naming the target and the system's reason ("No space left on device", "File too large",
// "Permission denied"); the target then keeps its old bytes and the temporary file is removed.
//
// It is also a QIODevice, so stream writers (XML, the index write buffer) write through it; a
// failed device write returns -1 and Commit() raises the reason of the first failure.
#include <QByteArray>
#include <QIODevice>
#include <QString>

class TFileWriter : public QIODevice {
public:
    // Who may read a file the writer creates. Replacing an existing file keeps that file's
    // permissions unless Private is asked for.
    enum class TAccess { Default, Private };

    explicit TFileWriter(const QString& AFileName, TAccess AAccess = TAccess::Default);
    // An uncommitted temporary file is removed; the target stays as it was.
    ~TFileWriter() override;
    TFileWriter(const TFileWriter&) = delete;
    TFileWriter& operator=(const TFileWriter&) = delete;

    // Creates the temporary file. Refused with "Permission denied" when the target exists and
    // may not be written.
    void Open();
    // Appends bytes; raises EFileError on the first failure.
    void Write(const char* AData, qint64 ASize);
    void Write(const QByteArray& ABytes) { Write(ABytes.constData(), ABytes.size()); }
    // Writes what waits and flushes the file to the disk, so that a full disk shows before
    // the caller changes anything else; raises EFileError like Write.
    void Flush();
    // Writes what waits, flushes the file to the disk, closes it and renames it over the
    // target, then flushes the folder so the new name survives a power loss.
    void Commit();
    // Removes the temporary file; the target keeps its old bytes.
    void Discard();

    const QString& FileName() const { return FFileName; }
    // The system's reason of the first failed write, empty while all went well.
    const QString& FailureReason() const { return FReason; }
    // Bytes handed to the system so far (the buffer not counted).
    qint64 BytesOnDisk() const { return FOnDisk; }

    // Creates or replaces AFileName with ABytes in one call.
    static void WriteFile(const QString& AFileName, const QByteArray& ABytes, TAccess AAccess = TAccess::Default);
    // Removes temporary files that writers of AFileName left when their process was killed.
    // Only for a caller that knows no other writer of that file is at work (the indexer under
    // its lock).
    static void RemoveLeftovers(const QString& AFileName);
    // The message for a failure: Cannot write file "<name>": <reason>.
    static QString FailureText(const QString& AFileName, const QString& AReason);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* AData, qint64 AMaxSize) override;
    qint64 writeData(const char* AData, qint64 ASize) override;

private:
    static constexpr qint64 BufferSize = 1 << 16;
    // Hands bytes to the system, retrying short writes; false with FReason set on failure.
    bool WriteOut(const char* AData, qint64 ASize);
    bool FlushBuffer();
    [[noreturn]] void Fail(const QString& AReason);
    void RemoveTemporary();

    QString FFileName;   // the target as the caller named it (for messages)
    QString FTarget;     // the file replaced (a symbolic link's target)
    QString FTempName;   // the temporary file beside it
    TAccess FAccess;
    int FFd = -1;
    QByteArray FBuffer;
    qint64 FOnDisk = 0;
    QString FReason;     // the first failure, empty while all went well
    bool FCommitted = false;
};
