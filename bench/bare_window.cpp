// The start-up benchmark's yardstick: a bare Qt Widgets window of the splash window's size that
// runs its event loop and paints, built like the program. It runs until it is closed.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(568, 428);
    window.show();
    return app.exec();
}
