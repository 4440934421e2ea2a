// The floor the desktop program's start-up is measured against: a Qt Widgets application that
// shows one label of the main window's designed size, built with the same compiler and flags.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication App(argc, argv);
    QLabel Label(QStringLiteral("Mesurio Pro"));
    Label.resize(1076, 574);
    Label.show();
    return App.exec();
}
