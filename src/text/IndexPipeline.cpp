/*
 * Moves fragment rows out of a database query and finished records into two files, either directly
 * on the caller's thread or through a background thread at each end. Both ends use the same
 * scheme: rows or records are grouped into batches, a bounded queue passes the batches across, and
 * one mutex with one condition variable guards the queue and the state flags. An exception on a
 * background thread is stored and rethrown on the caller's thread. The writer needs a closing
 * Finish, because a partly filled batch reaches the thread only then.
 */
#include "text/IndexPipeline.h"

#include "core/Errors.h"
#include "core/FileStreamBuffer.h"
#include "core/SQLiteDatabase.h"

#include <QCoreApplication>

namespace {

// Checks the range before narrowing, so 2147483648 raises an error instead of turning into a
// different, negative key.
int32_t FragmentKey(const TSQLiteQuery& AQuery, int AColumn, const char* AName)
{
    const qint64 Value = AQuery.AsInt(AColumn);
    if (Value < INT32_MIN || Value > INT32_MAX)
        //: %1 a column name ("LibId", "FragId"), %2 its value
        throw EMMError(QCoreApplication::translate("IndexPipeline", "%1 %2 of a fragment is out of range.")
                           .arg(QLatin1String(AName))
                           .arg(Value));
    return static_cast<int32_t>(Value);
}

}  // namespace

// ---------------------------------------------------------------------------------------
// Reader

TFragmentReader::TFragmentReader(TSQLiteDatabase& ADatabase, const QString& ATable, bool AThreaded)
    : FDatabase(ADatabase), FSql(QStringLiteral("SELECT LibId, FragId, FragText FROM ") + ATable),
      FThreaded(AThreaded && TSQLiteDatabase::IsThreadSafe())
{
    // The threaded query is created inside ReadAhead, so a failure to open it surfaces at the
    // first Next; without a thread it is thrown from this constructor.
    if (FThreaded)
        FThread = std::thread([this] { ReadAhead(); });
    else
        FQuery = std::make_unique<TSQLiteQuery>(FDatabase, FSql);
}

TFragmentReader::~TFragmentReader()
{
    Stop();
}

void TFragmentReader::Stop()
{
    {
        // The flag changes under the mutex so that the reading thread cannot miss it between
        // testing its wait condition and going to sleep.
        std::lock_guard<std::mutex> Lock(FMutex);
        FStopping = true;
    }
    FChanged.notify_all();
    if (FThread.joinable())
        FThread.join();
}

void TFragmentReader::ReadBatch(TSQLiteQuery& AQuery, TBatch& ABatch)
{
    qint64 Bytes = 0;
    // The byte limit is tested before each row, so a batch may pass it by part of one row: with
    // rows of 600000 bytes, the second brings the total to 1200000 and ends the batch. A table of
    // exactly 256 small rows gives one full batch without Last, then an empty one with it.
    while (ABatch.Rows.size() < static_cast<size_t>(BatchRows) && Bytes < BatchBytes) {
        if (!AQuery.Next()) {
            ABatch.Last = true;
            return;
        }
        TFragmentRow Row;
        Row.LibId = FragmentKey(AQuery, 0, "LibId");
        Row.FragId = FragmentKey(AQuery, 1, "FragId");
        const QByteArray Utf8 = AQuery.AsBlob(2);
        Row.Bytes = Utf8.size();
        Row.Text = QString::fromUtf8(Utf8);
        Bytes += Row.Bytes;
        ABatch.Rows.push_back(std::move(Row));
    }
}

