#include "search/ui/SearchBalloon.h"

#include <QLabel>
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
    setStyleSheet(QStringLiteral("#SearchBalloon { background: #ffffe1; border: 1px solid #767676; }"));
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
