// Creates the session, the host platform and the main window, and runs the event loop.
#include <cstdio>

int main() {
    std::puts("Halvorin Launcher: the windows are not built yet.");
    return 0;
}
