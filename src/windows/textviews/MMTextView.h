#pragma once
// The rich-text view of the main window. It never follows links itself (the window's link
// handler does), loads only the installation's pictures, and zooms in percent: the document is laid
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

    // The installation's folder, the only place pictures are loaded from (none while empty).
    void SetResourceFolder(const QString& AFolder) { FResourceFolder = AFolder; }
    // Pictures of the installation only (ReadTextResource), decoded within an allocation
    // limit; anything else a text names is not loaded, and a picture that may not be shown
    // becomes one transparent pixel. Resources of other kinds (style sheets) are not loaded.
    QVariant loadResource(int AType, const QUrl& AName) override;

Q_SIGNALS:
    // Ctrl+wheel: ASteps notches (positive away from the user). The window's zoom control
    // takes them, so the zoom box and the view keep one zoom.
    void ZoomStepsRequested(int ASteps);

protected:
    void wheelEvent(QWheelEvent* AEvent) override;

private:
    void InstallPaintDevice();

    QString FResourceFolder;
    int FZoom = 100;
    int FWheelRest = 0;  // Ctrl+wheel angle not yet a whole notch (touchpads send small steps)
    std::unique_ptr<TZoomedPaintDevice> FPaintDevice;
};
