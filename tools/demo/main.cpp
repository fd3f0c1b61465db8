// lexora-demo: creates a complete demo installation folder.
#include "DemoInstallation.h"

#include "core/Errors.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <cstdio>

namespace {

// Reads the command line, has CreateDemoInstallation do the whole work and prints its report.
// Argument errors end in UsageError before anything is created. The exit code is 0 for success or
// help, 1 when the installation fails and 2 for wrong usage.
const char* const Usage = "usage: lexora-demo DIR [--size small|large] [--scale N] [--seed N]";

void PrintError(const QString& AText)
{
    std::fprintf(stderr, "error: %s\n", AText.toUtf8().constData());
}

// Returns the exit code, so that main can report and leave in one statement.
int UsageError(const QString& AText)
{
    PrintError(AText);
    std::fprintf(stderr, "%s\n", Usage);
    return 2;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication App(argc, argv);
    QStringList Args = App.arguments().mid(1);

    QString Folder;
    TDemoSize Size = TDemoSize::Small;
    quint32 Seed = 1;
    int Scale = 1;
    // Arguments are handled from left to right: --help ends the run at once, but a wrong argument
    // before it is reported first. A repeated option replaces the earlier value.
    while (!Args.isEmpty()) {
        const QString Arg = Args.takeFirst();
        if (Arg == QLatin1String("--help")) {
            std::printf("%s\n", Usage);
            return 0;
        }
        if (Arg == QLatin1String("--size")) {
            // A missing value becomes an empty string, which the check below refuses like any
            // other wrong value. The other options do the same.
            const QString Value = Args.isEmpty() ? QString() : Args.takeFirst();
            if (Value == QLatin1String("small"))
                Size = TDemoSize::Small;
            else if (Value == QLatin1String("large"))
                Size = TDemoSize::Large;
            else
                return UsageError(QStringLiteral("--size must be small or large, not \"%1\"").arg(Value));
        } else if (Arg == QLatin1String("--scale")) {
            const QString Value = Args.isEmpty() ? QString() : Args.takeFirst();
            bool Ok = false;
            Scale = Value.toInt(&Ok);
            // The sign is tested separately because toInt accepts "+4" as 4.
            if (!Ok || Scale < 1 || Scale > MaxDemoScale || Value.startsWith(QLatin1Char('+')))
                return UsageError(QStringLiteral("--scale must be a number from 1 to %1, not \"%2\"").arg(MaxDemoScale).arg(Value));
        } else if (Arg == QLatin1String("--seed")) {
            const QString Value = Args.isEmpty() ? QString() : Args.takeFirst();
            bool Ok = false;
            Seed = Value.toUInt(&Ok);
            if (!Ok || Value.startsWith(QLatin1Char('+')))
                return UsageError(QStringLiteral("--seed must be a number from 0 to 4294967295, not \"%1\"").arg(Value));
        } else if (Arg.startsWith(QLatin1String("--"))) {
            return UsageError(QStringLiteral("unknown option \"%1\"").arg(Arg));
        } else if (Folder.isEmpty()) {
            Folder = Arg;
        } else {
            return UsageError(QStringLiteral("more than one folder given (\"%1\")").arg(Arg));
        }
    }
    if (Folder.isEmpty())
        return UsageError(QStringLiteral("no installation folder given"));

    QStringList Report;
    // Makes the path absolute and removes a trailing "/", as TDemoContext requires of its folder.
    const QString Target = QDir::cleanPath(QFileInfo(Folder).absoluteFilePath());
    try {
        // The empty braces mean no step callback; the report appears only when all is done.
        Report = CreateDemoInstallation(Target, Size, Seed, {}, Scale);
    } catch (const EMMError& E) {
        PrintError(E.Message());
        return 1;
    }

    QTextStream Out(stdout);
    Out << "Installation created in " << Target << '\n';
    for (const QString& Line : Report)
        Out << "  " << Line << '\n';
    return 0;
}
