#pragma once
// The live count under the search box: after a pause in typing (or a button change) the
// number of records the box text would find with the current buttons, "≈ 51,213 records",
// computed on a worker thread. It has its own line under the box in the search tool bar,
// kept while it is hidden, so the tool bar does not change height when it shows. A newer key
// drops the count under way (its result is not shown) and is abandoned (it ends within a
// fraction of a millisecond); at most one count runs at a time: the last text is counted when
// it ends. The box's history list opens below a shown count.
#include <QLabel>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>

class QComboBox;
class QThread;
class TLiveCount;

class TLiveCountLabel : public QLabel {
    Q_OBJECT
public:
    static constexpr int PauseMs = 150;
    // Prepares the count of the box text with the buttons as they are now (null: no count).
    using TPrepare = std::function<std::unique_ptr<TLiveCount>()>;

    TLiveCountLabel(QWidget* AParent, TPrepare APrepare);
    ~TLiveCountLabel() override;

    // The box text or a button changed: the count shown so far is hidden, a new one starts
    // after the pause.
    void Restart();
    // Hides the count and drops the one under way (a search starts).
    void Drop();
    // "≈ 51,213 records".
    static QString CountText(int ACount);
    // ABox, the box above the label: its history list, opening downwards, starts below a
    // shown count instead of covering it.
    void KeepListBelow(QComboBox& ABox);

Q_SIGNALS:
    // A count was shown (for tests).
    void CountShown(int ACount);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    void Compute();
    void Show(int ACount);

    TPrepare FPrepare;
    QTimer FPause;
    quint64 FGeneration = 0;
    QPointer<QThread> FWorker;
    std::shared_ptr<TLiveCount> FRunning;  // the count on FWorker
    bool FPending = false;  // the pause ended while a count was running
    QPointer<QComboBox> FBox;
    QPointer<QWidget> FBoxList;  // the window of FBox's list
};