// The reading thread: batches of rows into the queue, at most QueueBatches ahead of the scan.
void TFragmentReader::ReadAhead()
{
    try {
        TSQLiteQuery Query(FDatabase, FSql);
        for (;;) {
            TBatch Batch;
            try {
                ReadBatch(Query, Batch);
            } catch (...) {
                // Rows read before the error stay in the batch, so Next can deliver them first.
                Batch.Error = std::current_exception();
                Batch.Last = true;
            }
            const bool Last = Batch.Last;
            std::unique_lock<std::mutex> Lock(FMutex);
            // Waits with a finished batch in hand, so up to four batches are queued and a fifth is
            // held here. FStopping is part of the condition because a full queue would otherwise
            // block Stop's join forever.
            FChanged.wait(Lock, [this] { return FStopping || FQueue.size() < QueueBatches; });
            if (FStopping)
                return;
            FQueue.push_back(std::move(Batch));
            Lock.unlock();
            FChanged.notify_all();
            if (Last)
                return;
        }
    } catch (...) {
        TBatch Failed;
        Failed.Error = std::current_exception();
        Failed.Last = true;
        {
            std::lock_guard<std::mutex> Lock(FMutex);
            FQueue.push_back(std::move(Failed));
        }
        FChanged.notify_all();
    }
}

bool TFragmentReader::Next(TFragmentRow& ARow)
{
    // A loop rather than a single test, since a fetched batch may be empty and carry only the end
    // mark or an error.
    while (FNextRow >= FCurrent.Rows.size()) {
        if (FCurrent.Error) {
            // The error is cleared and FEnded set before throwing, so a further call returns false
            // instead of raising it again or waiting on a queue that gets no more batches.
            const std::exception_ptr Error = FCurrent.Error;
            FCurrent.Error = nullptr;
            FEnded = true;
            std::rethrow_exception(Error);
        }
        if (FEnded || FCurrent.Last) {
            FEnded = true;
            return false;
        }
        FCurrent = TBatch();
        FNextRow = 0;
        if (FThreaded) {
            std::unique_lock<std::mutex> Lock(FMutex);
            FChanged.wait(Lock, [this] { return !FQueue.empty(); });
            FCurrent = std::move(FQueue.front());
            FQueue.pop_front();
            Lock.unlock();
            FChanged.notify_all();
        } else {
            try {
                ReadBatch(*FQuery, FCurrent);
            } catch (...) {
                FCurrent.Error = std::current_exception();
            }
        }
    }
    ARow = std::move(FCurrent.Rows[FNextRow++]);
    return true;
}

// ---------------------------------------------------------------------------------------
// Writer

TRecordWriter::TRecordWriter(TFileStreamBuffer& ASentences, TFileStreamBuffer& AParagraphs, bool AThreaded)
    : FSentences(ASentences), FParagraphs(AParagraphs), FThreaded(AThreaded)
{
    if (FThreaded)
        FThread = std::thread([this] { WriteBehind(); });
}

TRecordWriter::~TRecordWriter()
{
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        FStopping = true;
    }
    FChanged.notify_all();
    if (FThread.joinable())
        FThread.join();
}

void TRecordWriter::WriteRecord(const TSpan& ASpan, const char* ASentence, const char* AParagraph)
{
    try {
        FSentences.WriteBuffer(ASentence, ASpan.SentenceLength);
        FParagraphs.WriteBuffer(AParagraph, ASpan.ParagraphLength);
    } catch (...) {
        // Locked because this may run on the writing thread while the caller asks for
        // FailedRecordText.
        std::lock_guard<std::mutex> Lock(FMutex);
        FFailedRecord = QStringLiteral("%1;%2;%3").arg(ASpan.LibId).arg(ASpan.FragId).arg(ASpan.SentenceLength);
        throw;
    }
}

void TRecordWriter::WriteBatch(const TBatch& ABatch)
{
    // Records lie back to back without separators, so the spans alone locate them: after sentence
    // lengths 10 and 4, the third sentence starts at byte 14.
    const char* Sentence = ABatch.Sentences.constData();
    const char* Paragraph = ABatch.Paragraphs.constData();
    for (const TSpan& Span : ABatch.Records) {
        WriteRecord(Span, Sentence, Paragraph);
        Sentence += Span.SentenceLength;
        Paragraph += Span.ParagraphLength;
    }
}

