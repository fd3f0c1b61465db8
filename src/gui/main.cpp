// Program entry of the window front: the user-interface port, the one engine root and the
// main window, then the message loop until the main window closes.
#include "app/LexoraEngine.h"
#include "app/ui/GuiUserInterface.h"
#include "app/ui/InterfaceTexts.h"
#include "app/ui/MMBrowserForm.h"

#include <QApplication>
#include <QDir>

namespace {

// The folder named by LEXORA_HOME, else the folder of the program file.
QString ApplicationFolder()
{
    const QString Home = qEnvironmentVariable("LEXORA_HOME");
    const QString Folder = Home.isEmpty() ? QCoreApplication::applicationDirPath() : Home;
    return QDir::cleanPath(QDir(Folder).absolutePath());
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    App.setApplicationName(QLatin1String(ApplicationTitle));
    TGuiUserInterface UI;
    TLexoraEngine Engine(ApplicationFolder(), UI);
    TMMBrowserForm Form(Engine, App.arguments().mid(1));
    UI.SetOwner(&Form);
    Form.show();
    return App.exec();
}
