#include "exit_animation_view.h"

#include <QCoreApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>
#include <QThread>
#include <cmath>
#include <cstdlib>

namespace hv::ui {
namespace {

QScreen* ScreenOf(QWidget& w) {
    return w.screen() ? w.screen() : nullptr;
}

}  // namespace

ExitAnimationView::ExitAnimationView(QWidget& window, std::function<void()> endProgram)
    : m_window(window), m_endProgram(std::move(endProgram)) {}

QSize ExitAnimationView::frameExtra() const {
    return m_window.frameGeometry().size() - m_window.size();
}

double ExitAnimationView::read(Coordinate& c, int pixels) {
    if (c.set) return c.twips;
    return pixels * kTwipsPerPixel;
}

int ExitAnimationView::write(Coordinate& c, double twips) {
    c.set = true;
    c.twips = twips;
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

void ExitAnimationView::unlockSize() {
    // The layout keeps the window at least as large as its contents; the animation may not.
    if (m_unlocked) return;
    m_unlocked = true;
    if (QLayout* layout = m_window.layout()) layout->setSizeConstraint(QLayout::SetNoConstraint);
    m_window.setMinimumSize(0, 0);
    // The contents keep their size and are clipped as the window shrinks, so that no step
    // lays the pages out again.
    if (auto* main = qobject_cast<QMainWindow*>(&m_window)) {
        if (QWidget* central = main->centralWidget()) central->setFixedSize(central->size());
    }
}

// The window system applies a move or a resize when it gets round to it; the twips last set
// are the window's geometry from then on, as the forms runtime reports what it was told.
double ExitAnimationView::Top() { return read(m_top, m_window.frameGeometry().y()); }
double ExitAnimationView::Left() { return read(m_left, m_window.frameGeometry().x()); }
double ExitAnimationView::Width() { return read(m_width, m_window.frameGeometry().width()); }
double ExitAnimationView::Height() { return read(m_height, m_window.frameGeometry().height()); }

void ExitAnimationView::SetTop(double top) {
    const int x = static_cast<int>(std::lround(Left() / kTwipsPerPixel));
    m_window.move(x, write(m_top, top));
}

void ExitAnimationView::SetLeft(double left) {
    const int y = static_cast<int>(std::lround(Top() / kTwipsPerPixel));
    m_window.move(write(m_left, left), y);
}

void ExitAnimationView::SetWidth(double width) {
    unlockSize();
    const int w = write(m_width, std::max(0.0, width));
    m_window.resize(std::max(1, w - frameExtra().width()), m_window.height());
}

void ExitAnimationView::SetHeight(double height) {
    unlockSize();
    const int h = write(m_height, std::max(0.0, height));
    m_window.resize(m_window.width(), std::max(1, h - frameExtra().height()));
}

bool ExitAnimationView::IsMinimizedOrMaximized() {
    return (m_window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized |
                                      Qt::WindowFullScreen)) != 0;
}

void ExitAnimationView::Restore() {
    m_top = m_left = m_width = m_height = Coordinate{};
    m_window.setWindowState(m_window.windowState() &
                            ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    m_window.showNormal();
}

void ExitAnimationView::ProcessEvents() {
    if (m_pace.isValid() && m_stepNanoseconds > 0) {
        const qint64 left = m_stepNanoseconds - m_pace.nsecsElapsed();
        if (left > 0) QThread::usleep(static_cast<unsigned long>(left / 1000));
    }
    QCoreApplication::processEvents();
    m_pace.start();
}

double ExitAnimationView::ScreenWidthTwips() {
    const QScreen* s = ScreenOf(m_window);
    return s ? s->geometry().width() * kTwipsPerPixel : 0;
}

double ExitAnimationView::ScreenHeightTwips() {
    const QScreen* s = ScreenOf(m_window);
    return s ? s->geometry().height() * kTwipsPerPixel : 0;
}

int ExitAnimationView::TaskbarTopPixels() {
    // A panel along the bottom edge leaves the available area short of the screen's bottom.
    const QScreen* s = ScreenOf(m_window);
    if (!s) return 0;
    const QRect all = s->geometry();
    const QRect free = s->availableGeometry();
    if (free.bottom() < all.bottom() && free.bottom() > all.top()) return free.bottom() + 1;
    return 0;
}

void ExitAnimationView::EndProgram() {
    if (m_endProgram) {
        m_endProgram();
        return;
    }
    // At once: no window's unload runs, nothing more of the program runs.
    std::_Exit(0);
}

}  // namespace hv::ui
