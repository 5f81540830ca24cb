// Starts a program on an X server and reports when the first frame of its first window was on
// the screen: the window is found by its _NET_WM_PID among the windows mapped under the root
// (inside a window manager's frame too), watched with the DAMAGE extension, and its pixels read
// back after every change. The frame counts from the first read-back whose pixels equal the
// finished frame, the one that then stays unchanged for the settle time. It also reports the
// program's peak memory once its start is over (the process has gone idle), and can drive the
// program: click in its newest window and watch the window that opens, or close that window.
//
//   hv_first_frame [--settle MS | --expect HASH] [--timeout MS] [--save-frame FILE]
//                  [--click X,Y | --close]... -- program [args]
//
// --expect HASH counts the first read-back with that frame_hash (printed by an earlier run) as
// the finished frame, so that a frame that rests a while on the way cannot count.
// --save-frame FILE writes the first window's finished frame as a PPM picture, to check what was
// counted (it slows that run's read-backs down).
// --click clicks at X,Y of the newest window (again every 300 ms until a new window opens) and
// watches that window's first frame; --close closes the newest window and waits until it is gone.
//
// Prints one line of key=value figures; times in milliseconds from the program's start.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

double NowMs() {
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return static_cast<double>(ts.tv_sec) * 1e3 + static_cast<double>(ts.tv_nsec) / 1e6;
}

[[noreturn]] void Fail(const std::string& why) {
    std::fprintf(stderr, "hv_first_frame: %s\n", why.c_str());
    std::exit(2);
}

// A window that went away between a query and a read answers with an error; that window is
// then simply not (or no longer) a candidate.
int IgnoreXErrors(Display*, XErrorEvent*) { return 0; }

struct Step {
    enum Kind { Click, Close } kind;
    int x = 0, y = 0;
};

struct Options {
    double settleMs = 300;
    double timeoutMs = 10000;
    std::string saveFrame;  // where to write the first window's finished frame (PPM)
    std::uint64_t expect = 0;  // the finished frame's hash, known from an earlier run; 0: unknown
    std::vector<Step> steps;
    std::vector<char*> argv;
};

Options ParseOptions(int argc, char** argv) {
    Options o;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--") { ++i; break; }
        if (a == "--settle" && i + 1 < argc) o.settleMs = std::atof(argv[++i]);
        else if (a == "--timeout" && i + 1 < argc) o.timeoutMs = std::atof(argv[++i]);
        else if (a == "--save-frame" && i + 1 < argc) o.saveFrame = argv[++i];
        else if (a == "--expect" && i + 1 < argc) o.expect = std::strtoull(argv[++i], nullptr, 16);
        else if (a == "--close") o.steps.push_back({Step::Close});
        else if (a == "--click" && i + 1 < argc) {
            Step s{Step::Click};
            if (std::sscanf(argv[++i], "%d,%d", &s.x, &s.y) != 2) Fail("--click wants X,Y");
            o.steps.push_back(s);
        } else Fail("unknown option " + a);
    }
    for (; i < argc; ++i) o.argv.push_back(argv[i]);
    o.argv.push_back(nullptr);
    if (o.argv.size() < 2) Fail("no program given");
    return o;
}

class Watcher {
public:
    Watcher(Display* dpy, const Options& options) : m_dpy(dpy), m_options(options) {
        m_root = DefaultRootWindow(dpy);
        m_pidAtom = XInternAtom(dpy, "_NET_WM_PID", False);
        m_protocols = XInternAtom(dpy, "WM_PROTOCOLS", False);
        m_delete = XInternAtom(dpy, "WM_DELETE_WINDOW", False);
        int error = 0;
        if (!XDamageQueryExtension(dpy, &m_damageEvent, &error)) Fail("no DAMAGE extension");
        int major = 0, minor = 0;
        if (!XTestQueryExtension(dpy, &error, &error, &major, &minor)) Fail("no XTEST extension");
        XSelectInput(dpy, m_root, SubstructureNotifyMask);
        XSync(dpy, False);
    }

    void start(char* const* argv) {
        m_start = NowMs();
        m_pid = fork();
        if (m_pid < 0) Fail("fork failed");
        if (m_pid == 0) {
            execvp(argv[0], argv);
            std::perror("exec");
            _exit(127);
        }
    }

    pid_t pid() const { return m_pid; }
    double sinceStart(double t) const { return t - m_start; }