void TRecordWriter::FinishBuffers()
{
    FSentences.FinishWrite();
    FParagraphs.FinishWrite();
}

// The writing thread: batches from the queue in order; after the last one, the buffers.
// The first error ends it; the batches after it are dropped.
void TRecordWriter::WriteBehind()
{
    for (;;) {
        TBatch Batch;
        {
            std::unique_lock<std::mutex> Lock(FMutex);
            FChanged.wait(Lock, [this] { return FStopping || !FQueue.empty(); });
            if (FQueue.empty())
                return;  // stopped
            // The batch is taken out and the lock released before any file work, so the caller can
            // queue more during a slow write.
            Batch = std::move(FQueue.front());
            FQueue.pop_front();
        }
        FChanged.notify_all();
        try {
            WriteBatch(Batch);
            // Finishing inside the try block sends a failed final flush to the caller the same way
            // as a failed append.
            if (Batch.Last)
                FinishBuffers();
        } catch (...) {
            std::lock_guard<std::mutex> Lock(FMutex);
            FError = std::current_exception();
            // Emptying the queue and setting FDone releases a caller waiting in Hand or Finish, as
            // no thread will take batches any more.
            FQueue.clear();
            FDone = true;
            FChanged.notify_all();
            return;
        }
        if (Batch.Last) {
            {
                std::lock_guard<std::mutex> Lock(FMutex);
                FDone = true;
            }
            FChanged.notify_all();
            return;
        }
    }
}

// FError is kept after the throw, so each later call raises the same error again.
void TRecordWriter::RaiseFailure()
{
    std::exception_ptr Error;
    {
        std::lock_guard<std::mutex> Lock(FMutex);
        Error = FError;
    }
    if (Error)
        std::rethrow_exception(Error);
}

void TRecordWriter::Hand(TBatch&& ABatch)
{
    {
        std::unique_lock<std::mutex> Lock(FMutex);
        FChanged.wait(Lock, [this] { return FError || FDone || FQueue.size() < QueueBatches; });
        if (!FError && !FDone)
            FQueue.push_back(std::move(ABatch));
    }
    FChanged.notify_all();
    RaiseFailure();
}

void TRecordWriter::Add(int32_t ALibId, int32_t AFragId, const char* ASentence, int ASentenceLength, const char* AParagraph,
                        int AParagraphLength)
{
    const TSpan Span{ALibId, AFragId, ASentenceLength, AParagraphLength};
    if (!FThreaded) {
        WriteRecord(Span, ASentence, AParagraph);
        return;
    }
    FFilling.Sentences.append(ASentence, ASentenceLength);
    FFilling.Paragraphs.append(AParagraph, AParagraphLength);
    FFilling.Records.push_back(Span);
    if (FFilling.Sentences.size() + FFilling.Paragraphs.size() >= BatchBytes) {
        Hand(std::move(FFilling));
        FFilling = TBatch();
    } else {
        // Checked even when nothing is handed over, so a failure shows at the next Add and not
        // only once another batch has filled.
        RaiseFailure();
    }
}

void TRecordWriter::Finish()
{
    if (!FThreaded) {
        FinishBuffers();
        return;
    }
    // Handed over even when it holds no records, because Last is what makes the thread finish the
    // buffers and exit.
    FFilling.Last = true;
    Hand(std::move(FFilling));
    FFilling = TBatch();
    {
        std::unique_lock<std::mutex> Lock(FMutex);
        FChanged.wait(Lock, [this] { return FDone; });
    }
    if (FThread.joinable())
        FThread.join();
    // Hand returned before the last batch was written, so its errors can be seen only after the
    // wait.
    RaiseFailure();
}

QString TRecordWriter::FailedRecordText() const
{
    std::lock_guard<std::mutex> Lock(FMutex);
    return FFailedRecord;
}
