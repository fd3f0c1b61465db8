// hostsim: a command-line stand-in for the host repertorisation program.
//
//   hostsim --listen [--title T] [--count N] [--out FILE] [--timeout S]
//       registers a window titled "Vantrel - Test host" (or T), prints every rubric (text
//       message) it receives to stdout as raw bytes, one line per message without the zero
//       byte, and appends it byte for byte, zero byte included, to FILE; exits 0 after N
//       rubrics (default 1), 1 when S seconds (default 30) pass first.
//   hostsim --send-remid N [--to T] [--timeout S]
//       asks the window titled "Lexora" (or T) to show the remedy N; exits 0 once handled.
//   hostsim --list
//       prints each registered window, most recently activated first: title TAB pid.
#include "app/HostLink.h"
#include "app/HostLinkProtocol.h"
#include "app/HostLinkReceiver.h"
#include "core/Errors.h"
#include "core/FileWriter.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTimer>
#include <QtEndian>

#include <cstdio>

namespace {

// Plays the other end of the host link from the command line, in one of three modes: receive
// rubrics, ask a window to show a remedy, or list the windows. Only listening runs the event loop,
// and there the receiver's signals and a timer decide the exit code; the other two modes do their
// work in one call. Messages about problems go to stderr, so stdout holds only rubrics or the
// window list. Link errors raised as EMMError end in main with exit code 1.
void PrintError(const QString& AText)
{
    std::fprintf(stderr, "hostsim: %s\n", AText.toLocal8Bit().constData());
}

// Only ever sets AOk to false, so several calls can share one flag and each wrong option gets its
// own message. An option that is not set gives ADefault. After an error the returned value has no
// meaning, and the caller must test AOk before using it.
int ParsePositive(const QCommandLineParser& AParser, const QString& AOption, int ADefault, bool& AOk)
{
    if (!AParser.isSet(AOption))
        return ADefault;
    bool Ok = false;
    const int Value = AParser.value(AOption).toInt(&Ok);
    if (!Ok || Value <= 0) {
        PrintError(QStringLiteral("--%1 needs a positive whole number, not \"%2\"").arg(AOption, AParser.value(AOption)));
        AOk = false;
    }
    return Value;
}

// Connects the handlers and then runs the event loop until one of them calls exit. The handlers
// use the local variables by reference, which works because this function does not return before
// the loop has ended.
int Listen(QCoreApplication& AApp, const QString& ATitle, int ACount, const QString& AOutFile, int ATimeoutS)
{
    THostLinkReceiver Receiver;
    Receiver.Register(ATitle);
    int Received = 0;
    QByteArray AllReceived;  // what --out holds, rewritten whole after each rubric
    int ExitCode = 0;

    QObject::connect(&Receiver, &THostLinkReceiver::CopyDataReceived, &AApp,
                     [&](quint32 ADataKind, const QByteArray& AData) {
                         // Other kinds of data are reported but do not count towards ACount.
                         if (ADataKind != HostLink::DataKindText) {
                             PrintError(QStringLiteral("ignored data kind %1 (%2 bytes)").arg(ADataKind).arg(AData.size()));
                             return;
                         }
                         QByteArray Line = AData;
                         // Removes one closing zero byte at most: the 4 bytes "abc" and zero print
                         // as "abc", while --out keeps all 4. A message without the zero byte is
                         // printed whole.
                         if (Line.endsWith('\0'))
                             Line.chop(1);
                         // Written by length and not as a C string, so a zero byte inside the
                         // message does not cut it short.
                         std::fwrite(Line.constData(), 1, size_t(Line.size()), stdout);
                         std::fputc('\n', stdout);
                         // Lets a program that reads the output through a pipe see each rubric
                         // when it arrives.
                         std::fflush(stdout);
                         if (!AOutFile.isEmpty()) {
                             AllReceived += AData;
                             try {
                                 TFileWriter::WriteFile(AOutFile, AllReceived);
                             } catch (const EMMError& E) {
                                 PrintError(E.Message());
                                 // Remembered as well as passed to exit, so that a later message
                                 // that completes the count cannot turn the result into 0.
                                 ExitCode = 1;
                                 AApp.exit(1);
                                 return;
                             }
                         }
                         if (++Received >= ACount)
                             AApp.exit(ExitCode);
                     });
    QObject::connect(&Receiver, &THostLinkReceiver::FrameRejected, &AApp,
                     [](const QString& AReason) { PrintError(QStringLiteral("refused a message: %1").arg(AReason)); });
    // Started once and not restarted by messages, so the limit holds for all ACount rubrics
    // together.
    QTimer::singleShot(ATimeoutS * 1000, &AApp, [&] {
        PrintError(QStringLiteral("timed out after %1 s with %2 of %3 messages").arg(ATimeoutS).arg(Received).arg(ACount));
        AApp.exit(1);
    });
    return AApp.exec();
}

// Returns 2 for text that is not a number and 1 when no window has the title. A failed delivery is
// not caught here but in main.
int SendRemId(const QString& ARemIdText, const QString& ATitle, int ATimeoutS)
{
    bool Ok = false;
    const qint32 RemId = ARemIdText.toInt(&Ok);
    if (!Ok) {
        PrintError(QStringLiteral("--send-remid needs a whole number, not \"%1\"").arg(ARemIdText));
        return 2;
    }
    const std::optional<THostWindow> Window = FindWindowByTitle(ATitle);
    if (!Window) {
        PrintError(QStringLiteral("no window titled \"%1\" is registered").arg(ATitle));
        return 1;
    }
    char Data[4];
    // The remedy number travels as 4 bytes, lowest first, whatever the byte order of the machine:
    // 300 is 0x12C and becomes 2C 01 00 00.
    qToLittleEndian(RemId, Data);
    DeliverCopyData(*Window, HostLink::DataKindRemedy, QByteArray(Data, 4), ATimeoutS * 1000);
    return 0;
}

int List()
{
    // The cast gives printf the type that %lld requires, whatever integer type Pid has. With no
    // registered window nothing is printed and the result is still 0.
    for (const THostWindow& Window : HostLinkRegistry::EnumTopLevelWindows())
        std::printf("%s\t%lld\n", Window.Title.toUtf8().constData(), static_cast<long long>(Window.Pid));
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("hostsim"));