    // Waits for a viewable window of the program that is not yet known; 0 on time-out.
    Window awaitNewWindow(double deadline) {
        for (;;) {
            for (Window w : viewableWindows()) {
                if (!m_known.count(w)) {
                    m_known.insert(w);
                    m_newest = w;
                    return w;
                }
            }
            if (NowMs() >= deadline || exited()) return 0;
            // Window events wake us at once; the short poll covers clients mapped inside a
            // frame that was made before we listened to it.
            pumpEvents(2);
        }
    }

    // Waits until the window is no longer viewable.
    bool awaitGone(Window w, double deadline) {
        while (NowMs() < deadline && !exited()) {
            const std::vector<Window> now = viewableWindows();
            if (std::find(now.begin(), now.end(), w) == now.end()) return true;
            pumpEvents(5);
        }
        return false;
    }

    struct Frame {
        double at = -1;  // when the finished frame was first read back
        int changes = 0;  // how often the pixels changed on the way
        int width = 0, height = 0;
        std::uint64_t hash = 0;  // of the finished frame's pixels as the server sends them
        std::vector<unsigned char> rgb;  // the finished frame, when it is to be saved
    };

    // Watches the window's pixels until they stay unchanged for the settle time, or, with the
    // finished frame's hash given, until they are that frame.
    Frame watchFrame(Window w, double deadline, std::uint64_t expect = 0, bool keepPixels = false) {
        Frame frame;
        Damage damage = XDamageCreate(m_dpy, w, XDamageReportNonEmpty);
        XDamageSubtract(m_dpy, damage, None, None);
        std::vector<std::pair<double, std::uint64_t>> reads;
        double lastChange = NowMs();
        auto readBack = [&] {
            XWindowAttributes attributes{};
            if (!XGetWindowAttributes(m_dpy, w, &attributes)) return;
            XImage* image = XGetImage(m_dpy, w, 0, 0, attributes.width, attributes.height, AllPlanes,
                                      ZPixmap);
            const double t = NowMs();
            if (!image) return;
            // FNV-1a over the rows as the server sent them.
            std::uint64_t hash = 1469598103934665603ull;
            const auto* bytes = reinterpret_cast<const unsigned char*>(image->data);
            const size_t size = static_cast<size_t>(image->bytes_per_line) * image->height;
            for (size_t i = 0; i < size; ++i) hash = (hash ^ bytes[i]) * 1099511628211ull;
            frame.width = attributes.width;
            frame.height = attributes.height;
            if (keepPixels) {
                // Slow, but only on a run that checks what was counted.
                frame.rgb.clear();
                for (int y = 0; y < image->height; ++y) {
                    for (int x = 0; x < image->width; ++x) {
                        const unsigned long pixel = XGetPixel(image, x, y);
                        frame.rgb.push_back(static_cast<unsigned char>(pixel >> 16));
                        frame.rgb.push_back(static_cast<unsigned char>(pixel >> 8));
                        frame.rgb.push_back(static_cast<unsigned char>(pixel));
                    }
                }
            }
            XDestroyImage(image);
            if (reads.empty() || reads.back().second != hash) {
                if (!reads.empty()) ++frame.changes;
                lastChange = t;
            }
            reads.emplace_back(t, hash);
        };
        auto done = [&] {
            if (expect) return !reads.empty() && reads.back().second == expect;
            return NowMs() - lastChange >= m_options.settleMs;
        };
        readBack();
        while (!done() && NowMs() < deadline && !exited()) {
            bool damaged = false;
            pumpEvents(5, [&](const XEvent& e) {
                if (e.type == m_damageEvent + XDamageNotify &&
                    reinterpret_cast<const XDamageNotifyEvent&>(e).damage == damage)
                    damaged = true;
            });
            if (damaged) {
                XDamageSubtract(m_dpy, damage, None, None);
                readBack();
            }
        }
        XDamageDestroy(m_dpy, damage);
        XSync(m_dpy, False);
        if (!done()) return frame;
        const std::uint64_t finished = reads.back().second;
        frame.hash = finished;
        for (const auto& [t, hash] : reads) {
            if (hash == finished) { frame.at = t; break; }
        }
        return frame;
    }

    // A real click of the first button at (x, y) of the window.
    void click(Window w, int x, int y) {
        int rx = 0, ry = 0;
        Window child = 0;
        XTranslateCoordinates(m_dpy, w, m_root, x, y, &rx, &ry, &child);
        XTestFakeMotionEvent(m_dpy, DefaultScreen(m_dpy), rx, ry, 0);
        XTestFakeButtonEvent(m_dpy, 1, True, 20);
        XTestFakeButtonEvent(m_dpy, 1, False, 40);
        XSync(m_dpy, False);
    }

