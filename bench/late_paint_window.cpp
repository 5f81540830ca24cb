// A window that is mapped at once but shows its finished frame only later: grey when mapped,
// then, after the number of milliseconds given, a few repaints in other colours that end in
// the finished one (pure blue). The watcher's check runs it: the first frame counted must be
// the blue one, never the grey one nor a passing colour.
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

class LateWindow : public QWidget {
public:
    explicit LateWindow(int lateMs) {
        resize(320, 240);
        QTimer::singleShot(lateMs, this, [this] { step(1); });
    }

protected:
    void paintEvent(QPaintEvent*) override {
        static const QColor colours[] = {Qt::gray, Qt::red, Qt::green, Qt::blue};
        QPainter(this).fillRect(rect(), colours[m_stage]);
    }

private:
    void step(int stage) {
        m_stage = stage;
        repaint();
        if (stage < 3) QTimer::singleShot(30, this, [this, stage] { step(stage + 1); });
    }
    int m_stage = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    LateWindow window(argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 400);
    window.show();
    return app.exec();
}
