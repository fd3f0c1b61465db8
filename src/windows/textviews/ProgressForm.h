#pragma once
// The progress window of a long run (package indexing): a small dialog-style window that
// stays on top, centred on the screen, with a gauge and a Cancel button. It is modeless; the
// run sets the gauge, which lets pending events run, and asks whether cancellation was
// requested. Closing it before the run has finished asks whether to terminate the run.
#include <QDialog>
#include <functional>

class QProgressBar;
class QPushButton;

class TProgressForm : public QDialog {
    Q_OBJECT
public:
    static constexpr const char* TerminateQuestion = QT_TR_NOOP("Would to like to terminate the current process?");
    // Asks a Yes/No question; true for Yes.
    using TAsker = std::function<bool(const QString& AQuestion)>;

    // AAsk defaults to a warning box with Yes and No.
    explicit TProgressForm(QWidget* AOwner = nullptr, TAsker AAsk = {});

    void SetCaption(const QString& ACaption) { setWindowTitle(ACaption); }
    // Sets the gauge (0 to 100) and lets pending events run.
    void SetGaugeValue(double APercent);
    // The run ended normally: closing needs no confirmation any more.
    void SetFinished() { FFinished = true; }
    bool Finished() const { return FFinished; }
    bool CancelRequested() const { return FCancelRequested; }

    QProgressBar* ProgressGauge = nullptr;
    QPushButton* CancelButton = nullptr;

protected:
    void showEvent(QShowEvent* AEvent) override;
    void closeEvent(QCloseEvent* AEvent) override;
    // Escape closes the window the same way as its close box.
    void reject() override { close(); }

private:
    TAsker FAsk;
    bool FFinished = false;
    bool FCancelRequested = false;
};
