/*
 * Expands the given files and folders into one list of readable files, with a note for each thing
 * in a folder that is left out. CollectSources takes a named file as it is and sends a folder
 * through a TFolderWalk, which goes down recursively, follows symbolic links and writes its notes
 * straight into the shared result. Folders are recognised by device and inode, so links cannot
 * make the walk endless. A bad source named by the caller raises EFileError, while a bad entry
 * inside a folder is only noted.
 */
#include "text/readers/SourceFolders.h"

#include "core/Errors.h"
#include "text/readers/SourceReaders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

#include <dirent.h>
#include <sys/stat.h>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Has meaning only after a failed system call, while errno still holds that call's reason.
QString SystemReason()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

bool IsUtf8(const QByteArray& AName)
{
    // Stateless makes a sequence cut off at the end of the name an error; otherwise the decoder
    // would wait for more bytes.
    QStringDecoder Decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    // The decoding runs when its result becomes a QString, so this must come before hasError().
    const QString Text = Decoder.decode(AName);
    Q_UNUSED(Text);
    return !Decoder.hasError();
}

class TFolderWalk {
public:
    explicit TFolderWalk(TSourceCollection& AResult) : FResult(AResult) {}

    // AFolder: a folder's path as bytes; ADisplay: the same for messages.
    void Walk(const QByteArray& AFolder, const QString& ADisplay, QStringList& AFound)
    {
        struct stat Own {};
        // Follows links, so a folder has the same identity whatever path leads to it. If it fails,
        // opendir below reports the reason.
        if (::stat(AFolder.constData(), &Own) == 0) {
            const QPair<dev_t, ino_t> Id{Own.st_dev, Own.st_ino};
            // Tested before FSeen, as an open folder is in both sets: a link in a/b back to a is a
            // loop, while a second link to a finished folder is a repeat.
            if (FOpen.contains(Id)) {
                Skip(ADisplay,
                     QCoreApplication::translate("SourceFolders", "a symbolic link loop (a folder that holds itself)"));
                return;
            }
            if (FSeen.contains(Id)) {
                Skip(ADisplay,
                     QCoreApplication::translate("SourceFolders", "a folder read already through another link"));
                return;
            }
            FOpen.insert(Id);
            FSeen.insert(Id);
        }
        // Closes the folder on leaving; until then it stays open through the walks of its
        // subfolders.
        const std::unique_ptr<DIR, int (*)(DIR*)> Dir(::opendir(AFolder.constData()), ::closedir);
        if (!Dir) {
            Skip(ADisplay,
                 QCoreApplication::translate("SourceFolders", "the folder cannot be read: %1").arg(SystemReason()));
            return;
        }
        QList<QByteArray> Names;
        while (const dirent* Entry = ::readdir(Dir.get())) {
            const QByteArray Name(Entry->d_name);
            if (Name != "." && Name != "..")
                Names << Name;
        }
        // readdir promises no order. Sorting by bytes makes the result repeatable: "10.txt" comes
        // before "2.txt", and "B" before "a".
        std::sort(Names.begin(), Names.end());
        for (const QByteArray& Name : Names) {
            const QByteArray Path = AFolder + '/' + Name;
            const QString Display = ADisplay + QLatin1Char('/') + EscapedFileName(Name);
            // From here on the name is valid UTF-8, so Display holds it unescaped and can serve to
            // find the reader.
            if (!IsUtf8(Name)) {
                Skip(Display, QCoreApplication::translate("SourceFolders", "the name is not UTF-8"));
                continue;
            }
            if (Name.startsWith('.')) {
                //: why a file found in a folder is left out
                Skip(Display, QCoreApplication::translate("SourceFolders", "hidden"));
                continue;
            }
            struct stat Link {};
            struct stat Target {};
            // Link describes the entry itself, Target what it leads to; both are needed to tell a
            // broken link from an unreadable file.
            if (::lstat(Path.constData(), &Link) != 0) {
                Skip(Display, QCoreApplication::translate("SourceFolders", "cannot be read: %1").arg(SystemReason()));
                continue;
            }
            if (::stat(Path.constData(), &Target) != 0) {
                Skip(Display,
                     errno == ELOOP ? QCoreApplication::translate("SourceFolders", "a symbolic link loop")
                     : S_ISLNK(Link.st_mode)
                         ? QCoreApplication::translate("SourceFolders", "a broken symbolic link")
                         : QCoreApplication::translate("SourceFolders", "cannot be read: %1").arg(SystemReason()));
                continue;
            }
            // Also true for a link to a folder, which is therefore walked like a folder.
            if (S_ISDIR(Target.st_mode)) {
                Walk(Path, Display, AFound);
                continue;
            }
            // The kind is settled without opening anything, as opening a pipe could wait for a
            // writer.
            if (S_ISFIFO(Target.st_mode))
                Skip(Display, QCoreApplication::translate("SourceFolders", "a named pipe (FIFO)"));
            else if (S_ISCHR(Target.st_mode) || S_ISBLK(Target.st_mode))
                Skip(Display, QCoreApplication::translate("SourceFolders", "a device"));
            else if (S_ISSOCK(Target.st_mode))
                Skip(Display, QCoreApplication::translate("SourceFolders", "a socket"));
            else if (!S_ISREG(Target.st_mode))
                Skip(Display, QCoreApplication::translate("SourceFolders", "not a regular file"));
            else if (!SourceReaderFor(Display))
                Skip(Display, QCoreApplication::translate("SourceFolders", "not a supported format"));
            else
                AFound << QFile::decodeName(Path);
        }
        // The folder is finished: it leaves FOpen but stays in FSeen, so a later link to it is
        // noted as a repeat, not as a loop.
        if (::stat(AFolder.constData(), &Own) == 0)
            FOpen.remove({Own.st_dev, Own.st_ino});
    }

private:
    void Skip(const QString& APath, const QString& AWhy)
    {
        //: a note of the package build: %1 a file or folder, %2 why it is left out ("a device")
        FResult.Skipped << QCoreApplication::translate("SourceFolders", "\"%1\": %2, left out.").arg(APath, AWhy);
    }

