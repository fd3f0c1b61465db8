#include "cli/ConsoleUI.h"

#include <QCoreApplication>
#include <cstdio>

void TConsoleUI::PrintLine(const QString& AText)
{
    const QByteArray Utf8 = (DisplayLineBreaks(AText) + QLatin1Char('\n')).toUtf8();
    std::fflush(stdout);
    std::fwrite(Utf8.constData(), 1, static_cast<size_t>(Utf8.size()), stderr);
    std::fflush(stderr);
}

void TConsoleUI::ShowError(const QString& AMessage)
{
    ++FErrorCount;
    PrintLine(QStringLiteral("error: ") + AMessage);
}

void TConsoleUI::ShowInfo(const QString& AMessage)
{
    PrintLine(QStringLiteral("info: ") + AMessage);
}

bool TConsoleUI::AskYesNo(const QString& AMessage)
{
    PrintLine(QStringLiteral("question: ") + AMessage + (FAnswer ? QStringLiteral(" -> yes") : QStringLiteral(" -> no")));
    return FAnswer;
}

bool TConsoleUI::WaitStart(const QString& AMessage)
{
    if (FWaiting)
        return false;
    FWaiting = true;
    return true;
}

void TConsoleUI::WaitSetMsg(const QString& AMessage) {}

bool TConsoleUI::WaitEnd()
{
    const bool WasWaiting = FWaiting;
    FWaiting = false;
    return WasWaiting;
}

void TConsoleUI::ProgressStart(const QString& ACaption)
{
    FLastPercent = -1;
}

void TConsoleUI::ProgressSet(int APercent)
{
    if (APercent == FLastPercent)
        return;
    FLastPercent = APercent;
    PrintLine(QString::number(APercent) + QLatin1Char('%'));
}

void TConsoleUI::ProgressEnd()
{
    FLastPercent = -1;
}

void TConsoleUI::ProcessEvents()
{
    QCoreApplication::processEvents();
}
