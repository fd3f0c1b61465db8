#pragma once
// What the panes of the main window ask of the window itself, so that they need not know
// the main window's class: the engine it shows, the window as a widget (parent of dialogs,
// raised by the host link), the parts of the window every page shows in (the page control,
// the text view and its caption), running a handler as one user action with the error box,
// and the private window messages (WindowMessages.h).
#include <QtGlobal>
#include <functional>

class QLabel;
class QTabWidget;
class QWidget;
class TLexoraEngine;
class TMMTextView;

class TMainWindowPort {
public:
    virtual TLexoraEngine& Engine() = 0;
    virtual QWidget& Window() = 0;
    // The page control: "Materia medica" (index 0, never closed), then the result pages.
    virtual QTabWidget& PageControl() = 0;
    // The text view right of the page control, showing the text of the active page's node.
    virtual TMMTextView& TextView() = 0;
    // The caption over the text view: the source of the text shown.
    virtual QLabel& SourceHeader() = 0;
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