    // Closes the window the way a title bar's close box does.
    void close(Window w) {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = m_protocols;
        e.xclient.format = 32;
        e.xclient.data.l[0] = static_cast<long>(m_delete);
        e.xclient.data.l[1] = CurrentTime;
        XSendEvent(m_dpy, w, False, NoEventMask, &e);
        XSync(m_dpy, False);
    }

    Window newestViewable() {
        const std::vector<Window> now = viewableWindows();
        if (std::find(now.begin(), now.end(), m_newest) != now.end()) return m_newest;
        return now.empty() ? 0 : now.back();
    }

    bool exited() {
        if (m_status) return true;
        int status = 0;
        rusage usage{};
        if (wait4(m_pid, &status, WNOHANG, &usage) == m_pid) {
            m_status = true;
            m_exitPeakKib = usage.ru_maxrss;
        }
        return m_status;
    }
    long exitPeakKib() const { return m_exitPeakKib; }

    std::vector<Window> viewableWindows() {
        std::vector<Window> found;
        collect(m_root, 0, found);
        return found;
    }

    // For a failure's message: the program's windows in any state ("0x3a00007 unmapped").
    std::string describeWindows() {
        std::string text;
        describe(m_root, 0, text);
        return text.empty() ? "none" : text;
    }

private:
    template <typename F = void (*)(const XEvent&)>
    void pumpEvents(int waitMs, F&& onEvent = [](const XEvent&) {}) {
        if (!XPending(m_dpy)) {
            pollfd fd{ConnectionNumber(m_dpy), POLLIN, 0};
            poll(&fd, 1, waitMs);
        }
        while (XPending(m_dpy)) {
            XEvent e;
            XNextEvent(m_dpy, &e);
            // A window manager's frame: listen to it too, for the client mapped inside it.
            if (e.type == CreateNotify && e.xcreatewindow.parent == m_root)
                XSelectInput(m_dpy, e.xcreatewindow.window, SubstructureNotifyMask);
            onEvent(e);
        }
    }

    bool ownedByProgram(Window w) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool owned = false;
        if (XGetWindowProperty(m_dpy, w, m_pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            data && format == 32 && count == 1) {
            owned = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == m_pid;
        }
        if (data) XFree(data);
        return owned;
    }

    // Visits the windows below parent, level by level down to maxDepth; visit(window, attributes,
    // depth) says whether to go below that window.
    template <typename Visit>
    void walk(Window parent, int depth, int maxDepth, Visit&& visit) {
        Window root = 0, up = 0;
        Window* children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(m_dpy, parent, &root, &up, &children, &n)) return;
        for (unsigned int i = 0; i < n; ++i) {
            XWindowAttributes a{};
            if (!XGetWindowAttributes(m_dpy, children[i], &a)) continue;
            if (visit(children[i], a, depth) && depth < maxDepth)
                walk(children[i], depth + 1, maxDepth, visit);
        }
        if (children) XFree(children);
    }

    // Top-level windows sit under the root, or up to two levels down in a window manager's frame.
    void collect(Window parent, int depth, std::vector<Window>& found) {
        walk(parent, depth, 2, [&](Window w, const XWindowAttributes& a, int) {
            if (a.map_state != IsViewable) return false;
            if (!ownedByProgram(w)) return true;
            found.push_back(w);
            return false;
        });
    }

    void describe(Window parent, int depth, std::string& text) {
        walk(parent, depth, 3, [&](Window w, const XWindowAttributes& a, int level) {
            if (ownedByProgram(w)) {
                char line[96];
                std::snprintf(line, sizeof line, "%s0x%lx %s %dx%d at depth %d",
                              text.empty() ? "" : ", ", w,
                              a.map_state == IsViewable ? "viewable"
                              : a.map_state == IsUnviewable ? "unviewable" : "unmapped",
                              a.width, a.height, level);
                text += line;
            }
            return true;
        });
    }

    Display* m_dpy;
    const Options& m_options;
    Window m_root = 0;
    Atom m_pidAtom = None, m_protocols = None, m_delete = None;
    int m_damageEvent = 0;
    double m_start = 0;
    pid_t m_pid = -1;
    std::set<Window> m_known;
    Window m_newest = 0;
    bool m_status = false;
    long m_exitPeakKib = -1;
};

struct ProcessFigures {
    long peakKib = -1;
    long ticks = -1;
    bool multimedia = false;
};

