#pragma once
// Read access to a zip archive through libzip: the entries with their names, sizes and kinds,
// and the bytes of one entry up to a size cap. Used for the synonym archive and for the
// book formats that are zip archives (EPUB, ODT, DOCX).
#include <QByteArray>
#include <QList>
#include <QString>

struct zip;

class TZipArchive {
public:
    struct TEntry {
        QString Name;          // as stored ("/" separates folders)
        qint64 Size = -1;      // uncompressed size, -1 when the archive does not say
        bool Regular = false;  // a regular file (not a folder, a symbolic link or a device)
    };

    // Opens the archive file, or the archive in ABytes (kept by the object). On failure
    // IsOpen() is false and ErrorText() says why.
    static TZipArchive FromFile(const QString& APath);
    static TZipArchive FromBytes(const QByteArray& ABytes);

    TZipArchive() = default;
    ~TZipArchive();
    TZipArchive(TZipArchive&& AOther) noexcept;
    TZipArchive& operator=(TZipArchive&& AOther) noexcept;
    TZipArchive(const TZipArchive&) = delete;
    TZipArchive& operator=(const TZipArchive&) = delete;

    bool IsOpen() const { return FArchive != nullptr; }
    const QString& ErrorText() const { return FError; }
    const QList<TEntry>& Entries() const { return FEntries; }
    // The index of the entry named exactly AName, -1 when there is none.
    qsizetype IndexOf(const QString& AName) const;
    // The entry's bytes; false when it cannot be read whole (damaged, encrypted) or holds
    // more than AMaxSize bytes.
    bool Read(qsizetype AIndex, qint64 AMaxSize, QByteArray& AData) const;

    // An entry name that may be written out: no "..", no leading "/" or "\", no drive letter.
    static bool IsSafeEntryName(const QString& AName);

private:
    void LoadEntries();

    zip* FArchive = nullptr;
    QByteArray FBytes;
    QString FError;
    QList<TEntry> FEntries;
};