    TSourceCollection& FResult;
    QSet<QPair<dev_t, ino_t>> FOpen;  // the folders being walked (a link back to one is a loop)
    // The folders entered so far, finished or not; it lasts for one source of CollectSources.
    QSet<QPair<dev_t, ino_t>> FSeen;
};

}  // namespace

QString EscapedFileName(const QByteArray& AName)
{
    QString Text;
    qsizetype I = 0;
    while (I < AName.size()) {
        // The longest valid UTF-8 sequence at I, else one escaped byte.
        bool Done = false;
        // Tries 1 to 4 bytes; part of a character is not valid alone, so the first success is a
        // whole character. The bytes C3 A9 fail at length 1 and give "é" at 2, while a lone E9
        // before ".txt" fails at each length and is written as "\xe9".
        for (int Length = 1; Length <= 4 && I + Length <= AName.size() && !Done; ++Length) {
            QStringDecoder Decoder(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
            const QString Piece = Decoder.decode(AName.mid(I, Length));
            if (!Decoder.hasError()) {
                Text += Piece;
                I += Length;
                Done = true;
            }
        }
        if (!Done) {
            Text += QStringLiteral("\\x%1").arg(static_cast<unsigned char>(AName.at(I)), 2, 16, QLatin1Char('0'));
            ++I;
        }
    }
    return Text;
}

TSourceCollection CollectSources(const QStringList& ASources)
{
    TSourceCollection Result;
    for (const QString& Source : ASources) {
        const QFileInfo Info(Source);
        // A broken link does not "exist" but passes here, and is then judged by its name like a
        // file.
        if (!Info.exists() && !Info.isSymLink())
            throw EFileError(QCoreApplication::translate("SourceFolders", "\"%1\" does not exist.").arg(Source));
        if (!Info.isDir()) {
            if (!SourceReaderFor(Source))
                throw EFileError(
                    QCoreApplication::translate("SourceFolders", "\"%1\" is not in a supported format (%2).")
                        .arg(Source, SourceFormatList()));
            // The flag tells a file named by the caller (false) from one found in a folder (true).
            Result.Files.append({Source, false});
            continue;
        }
        QStringList Found;
        TFolderWalk Walk(Result);
        // cleanPath drops a trailing slash, so "books/" gives "books/a.txt" and not
        // "books//a.txt".
        Walk.Walk(QFile::encodeName(QDir::cleanPath(Source)), QDir::cleanPath(Source), Found);
        // Raises even if other sources gave files; the notes gathered so far are lost with the
        // result.
        if (Found.isEmpty())
            throw EFileError(QCoreApplication::translate("SourceFolders",
                                                         "The folder \"%1\" holds no file of a supported format (%2).")
                                 .arg(Source, SourceFormatList()));
        for (const QString& Path : Found)
            Result.Files.append({Path, true});
    }
    return Result;
}
