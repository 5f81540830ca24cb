// Answers a modal window of the host tests as a user would, once it is shown.
#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

namespace hv::host::test {

// Runs act on the first modal widget of type W that appears while the caller is in exec().
template <typename W>
void WhenShown(std::function<void(W*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, act] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            timer->stop();
            timer->deleteLater();
            act(w);
        }
    });
    timer->start();
}

}  // namespace hv::host::test
