// Program entry of the window front.
#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication App(argc, argv);
    App.setApplicationName(QStringLiteral("Lexora"));
    return 0;
}
