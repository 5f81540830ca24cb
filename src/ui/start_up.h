// Main's start: the splash window on the screen first, then the rest of its load (the start
// cue, which starts the sound system), then the main window loaded hidden. The splash window
// shows the main window when it hands over, and goes.
#pragma once

#include <memory>

#include "core/session.h"
#include "main_window.h"

namespace hv::ui {

std::unique_ptr<MainWindow> StartUp(Session& session);

}  // namespace hv::ui
