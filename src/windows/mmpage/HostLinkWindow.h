#pragma once
// The main window's end of the host link: it registers the window "Lexora", shows the remedy
// the host asks for, and handles the private messages WM_MMNOREMEDYINFO and
// WM_MMSETTOPOFFSET.
#include <QObject>

class QWidget;
class THostLinkReceiver;
class TMainWindowPort;
class TMMTreePane;

class THostLinkWindow : public QObject {
    Q_OBJECT
public:
    // The title other programs find the main window by.
    static constexpr const char* WindowTitle = "Lexora";

    explicit THostLinkWindow(TMMTreePane& APane);
    ~THostLinkWindow() override;

    // Registers the window; a failure is shown in the error box and leaves the window
    // without link (start-up goes on).
    void Register();
    void Unregister();
    THostLinkReceiver& Receiver() { return *FReceiver; }

    // A RemId of a remedy switches the tree to the view by remedy and shows that remedy's
    // first text; without a text, WM_MMNOREMEDYINFO follows. Other RemIds are ignored.
    void ShowRemedyFromHost(int ARemId);
    // "No materia medica information on "<remedy name>" is available."
    void NoRemedyInfo(int ARemId);
    void SetTopOffset(int AOffset);

protected:
    bool eventFilter(QObject* AWatched, QEvent* AEvent) override;

private:
    TMainWindowPort& FWindow;
    QWidget& FForm;  // the main window
    TMMTreePane& FPane;
    THostLinkReceiver* FReceiver;
};