ProcessFigures ReadProcess(pid_t pid) {
    ProcessFigures f;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) f.peakKib = std::atol(line.c_str() + 6);
    }
    std::ifstream statFile("/proc/" + std::to_string(pid) + "/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    // Fields after the command's closing parenthesis: utime and stime are the 12th and 13th.
    const size_t close = stat.rfind(')');
    if (close != std::string::npos) {
        std::istringstream rest(stat.substr(close + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 1; i <= 13 && rest >> field; ++i) {
            if (i == 12) utime = std::atol(field.c_str());
            if (i == 13) stime = std::atol(field.c_str());
        }
        f.ticks = utime + stime;
    }
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    for (std::string line; std::getline(maps, line);) {
        if (line.find("libQt6Multimedia") != std::string::npos) { f.multimedia = true; break; }
    }
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const Options options = ParseOptions(argc, argv);
    Display* dpy = XOpenDisplay(nullptr);
    if (!dpy) Fail("cannot open the display");
    XSetErrorHandler(IgnoreXErrors);

    Watcher watcher(dpy, options);
    watcher.start(options.argv.data());
    const double deadline = NowMs() + options.timeoutMs;
    auto stop = [&](const std::string& why) {
        kill(watcher.pid(), SIGKILL);
        waitpid(watcher.pid(), nullptr, 0);
        Fail(why);
    };

    const Window first = watcher.awaitNewWindow(deadline);
    if (!first) {
        stop(watcher.exited() ? "the program ended before it showed a window"
                              : std::string("no window of ") + options.argv[0] +
                                    " appeared; its windows: " + watcher.describeWindows());
    }
    const double shown = NowMs();
    const Watcher::Frame frame =
        watcher.watchFrame(first, deadline, options.expect, !options.saveFrame.empty());
    if (frame.at < 0) {
        stop(options.expect ? "the first window never showed the finished frame"
                            : "the first window's pixels never settled");
    }
    if (!options.saveFrame.empty()) {
        std::ofstream out(options.saveFrame, std::ios::binary);
        out << "P6\n" << frame.width << ' ' << frame.height << "\n255\n";
        out.write(reinterpret_cast<const char*>(frame.rgb.data()),
                  static_cast<std::streamsize>(frame.rgb.size()));
    }
    std::printf("first_frame_ms=%.2f mapped_ms=%.2f changes=%d size=%dx%d frame_hash=%016llx",
                watcher.sinceStart(frame.at), watcher.sinceStart(shown), frame.changes,
                frame.width, frame.height, static_cast<unsigned long long>(frame.hash));

    int n = 0;
    for (const Step& step : options.steps) {
        ++n;
        const Window target = watcher.newestViewable();
        if (!target) stop("no window left to drive");
        if (step.kind == Step::Close) {
            watcher.close(target);
            if (!watcher.awaitGone(target, deadline)) stop("the window did not close");
            continue;
        }
        // A button may not be there yet ("Continue" shows after a second): click again until a
        // window opens.
        const double clicked = NowMs();
        Window opened = 0;
        while (!opened && NowMs() < deadline && !watcher.exited()) {
            watcher.click(target, step.x, step.y);
            opened = watcher.awaitNewWindow(std::min(deadline, NowMs() + 300));
        }
        if (!opened) stop("no window opened after click " + std::to_string(n));
        const Watcher::Frame next = watcher.watchFrame(opened, deadline);
        if (next.at < 0) stop("the window of click " + std::to_string(n) + " never settled");
        std::printf(" step%d_frame_ms=%.2f", n, next.at - clicked);
    }

    // The start is over once the program has used no processor time for a while.
    ProcessFigures figures = ReadProcess(watcher.pid());
    const double idleDeadline = std::min(deadline, NowMs() + 5000);
    for (int quiet = 0; quiet < 4 && NowMs() < idleDeadline && !watcher.exited();) {
        usleep(50000);
        const ProcessFigures again = ReadProcess(watcher.pid());
        quiet = again.ticks == figures.ticks ? quiet + 1 : 0;
        figures = again;
    }
    if (watcher.exited()) {
        // Ended by itself: the kernel kept its peak.
        std::printf(" peak_kib=%ld multimedia=%d exited=1\n", watcher.exitPeakKib(),
                    figures.multimedia ? 1 : 0);
        return 0;
    }
    kill(watcher.pid(), SIGKILL);
    waitpid(watcher.pid(), nullptr, 0);
    std::printf(" peak_kib=%ld multimedia=%d\n", figures.peakKib, figures.multimedia ? 1 : 0);
    return 0;
}
