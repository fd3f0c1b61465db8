#pragma once
// Shared by the fuzz targets: a Qt application object for the code that needs one, quiet Qt
// messages, a scratch folder, and a check that stops the run (a finding) when a property
// that must hold for every input does not.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace Fuzz {

// Call from LLVMFuzzerInitialize: the application object and no Qt message output.
inline void InitQt(int* AArgc, char*** AArgv)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    static QCoreApplication App(*AArgc, *AArgv);
}

// A folder for the files the targets write, removed when the run ends. It lies in memory
// (/dev/shm) where there is one: the engine's writer flushes every file and its folder to
// the disk, which on a disk costs milliseconds per input.
inline const QTemporaryDir& ScratchDir()
{
    static QTemporaryDir Dir = QFile::exists(QStringLiteral("/dev/shm"))
                                   ? QTemporaryDir(QStringLiteral("/dev/shm/lexora-fuzz-XXXXXX"))
                                   : QTemporaryDir();
    if (!Dir.isValid()) {
        std::fprintf(stderr, "fuzz: cannot create a scratch folder\n");
        std::abort();
    }
    return Dir;
}

inline QString ScratchFile(const QString& AName)
{
    return ScratchDir().filePath(AName);
}

// Replaces AFileName by ABytes.
inline void WriteFile(const QString& AFileName, const QByteArray& ABytes)
{
    QFile File(AFileName);
    if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(ABytes) != ABytes.size()) {
        std::fprintf(stderr, "fuzz: cannot write %s\n", qPrintable(AFileName));
        std::abort();
    }
}

inline QByteArray Bytes(const uint8_t* AData, size_t ASize)
{
    return QByteArray(reinterpret_cast<const char*>(AData), static_cast<qsizetype>(ASize));
}

// A property that holds for every input failed: report it and abort, which libFuzzer
// records as a crash with the input that caused it.
[[noreturn]] inline void Fail(const char* AWhat, const QString& ADetail = QString())
{
    std::fprintf(stderr, "fuzz: %s\n%s\n", AWhat, qPrintable(ADetail));
    std::abort();
}

// A fragment text from an input: its first byte chooses whether the rest (UTF-8) is wrapped
// in <html><body>...</body></html> (bit 0 set), the rest is the text. Empty input: none.
inline std::optional<QString> FragmentText(const uint8_t* AData, size_t ASize)
{
    if (ASize < 1)
        return std::nullopt;
    QString Text = QString::fromUtf8(reinterpret_cast<const char*>(AData + 1), static_cast<qsizetype>(ASize - 1));
    if (AData[0] & 1)
        Text = QStringLiteral("<html><body>") + Text + QStringLiteral("</body></html>");
    return Text;
}

}  // namespace Fuzz
