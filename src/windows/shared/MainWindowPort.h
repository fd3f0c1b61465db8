#pragma once
// What the panes of the main window ask of the window itself, so that they need not know
// the main window's class: the engine it shows, the window as a widget (parent of dialogs,
// raised by the host link), running a handler as one user action with the error box, and
// the private window messages (WindowMessages.h).
#include <QtGlobal>
#include <functional>

class QWidget;
class TLexoraEngine;

class TMainWindowPort {
public:
    virtual TLexoraEngine& Engine() = 0;
    virtual QWidget& Window() = 0;
    // Runs AAction; an EMMError it raises ends the action and is shown in the error box
    // (returns false).
    virtual bool RunUserAction(const std::function<void()>& AAction) = 0;
    // Queues AMsg; its handler runs after the current event has finished.
    virtual void PostMessage(int AMsg, qint64 AWParam) = 0;
    // Installs the handler of a private message (replacing any earlier one).
    virtual void SetMessageHandler(int AMsg, std::function<void(qint64)> AHandler) = 0;

protected:
    ~TMainWindowPort() = default;
};
