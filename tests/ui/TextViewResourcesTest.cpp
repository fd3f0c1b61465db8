// The text view loads the installation's pictures and nothing else a text names: not a
// device, a FIFO, a file outside the installation (directly or through a link), a remote
// address or a picture too large; none of them blocks or fills memory.
#include "packages/TextResources.h"
#include "windows/textviews/MMTextView.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <sys/stat.h>

TEST(TextViewResources, OnlyTheInstallationsPicturesAreLoaded)
{
    QTemporaryDir App;
    QTemporaryDir Outside;
    ASSERT_TRUE(QDir(App.path()).mkdir(QStringLiteral("pic")));
    QImage Picture(4, 3, QImage::Format_RGB32);
    Picture.fill(Qt::red);
    ASSERT_TRUE(Picture.save(App.filePath(QStringLiteral("pic/good.png"))));
    ASSERT_TRUE(Picture.save(Outside.filePath(QStringLiteral("outside.png"))));
    ASSERT_TRUE(QFile::link(Outside.filePath(QStringLiteral("outside.png")), App.filePath(QStringLiteral("pic/link.png"))));
    {
        // 100 MB that begin as a picture (sparse: no disk is used).
        QFile Huge(App.filePath(QStringLiteral("pic/huge.png")));
        ASSERT_TRUE(Huge.open(QIODevice::WriteOnly));
        QFile Good(App.filePath(QStringLiteral("pic/good.png")));
        ASSERT_TRUE(Good.open(QIODevice::ReadOnly));
        Huge.write(Good.readAll());
        ASSERT_TRUE(Huge.resize(100LL * 1024 * 1024));
    }
    ASSERT_EQ(::mkfifo(QFile::encodeName(App.filePath(QStringLiteral("pic/pipe.png"))).constData(), 0600), 0);

    struct TCase {
        QString Src;
        bool Loaded;
    };
    const TCase Cases[] = {
        {App.filePath(QStringLiteral("pic/good.png")), true},
        {QStringLiteral("pic/good.png"), true},  // relative to the installation
        {QUrl::fromLocalFile(App.filePath(QStringLiteral("pic/good.png"))).toString(), true},
        {QStringLiteral("file:///dev/zero"), false},
        {QStringLiteral("/dev/zero"), false},
        {QStringLiteral("/etc/passwd"), false},
        {App.filePath(QStringLiteral("pic/pipe.png")), false},
        {App.filePath(QStringLiteral("pic/huge.png")), false},
        {Outside.filePath(QStringLiteral("outside.png")), false},
        {App.filePath(QStringLiteral("pic/../../")) + QFileInfo(Outside.path()).fileName() + QStringLiteral("/outside.png"), false},
        {App.filePath(QStringLiteral("pic/link.png")), false},
        {App.filePath(QStringLiteral("pic")), false},
        {QStringLiteral("http://127.0.0.1:9/x.png"), false},
        {QStringLiteral("data:image/png;base64,iVBORw0KGgo="), false},
    };
    TMMTextView View;
    View.SetResourceFolder(App.path());
    QString Html = QStringLiteral("<html><body><p>Text");
    for (const TCase& C : Cases)
        Html += QStringLiteral("<img src=\"%1\">").arg(C.Src);
    Html += QStringLiteral("</p></body></html>");
    View.setHtml(Html);
    View.resize(400, 300);
    View.document()->size();  // lays the document out, loading what it may
    for (const TCase& C : Cases) {
        // A picture not loaded is one transparent pixel in its place.
        const QVariant Resource = View.document()->resource(QTextDocument::ImageResource, QUrl(C.Src));
        EXPECT_EQ(Resource.value<QImage>().size(), C.Loaded ? QSize(4, 3) : QSize(1, 1)) << qPrintable(C.Src);
        QString Reason;
        const QByteArray Bytes = ReadTextResource(App.path(), QUrl(C.Src), &Reason);
        EXPECT_EQ(Bytes.isEmpty(), !C.Loaded) << qPrintable(C.Src);
        EXPECT_EQ(Reason.isEmpty(), C.Loaded) << qPrintable(C.Src) << ": " << qPrintable(Reason);
    }
    // Without an installation folder nothing is loaded.
    TMMTextView Bare;
    EXPECT_EQ(Bare.loadResource(QTextDocument::ImageResource, QUrl(Cases[0].Src)).value<QImage>().size(), QSize(1, 1));
    EXPECT_FALSE(Bare.loadResource(QTextDocument::StyleSheetResource, QUrl(Cases[0].Src)).isValid());
}
