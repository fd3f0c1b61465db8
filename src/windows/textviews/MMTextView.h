#pragma once
// The rich-text view of the main window. It never follows links itself (the window's link
// handler does), never loads remote resources, and zooms in percent: the document is laid
// out for a screen whose resolution is scaled by the zoom, so every size given in points
// (the default font, the paragraph rule, the heading style) grows and shrinks with it.
#include <QTextBrowser>
#include <memory>

class TZoomedPaintDevice;
struct TMMProgramOptionsItem;

class TMMTextView : public QTextBrowser {
    Q_OBJECT
public:
    explicit TMMTextView(QWidget* AParent = nullptr);
    ~TMMTextView() override;

    int Zoom() const { return FZoom; }
    // Lays the document out again at APercent (no range check; the zoom control clamps).
    void SetZoom(int APercent);
    // Loads AHtml: the normal font and size of AOptions as defaults, the heading font for
    // paragraph styles of class "hc", links without underline, cursor at the start.
    void ShowDocument(const QString& AHtml, const TMMProgramOptionsItem& AOptions);

    // Local files and in-document data only; anything fetched from elsewhere is refused.
    QVariant loadResource(int AType, const QUrl& AName) override;

Q_SIGNALS:
    // Ctrl+wheel: ASteps notches (positive away from the user). The window's zoom control
    // takes them, so the zoom box and the view keep one zoom.
    void ZoomStepsRequested(int ASteps);

protected:
    void wheelEvent(QWheelEvent* AEvent) override;

private:
    void InstallPaintDevice();

    int FZoom = 100;
    int FWheelRest = 0;  // Ctrl+wheel angle not yet a whole notch (touchpads send small steps)
    std::unique_ptr<TZoomedPaintDevice> FPaintDevice;
};
