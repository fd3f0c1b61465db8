/*
 * Holds a fixed-size block of bytes on their way to a stream that it uses but does not delete.
 */
#pragma once
// Write buffer in front of a file, used for the large index files.
#include <QtGlobal>

class QIODevice;

class TFileStreamBuffer {
public:
    TFileStreamBuffer(int ASize, QIODevice* AFileStream);
    ~TFileStreamBuffer();
    TFileStreamBuffer(const TFileStreamBuffer&) = delete;
    TFileStreamBuffer& operator=(const TFileStreamBuffer&) = delete;

    // Bytes still waiting are dropped, not written.
    void StartWrite() { FPosition = 0; }
    void WriteBuffer(const void* AData, int ASize);
    void FinishWrite();
    int Position() const { return FPosition; }
    QIODevice* FileStream() const { return FFileStream; }
    // Does not write the waiting bytes first: they go to the new stream.
    void SetFileStream(QIODevice* AStream) { FFileStream = AStream; }

private:
    void WriteToStream(const char* AData, qint64 ASize);
    char* FBuffer;
    int FSize;
    int FPosition = 0;
    QIODevice* FFileStream;
};
