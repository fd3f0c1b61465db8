// The window's own state across sessions, kept in "windowstate.cfg" of the application
// folder: size and position, tool bars, the splitter between the page control and the text,
// and the text shown last on the "Materia medica" page. One "key=value" line each; a missing,
// foreign or damaged file leaves the window in its design state.
#include "windows/mainwindow/MMBrowserForm.h"
#include "core/Errors.h"
#include "core/FileWriter.h"
#include "windows/mmpage/MMTreePane.h"

#include <QFile>
#include <QSplitter>

namespace {

constexpr qint64 MaxStateFileSize = 64 * 1024;

QByteArray EncodedPlace(const TTextPlace& APlace)
{
    return QByteArray::number(APlace.MMId) + ';' + QByteArray::number(APlace.LibId) + ';' +
           QByteArray::number(APlace.RemId);
}

std::optional<TTextPlace> DecodedPlace(const QByteArray& AText)
{
    const QList<QByteArray> Parts = AText.split(';');
    if (Parts.size() != 3)
        return std::nullopt;
    TTextPlace Place;
    bool Ok[3] = {false, false, false};
    Place.MMId = Parts[0].toInt(&Ok[0]);
    Place.LibId = Parts[1].toInt(&Ok[1]);
    Place.RemId = Parts[2].toInt(&Ok[2]);
    if (!Ok[0] || !Ok[1] || !Ok[2])
        return std::nullopt;
    return Place;
}

}  // namespace

QString TMMBrowserForm::WindowStateFileName()
{
    return Engine().AppPath() + QStringLiteral("/windowstate.cfg");
}

void TMMBrowserForm::RestoreWindowState()
{
    QFile File(WindowStateFileName());
    if (File.size() > MaxStateFileSize || !File.open(QIODevice::ReadOnly))
        return;
    const QList<QByteArray> Lines = File.readAll().split('\n');
    for (const QByteArray& Line : Lines) {
        const qsizetype Equals = Line.indexOf('=');
        if (Equals <= 0)
            continue;
        const QByteArray Key = Line.left(Equals);
        const QByteArray Value = Line.mid(Equals + 1).trimmed();
        const QByteArray Bytes = QByteArray::fromBase64(Value);
        // Each restore checks its bytes and refuses what it does not recognise.
        if (Key == "geometry")
            restoreGeometry(Bytes);
        else if (Key == "toolbars")
            restoreState(Bytes);
        else if (Key == "splitter")
            MMSplitter->restoreState(Bytes);
        else if (Key == "text")
            FLastText = DecodedPlace(Value);
    }
}

// After a start-up that failed the window has shown nothing worth keeping.
void TMMBrowserForm::SaveWindowState()
{
    if (!FShown || !FCreated)
        return;
    QByteArray Text;
    Text += "geometry=" + saveGeometry().toBase64() + '\n';
    Text += "toolbars=" + saveState().toBase64() + '\n';
    Text += "splitter=" + MMSplitter->saveState().toBase64() + '\n';
    if (const std::optional<TTextPlace> Last = FMMTreePane->LastText())
        Text += "text=" + EncodedPlace(*Last) + '\n';
    TFileWriter::WriteFile(WindowStateFileName(), Text);
}
