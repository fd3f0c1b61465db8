#include "search/ui/SearchBalloon.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The engine writes the red of unmatched terms as a colour constant of the other platform;
// the rich-text label knows it by its plain name.
QString DisplayText(QString AText)
{
    AText.replace(QStringLiteral("COLOR=clRed"), QStringLiteral("COLOR=red"), Qt::CaseInsensitive);
    return AText;
}

}  // namespace

TSearchBalloon::TSearchBalloon(QWidget* AParent)
    : QFrame(AParent, Qt::ToolTip | Qt::FramelessWindowHint), FTitle(new QLabel(this)), FText(new QLabel(this))
{
    setObjectName(QStringLiteral("SearchBalloon"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    // Ground and text from one pair of palette roles, so a dark theme never puts its light
    // text on a fixed light ground.
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::ToolTipBase);
    setForegroundRole(QPalette::ToolTipText);
    FTitle->setForegroundRole(QPalette::ToolTipText);
    FText->setForegroundRole(QPalette::ToolTipText);
    QFont TitleFont = FTitle->font();
    TitleFont.setBold(true);
    FTitle->setFont(TitleFont);
    FTitle->setTextFormat(Qt::PlainText);
    FText->setTextFormat(Qt::RichText);
    auto* Layout = new QVBoxLayout(this);
    Layout->setContentsMargins(8, 6, 8, 8);
    Layout->setSpacing(4);
    Layout->addWidget(FTitle);
    Layout->addWidget(FText);
    FHideTimer.setSingleShot(true);
    connect(&FHideTimer, &QTimer::timeout, this, &QWidget::hide);
    if (AParent)
        AParent->window()->installEventFilter(this);
}

void TSearchBalloon::ShowBalloon(QWidget* AAnchor, const QString& ATitle, const QString& AText, int AVisibleMs)
{
    FTitle->setText(ATitle);
    FText->setText(DisplayText(AText));
    adjustSize();
    if (AAnchor)
        move(AAnchor->mapToGlobal(QPoint(AAnchor->width() / 4, AAnchor->height())));
    show();
    raise();
    FHideTimer.start(AVisibleMs);
}

QString TSearchBalloon::Title() const
{
    return FTitle->text();
}

QString TSearchBalloon::Text() const
{
    return FText->text();
}

void TSearchBalloon::mousePressEvent(QMouseEvent*)
{
    FHideTimer.stop();
    hide();
}

// A modal dialog opening over the main window blocks it: the balloon belongs to the main
// window and must not float over the dialog.
bool TSearchBalloon::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AEvent->type() == QEvent::WindowBlocked && isVisible()) {
        FHideTimer.stop();
        hide();
    }
    return QFrame::eventFilter(AWatched, AEvent);
}
