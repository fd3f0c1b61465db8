#include "windows/searchbar/LiveCountLabel.h"

#include "core/Errors.h"
#include "results/LiveCount.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QEvent>
#include <QLocale>
#include <QThread>

TLiveCountLabel::TLiveCountLabel(QWidget* AParent, TPrepare APrepare) : QLabel(AParent), FPrepare(std::move(APrepare))
{
    setObjectName(QStringLiteral("LiveCountLabel"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A quiet note under the box: smaller than the box text, in the placeholder colour.
    QFont Small = font();
    Small.setPixelSize(11);
    setFont(Small);
    setForegroundRole(QPalette::PlaceholderText);
    setContentsMargins(3, 0, 3, 0);
    QSizePolicy Policy = sizePolicy();
    Policy.setRetainSizeWhenHidden(true);
    setSizePolicy(Policy);
    // The line is as high as a count, also before the first one.
    setMinimumHeight(fontMetrics().height());
    hide();
    FPause.setSingleShot(true);
    FPause.setInterval(PauseMs);
    connect(&FPause, &QTimer::timeout, this, &TLiveCountLabel::Compute);
}

TLiveCountLabel::~TLiveCountLabel()
{
    // The worker reads only its own copy of the query and shared images; the window waits
    // for it only when it closes.
    if (FRunning)
        FRunning->Abandon();
    if (FWorker)
        FWorker->wait();
}

// The number in the format of the default locale (the interface language's); the C locale,
// where no language was set, writes it as English does.
QString TLiveCountLabel::CountText(int ACount)
{
    QLocale Locale;
    if (Locale.language() == QLocale::C)
        Locale = QLocale(QLocale::English);
    const QString Number = Locale.toString(ACount);
    if (ACount == 1) {
        //: the live count under the search box when the search would find exactly one record
        return tr("≈ %1 record").arg(Number);
    }
    //: the live count under the search box for any other number of records (also 0)
    return tr("≈ %1 records").arg(Number);
}

void TLiveCountLabel::KeepListBelow(QComboBox& ABox)
{
    FBox = &ABox;
    FBoxList = ABox.view()->window();
    FBoxList->installEventFilter(this);
}

bool TLiveCountLabel::eventFilter(QObject* AWatched, QEvent* AEvent)
{
    if (AWatched == FBoxList && AEvent->type() == QEvent::Show && isVisible() && FBox) {
        const int BoxTop = FBox->mapToGlobal(QPoint(0, 0)).y();
        const int CountBottom = mapToGlobal(QPoint(0, height())).y();
        const QPoint At = FBoxList->pos();
        if (At.y() > BoxTop && At.y() < CountBottom)
            FBoxList->move(At.x(), CountBottom);
    }
    return QLabel::eventFilter(AWatched, AEvent);
}

void TLiveCountLabel::Restart()
{
    ++FGeneration;
    if (FRunning)
        FRunning->Abandon();
    hide();
    FPause.start();
}

void TLiveCountLabel::Drop()
{
    ++FGeneration;
    if (FRunning)
        FRunning->Abandon();
    FPause.stop();
    FPending = false;
    hide();
}

void TLiveCountLabel::Compute()
{
    if (FWorker) {
        FPending = true;
        return;
    }
    std::shared_ptr<TLiveCount> Live;
    try {
        Live = FPrepare();
    } catch (const EMMError&) {
        // The search itself reports what is wrong with the query or the installation.
    }
    if (!Live)
        return;
    const quint64 Generation = FGeneration;
    auto Result = std::make_shared<int>(-1);
    QThread* Worker = QThread::create([Live, Result] {
        try {
            *Result = Live->Count();
        } catch (const EMMError&) {
        }
    });
    FWorker = Worker;
    FRunning = Live;
    connect(Worker, &QThread::finished, Worker, &QObject::deleteLater);
    connect(Worker, &QThread::finished, this, [this, Result, Generation] {
        FWorker.clear();
        FRunning.reset();
        if (FPending) {
            FPending = false;
            Compute();
        } else if (Generation == FGeneration && *Result >= 0) {
            Show(*Result);
        }
    });
    Worker->start();
}

void TLiveCountLabel::Show(int ACount)
{
    setText(CountText(ACount));
    show();
    Q_EMIT CountShown(ACount);
}
