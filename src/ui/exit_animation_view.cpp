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

namespace {

// A new geometry at most this often: the screen shows no more, and each resize costs the
// window system a round trip.
constexpr qint64 kFrameNanoseconds = 8'000'000;

int Pixels(double twips) {
    return static_cast<int>(std::lround(twips / ExitAnimationView::kTwipsPerPixel));
}

}  // namespace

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

void ExitAnimationView::SetTop(double top) { m_top = {true, top}; }
void ExitAnimationView::SetLeft(double left) { m_left = {true, left}; }

void ExitAnimationView::SetWidth(double width) {
    unlockSize();
    m_width = {true, std::max(0.0, width)};
}

void ExitAnimationView::SetHeight(double height) {
    unlockSize();
    m_height = {true, std::max(0.0, height)};
}

QRect ExitAnimationView::wanted() const {
    const QRect frame = m_window.frameGeometry();
    return QRect(m_left.set ? Pixels(m_left.twips) : frame.x(),
                 m_top.set ? Pixels(m_top.twips) : frame.y(),
                 m_width.set ? std::max(1, Pixels(m_width.twips)) : frame.width(),
                 m_height.set ? std::max(1, Pixels(m_height.twips)) : frame.height());
}

void ExitAnimationView::send() {
    // Steps that leave the window's pixels where they are reach no window system.
    const QRect target = wanted();
    if (target == m_sent) return;
    const QSize extra = frameExtra();
    if (target.size() != m_window.frameGeometry().size()) {
        m_window.resize(std::max(1, target.width() - extra.width()),
                        std::max(1, target.height() - extra.height()));
    }
    if (target.topLeft() != m_window.frameGeometry().topLeft()) m_window.move(target.topLeft());
    m_sent = target;
    ++m_framesSent;
    m_sinceFrame.start();
}

bool ExitAnimationView::IsMinimizedOrMaximized() {
    return (m_window.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized |
                                      Qt::WindowFullScreen)) != 0;
}

void ExitAnimationView::Restore() {
    m_top = m_left = m_width = m_height = Coordinate{};
    const QRect before = m_window.frameGeometry();
    m_window.setWindowState(m_window.windowState() &
                            ~(Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    m_window.showNormal();
    // The window manager restores the window when it gets round to it; the collapse must start
    // from the normal geometry, not from the screen-sized one.
    QElapsedTimer waited;
    waited.start();
    while (m_window.frameGeometry() == before && waited.elapsed() < 1000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5);
    }
    QCoreApplication::processEvents();
    m_sent = m_window.frameGeometry();
}

void ExitAnimationView::ProcessEvents(double due) {
    if (!m_sent.isValid()) m_sent = m_window.frameGeometry();
    // A nested run starts its own clock again.
    if (!m_clock.isValid() || due < m_lastDue) {
        m_clock.start();
        m_clockBase = due;
    }
    m_lastDue = due;
    if (m_paced) {
        const qint64 left =
            static_cast<qint64>((due - m_clockBase) * 1e9) - m_clock.nsecsElapsed();
        if (left > 0) QThread::usleep(static_cast<unsigned long>(left / 1000));
        if (!m_sinceFrame.isValid() || m_sinceFrame.nsecsElapsed() >= kFrameNanoseconds) send();
    } else {
        send();
    }
    QCoreApplication::processEvents();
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
