// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how long a program takes until its first window is on the screen:
// mapped, and painted (its picture no longer one plain colour). Run it on an
// X server without a window manager (Xvfb), with the program and its
// arguments:
//
//   startup_probe [--keep] <program> [arguments...]
//
// Prints the milliseconds from starting the process to the painted window and
// ends the program (SIGTERM) unless --keep is given. Exits 1 when no window
// appears within 10 s.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// True when the window's picture has more than one colour on three rows
// across it (at a quarter, half and three quarters of its height): something
// was drawn. An unpainted window shows the black root of "Xvfb -br".
bool painted(Display* d, Window w)
{
    XWindowAttributes a;
    if (!XGetWindowAttributes(d, w, &a) || a.map_state != IsViewable || a.width < 2 || a.height < 4)
        return false;
    bool varied = false;
    for (int row = 1; row <= 3 && !varied; ++row) {
        XImage* img = XGetImage(d, w, 0, a.height * row / 4, static_cast<unsigned>(a.width), 1, AllPlanes, ZPixmap);
        if (!img)
            return false;
        const unsigned long first = XGetPixel(img, 0, 0);
        for (int x = 1; x < a.width && !varied; ++x)
            varied = XGetPixel(img, x, 0) != first;
        XDestroyImage(img);
    }
    return varied;
}

} // namespace

int main(int argc, char** argv)
{
    int first = 1;
    bool keep = false;
    if (first < argc && std::strcmp(argv[first], "--keep") == 0) {
        keep = true;
        ++first;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: startup_probe [--keep] <program> [arguments...]\n");
        return 2;
    }
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "startup_probe: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureNotifyMask);
    XSync(d, False);

    const auto started = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[first], argv + first);
        std::perror("startup_probe: exec");
        _exit(127);
    }

    Window mapped = 0;
    double ms = -1;
    while (msSince(started) < 10000) {
        while (!mapped && XPending(d)) {
            XEvent e;
            XNextEvent(d, &e);
            if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect)
                mapped = e.xmap.window;
        }
        if (mapped && painted(d, mapped)) {
            ms = msSince(started);
            break;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "startup_probe: the program ended before its window was painted\n");
            return 1;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    if (!keep) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    XCloseDisplay(d);
    if (ms < 0) {
        std::fprintf(stderr, "startup_probe: no painted window within 10 s\n");
        return 1;
    }
    std::printf("%.1f\n", ms);
    return 0;
}
