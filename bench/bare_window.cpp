// The start-up benchmark's yardstick: a bare Qt Widgets window of the splash window's size,
// shown and drawn at once, then the program ends.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.resize(568, 428);
    window.show();
    window.repaint();
    return 0;
}
