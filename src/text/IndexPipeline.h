#pragma once
// The two ends of an indexing run around the fragment scan, each optionally on a thread of
// its own so that reading (SQLCipher decrypting the package pages) and writing overlap the
// scan: TFragmentReader reads the fragment rows ahead, in the table's natural order;
// TRecordWriter appends the records of each fragment to the sentence and paragraph files, in
// the order they were added. Without threads both do their work on the caller's thread at
// the moment it is asked for, as a plain loop would. The files come out the same either way.
#include <QByteArray>
#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class TFileStreamBuffer;
class TSQLiteDatabase;
class TSQLiteQuery;

struct TFragmentRow {
    int32_t LibId = 0;
    int32_t FragId = 0;
    qint64 Bytes = 0;  // bytes of FragText (UTF-8 HTML)
    QString Text;
};

class TFragmentReader {
public:
    // Reads "SELECT LibId, FragId, FragText FROM " + ATable on ADatabase; with AThreaded on a
    // thread of its own, which is the only user of the connection until the reader ends.
    TFragmentReader(TSQLiteDatabase& ADatabase, const QString& ATable, bool AThreaded);
    // Stops reading ahead and waits for the thread.
    ~TFragmentReader();
    TFragmentReader(const TFragmentReader&) = delete;
    TFragmentReader& operator=(const TFragmentReader&) = delete;

    // The next row; false after the last. An error of reading (or a LibId or FragId out of
    // the int32 range) is raised here when its row is reached, after every row before it.
    bool Next(TFragmentRow& ARow);

private:
    struct TBatch {
        std::vector<TFragmentRow> Rows;
        bool Last = false;
        std::exception_ptr Error;
    };
    static constexpr int BatchRows = 256;
    static constexpr qint64 BatchBytes = 1 << 20;
    static constexpr size_t QueueBatches = 4;

    void ReadAhead();
    // Reads up to one batch from the query; sets ABatch.Last at the end of the table.
    void ReadBatch(TSQLiteQuery& AQuery, TBatch& ABatch);
    void Stop();

    TSQLiteDatabase& FDatabase;
    QString FSql;
    bool FThreaded;
    // Without a thread: the query, opened on first need.
    std::unique_ptr<TSQLiteQuery> FQuery;
    TBatch FCurrent;
    size_t FNextRow = 0;
    bool FEnded = false;

    std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<TBatch> FQueue;
    bool FStopping = false;
    std::thread FThread;
};

class TRecordWriter {
public:
    // Appends to both buffered files; with AThreaded on a thread of its own.
    TRecordWriter(TFileStreamBuffer& ASentences, TFileStreamBuffer& AParagraphs, bool AThreaded);
    // Stops without writing what still waits and waits for the thread.
    ~TRecordWriter();
    TRecordWriter(const TRecordWriter&) = delete;
    TRecordWriter& operator=(const TRecordWriter&) = delete;

    // Queues the sentence and paragraph record of one fragment (the bytes are copied). Raises
    // the error of an append that failed earlier.
    void Add(int32_t ALibId, int32_t AFragId, const char* ASentence, int ASentenceLength, const char* AParagraph,
             int AParagraphLength);
    // Writes everything that waits and what the two buffers hold; raises the first error.
    void Finish();
    // After an error: "LibId;FragId;RecordLength" (the sentence record's length) of the
    // fragment whose records could not be appended; empty when the error came at the end.
    QString FailedRecordText() const;

private:
    struct TSpan {
        int32_t LibId;
        int32_t FragId;
        int SentenceLength;
        int ParagraphLength;
    };
    struct TBatch {
        QByteArray Sentences;
        QByteArray Paragraphs;
        std::vector<TSpan> Records;
        bool Last = false;
    };
    static constexpr qsizetype BatchBytes = 1 << 20;
    static constexpr size_t QueueBatches = 4;

    void WriteBatch(const TBatch& ABatch);
    void WriteRecord(const TSpan& ASpan, const char* ASentence, const char* AParagraph);
    void FinishBuffers();
    void WriteBehind();
    void Hand(TBatch&& ABatch);
    void RaiseFailure();

    TFileStreamBuffer& FSentences;
    TFileStreamBuffer& FParagraphs;
    bool FThreaded;
    TBatch FFilling;

    mutable std::mutex FMutex;
    std::condition_variable FChanged;
    std::deque<TBatch> FQueue;
    bool FStopping = false;
    bool FDone = false;
    std::exception_ptr FError;
    QString FFailedRecord;
    std::thread FThread;
};
