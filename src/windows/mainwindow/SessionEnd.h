#pragma once
// Ending the program from outside the window: SIGTERM (a logout or a shutdown), SIGHUP (the
// terminal went away) and SIGINT (Ctrl+C in the terminal) close the main window the normal
// way, so its shutdown saves the settings and the history as File > Exit does. A second
// signal while the first is still pending ends the program at once (the default action).
// The session manager's save request (commitDataRequest) saves the settings as well.
//
// The handlers only write a byte into a pipe; the window is closed from the event loop (or
// from the loop of a box shown during start-up: the program then ends without showing the
// window, see EndRequested). One instance at a time; the previous handlers come back when
// it is destroyed.
#include <QObject>
#include <csignal>
#include <functional>

class QSocketNotifier;
class QWidget;

class TSessionEnd : public QObject {
    Q_OBJECT
public:
    static constexpr int Signals[] = {SIGTERM, SIGHUP, SIGINT};

    // ASaveSettings runs for the session manager's save request.
    TSessionEnd(QWidget& AWindow, std::function<void()> ASaveSettings);
    ~TSessionEnd() override;
    TSessionEnd(const TSessionEnd&) = delete;
    TSessionEnd& operator=(const TSessionEnd&) = delete;

    // A signal asked the program to end (the window may not have been shown yet).
    bool EndRequested() const { return FEndRequested; }

private:
    // Closes the modal dialogs that run (their loops end), then the window.
    void CloseWindow();

    QWidget& FWindow;
    std::function<void()> FSaveSettings;
    QSocketNotifier* FNotifier = nullptr;
    struct sigaction FOldActions[3];
    bool FInstalled = false;
    bool FEndRequested = false;
};
