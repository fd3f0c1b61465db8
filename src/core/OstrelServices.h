#pragma once
// Small services shared by the whole program: application paths, whole-file reads and
// writes, string helpers, the word-list string cipher, the edit distance used for
// suggestions, an HTTP download, and the please-wait window (through the UI port).
#include "core/Errors.h"
#include "core/SQLiteDatabase.h"
#include "core/UserInterface.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

// Limits of one download: an overall deadline for the whole transfer (a server that sends a
// byte now and then would otherwise keep it alive forever) and a cap on the body, checked
// while it is read.
struct TWebLimits {
    int DeadlineMs = 120000;
    qint64 MaxBytes = 64 * 1024 * 1024;
};

// A download stopped by one of its limits; the message says which.
class EWebLimitError : public EFileError {
public:
    using EFileError::EFileError;
};

class TOstrelServices {
public:
    // AAppPath: the application folder without a trailing "/"; AUI may be null (no wait window).
    explicit TOstrelServices(const QString& AAppPath, TUserInterface* AUI = nullptr);

    QString GetAppPath() const { return FAppPath; }
    // A path starting with "/" comes back unchanged; any other non-empty path is read with
    // "\" as "/" and put inside the application folder (a leading "\" means that folder).
    QString GetFullPath(const QString& APath) const;
    QString GetRelativePath(const QString& APath) const;
    static QString GetFileDir(const QString& AFileName);
    static qint64 GetFileSize(const QString& AFileName);

    // Whole-file writes replace the file atomically; errors raise EFileError.
    static bool SaveUTF8StrToFile(const QString& AFileName, const QByteArray& AUtf8);
    static QByteArray LoadUTF8StrFromFile(const QString& AFileName);
    static bool SaveStrToFile(const QString& AFileName, const QString& AText);

    static void RozlozString(const QString& ASource, QChar ASeparator, QStringList& AList);
    static QString Apostrofy(const QString& AText, QChar AChar = QLatin1Char('\''));
    static bool HasFirstUpperCase(const QString& AText);
    static bool HasLastUpperCase(const QString& AText);
    static QString ReplaceHTMLCharacters(const QString& AText);
    static bool IsDecimalNumber(const QString& AText);
    static bool IsHexadecimalNumber(const QString& AText);
    static bool SQLiteIncorrectPassword(const QString& AMessage);
    static int DamerauLevenshteinDistance(const QString& AS1, const QString& AS2);
    // The same distance when it is at most ALimit, else ALimit + 1 (found without computing
    // it in full: the length difference and the rows already computed bound it).
    static int DamerauLevenshteinDistanceAtMost(const QString& AS1, const QString& AS2, int ALimit);
    static QByteArray EncodeString(const QByteArray& ASourceUtf8, const QByteArray& APassword);
    static QByteArray DecodeString(const QByteArray& AText, const QByteArray& APassword);
    static bool SQLiteTableExists(TSQLiteDatabase& ADatabase, const QString& ATableName);
    static QString DateToISOStr(const QDateTime& ADateTime);
    static bool IsStrTRUE(const QString& AText);
    static bool ContainsNumber(const QString& AText);

    // Synchronous for the caller while the event loop keeps running; an HTTP error status
    // or a network failure raises EFileError, a limit EWebLimitError, and any existing target
    // is left untouched. The file is written while the body arrives (checked file writer).
    bool GetFileFromWeb(const QString& AAddress, const QString& ATargetFile, const TWebLimits& ALimits = TWebLimits());
    QByteArray GetStrFromWeb(const QString& AAddress, const TWebLimits& ALimits = TWebLimits());

    bool WaitStart(const QString& AMessage);
    bool WaitEnd();
    void WaitSetMsg(const QString& AMessage);

private:
    QString FAppPath;
    TUserInterface* FUI;
};

// Write buffer in front of a file, used for the large index files.
class QIODevice;
class TFileStreamBuffer {
public:
    TFileStreamBuffer(int ASize, QIODevice* AFileStream);
    ~TFileStreamBuffer();
    TFileStreamBuffer(const TFileStreamBuffer&) = delete;
    TFileStreamBuffer& operator=(const TFileStreamBuffer&) = delete;

    void StartWrite() { FPosition = 0; }
    void WriteBuffer(const void* AData, int ASize);
    void FinishWrite();
    int Position() const { return FPosition; }
    QIODevice* FileStream() const { return FFileStream; }
    void SetFileStream(QIODevice* AStream) { FFileStream = AStream; }

private:
    void WriteToStream(const char* AData, qint64 ASize);
    char* FBuffer;
    int FSize;
    int FPosition = 0;
    QIODevice* FFileStream;
};