    QCommandLineParser Parser;
    Parser.setApplicationDescription(QStringLiteral("Stand-in for the host program of the host link."));
    Parser.addHelpOption();
    // --title and --to have their defaults here, so value() can be used directly. --count and
    // --timeout have none, because ParsePositive supplies them when the option is not set.
    Parser.addOptions({
        {QStringLiteral("listen"), QStringLiteral("Register a host window and print the rubrics it receives.")},
        {QStringLiteral("title"), QStringLiteral("Title of the host window."), QStringLiteral("T"),
         QStringLiteral("Vantrel - Test host")},
        {QStringLiteral("count"), QStringLiteral("Exit after N rubrics (default 1)."), QStringLiteral("N")},
        {QStringLiteral("out"), QStringLiteral("Also write the rubrics, byte for byte, to FILE."), QStringLiteral("FILE")},
        {QStringLiteral("timeout"), QStringLiteral("Give up after S seconds (default 30)."), QStringLiteral("S")},
        {QStringLiteral("send-remid"), QStringLiteral("Ask the Lexora window to show remedy N."), QStringLiteral("N")},
        {QStringLiteral("to"), QStringLiteral("Title of the window --send-remid addresses."), QStringLiteral("T"),
         QStringLiteral("Lexora")},
        {QStringLiteral("list"), QStringLiteral("List the registered windows.")},
    });
    // Handles --help and unknown options itself and ends the program in those cases.
    Parser.process(App);

    // Adds up the set modes, so that both none (0) and a combination (2 or 3) are refused.
    const int Modes = int(Parser.isSet(QStringLiteral("listen"))) + int(Parser.isSet(QStringLiteral("send-remid"))) +
                      int(Parser.isSet(QStringLiteral("list")));
    if (Modes != 1 || !Parser.positionalArguments().isEmpty()) {
        PrintError(QStringLiteral("use exactly one of --listen, --send-remid N, --list (see --help)"));
        return 2;
    }
    bool Ok = true;
    // Both numbers are checked before the test of Ok, so two wrong values give two messages. They
    // are checked in every mode: --list --count 0 also ends with 2.
    const int Count = ParsePositive(Parser, QStringLiteral("count"), 1, Ok);
    const int TimeoutS = ParsePositive(Parser, QStringLiteral("timeout"), 30, Ok);
    if (!Ok)
        return 2;

    try {
        if (Parser.isSet(QStringLiteral("listen")))
            return Listen(App, Parser.value(QStringLiteral("title")), Count, Parser.value(QStringLiteral("out")), TimeoutS);
        if (Parser.isSet(QStringLiteral("send-remid")))
            return SendRemId(Parser.value(QStringLiteral("send-remid")), Parser.value(QStringLiteral("to")), TimeoutS);
        // The test above leaves --list as the only mode possible here.
        return List();
    } catch (const EMMError& E) {
        PrintError(E.Message());
        return 1;
    }
}
