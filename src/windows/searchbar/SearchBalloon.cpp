#include "windows/searchbar/SearchBalloon.h"

#include <QEvent>
#include <QLabel>
#include <QPalette>
#include <QStyle>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The engine writes the red of unmatched terms as a colour constant of the other platform;
// the rich-text label knows it by its plain name.
QString DisplayText(QString AText)
{
    AText.replace(QStringLiteral("COLOR=clRed"), QStringLiteral("COLOR=red"), Qt::CaseInsensitive);
    return AText;
}

constexpr QLatin1StringView SuggestionLink("lexora-suggestion");

}  // namespace

TSearchBalloon::TSearchBalloon(QWidget* AParent)
    : QFrame(AParent, Qt::ToolTip | Qt::FramelessWindowHint), FTitle(new QLabel(this)), FText(new QLabel(this))
{
    setObjectName(QStringLiteral("SearchBalloon"));
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    ChooseColourRoles();
    QFont TitleFont = FTitle->font();
    TitleFont.setBold(true);
    FTitle->setFont(TitleFont);
    FTitle->setTextFormat(Qt::PlainText);
    FText->setTextFormat(Qt::RichText);
    FText->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    connect(FText, &QLabel::linkActivated, this, [this](const QString& ALink) {
        if (ALink != SuggestionLink || FSuggestion.isEmpty())
            return;
        FHideTimer.stop();
        hide();
        Q_EMIT SuggestionClicked(FSuggestion);
    });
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
    QString Shown = DisplayText(AText);
    FSuggestion.clear();
    const qsizetype Break = Shown.lastIndexOf(QLatin1String("<br>"), -1, Qt::CaseInsensitive);
    if (Break >= 0) {
        const QString Line = Shown.mid(Break + 4);
        FSuggestion = QTextDocumentFragment::fromHtml(Line).toPlainText().simplified();
        if (!FSuggestion.isEmpty())
            Shown = Shown.left(Break + 4) + QStringLiteral("<a href=\"%1\">").arg(SuggestionLink) + Line +
                    QStringLiteral("</a>");
    }
    FText->setText(Shown);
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

// Ground and text from one pair of palette roles, so a dark theme never puts its light text
// on a fixed light ground: the tool-tip pair, or the window's pair when a colour scheme gives
// its tool tips too little contrast.
void TSearchBalloon::ChooseColourRoles()
{
    const QPalette& Colours = palette();
    const auto Luminance = [](const QColor& AColour) {
        const auto Channel = [](double C) { return C <= 0.03928 ? C / 12.92 : std::pow((C + 0.055) / 1.055, 2.4); };
        return 0.2126 * Channel(AColour.redF()) + 0.7152 * Channel(AColour.greenF()) + 0.0722 * Channel(AColour.blueF());
    };
    const double Ground = Luminance(Colours.color(QPalette::ToolTipBase));
    const double Text = Luminance(Colours.color(QPalette::ToolTipText));
    const bool ToolTipPair = (std::max(Ground, Text) + 0.05) / (std::min(Ground, Text) + 0.05) >= 4.5;
    const QPalette::ColorRole Back = ToolTipPair ? QPalette::ToolTipBase : QPalette::Window;
    const QPalette::ColorRole Fore = ToolTipPair ? QPalette::ToolTipText : QPalette::WindowText;
    // Setting a role announces a palette change again: only what differs is set.
    if (backgroundRole() != Back)
        setBackgroundRole(Back);
    for (QWidget* Widget : {static_cast<QWidget*>(this), static_cast<QWidget*>(FTitle), static_cast<QWidget*>(FText)})
        if (Widget->foregroundRole() != Fore)
            Widget->setForegroundRole(Fore);
}

void TSearchBalloon::changeEvent(QEvent* AEvent)
{
    if (AEvent->type() == QEvent::PaletteChange && FText)  // FText: the labels exist
        ChooseColourRoles();
    QFrame::changeEvent(AEvent);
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
