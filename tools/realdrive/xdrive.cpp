// SPDX-License-Identifier: GPL-3.0-or-later
// lk_xdrive: drives a real lesson program under an X server with a window
// manager, with real key presses and clicks (XTest), as a learner would.
//
//   lk_xdrive regress <program binary> <plan file>
//       Opens every window of the plan (lk_menu_plan) through the menus,
//       closes it with Esc and opens it again; then starts the window's first
//       animation, closes the window mid-run and opens it a third time. Ends
//       with Esc in the start window; the program must end with status 0.
//   lk_xdrive monkey <program binary> <plan file> <events> <seed>
//       Random menu keys (Alt letters, arrows, Return), Esc, clicks into the
//       window, typed text, window-manager close requests and plan steps.
//       A program that ends on its own (Esc or close in its start window)
//       must end with status 0 and is started again; at the end Esc closes
//       every window and the program must end with status 0.
//   lk_xdrive lesson <program binary> <window name> <caption> <windows>
//       Starts the program with --lesson <window name>: the window with that
//       caption must come up and take the keys, with <windows> windows of the
//       program open in all (start window, overview, lesson). Esc then closes
//       them one by one back to the start window, and Esc there must end the
//       program with status 0.
//
// Needs DISPLAY with a running EWMH window manager (the client list and the
// active window are read from the root window). Exits 0 when every check
// held, 1 on the first failure (with what was seen), 2 on bad usage.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// ---------------------------------------------------------------------------
// The plan

struct Window {
    std::string cls, caption;
    std::vector<std::pair<std::string, std::string>> steps; // (caption acted in, action)
    std::string anim;                                       // action, or empty
    std::vector<std::string> edits;                         // "click x y" into each edit
};

struct Plan {
    std::string program, startCaption;
    std::vector<Window> windows;
};

std::vector<std::string> splitTabs(const std::string& line)
{
    std::vector<std::string> f;
    std::stringstream ss(line);
    std::string part;
    while (std::getline(ss, part, '\t'))
        f.push_back(part);
    return f;
}

std::optional<Plan> readPlan(const std::string& file, const std::string& program)
{
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    Plan plan;
    bool mine = false;
    std::string line;
    while (std::getline(in, line)) {
        const auto f = splitTabs(line);
        if (f.empty())
            continue;
        if (f[0] == "program") {
            mine = f.size() == 3 && f[1] == program;
            if (mine) {
                plan.program = f[1];
                plan.startCaption = f[2];
            }
        } else if (!mine) {
            continue;
        } else if (f[0] == "window" && f.size() == 3) {
            plan.windows.push_back({f[1], f[2], {}, {}, {}});
        } else if (f[0] == "step" && f.size() == 3 && !plan.windows.empty()) {
            plan.windows.back().steps.emplace_back(f[1], f[2]);
        } else if (f[0] == "anim" && f.size() == 2 && !plan.windows.empty()) {
            plan.windows.back().anim = f[1];
        } else if (f[0] == "edit" && f.size() == 2 && !plan.windows.empty()) {
            plan.windows.back().edits.push_back("click " + f[1]);
        }
    }
    if (plan.program.empty())
        return std::nullopt;
    return plan;
}

// ---------------------------------------------------------------------------
// The X side

void pause(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

// LK_XDRIVE_TRACE set: every wait with its milliseconds on stderr.
const bool g_trace = std::getenv("LK_XDRIVE_TRACE") != nullptr;
struct Traced {
    const char* what;
    Clock::time_point t0 = Clock::now();
    ~Traced()
    {
        if (g_trace)
            std::fprintf(stderr, "  %s %lld ms\n", what,
                         static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t0).count()));
    }
};

class X {
public:
    bool open()
    {
        // Windows come and go while they are looked at (a program's window
        // closes, a crashed program's windows vanish): such a request fails
        // and is answered as "no such window".
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
        dpy_ = XOpenDisplay(nullptr);
        if (!dpy_)
            return false;
        int ev, err, major, minor;
        if (!XTestQueryExtension(dpy_, &ev, &err, &major, &minor))
            return false;
        root_ = DefaultRootWindow(dpy_);
        clientList_ = XInternAtom(dpy_, "_NET_CLIENT_LIST", False);
        activeWindow_ = XInternAtom(dpy_, "_NET_ACTIVE_WINDOW", False);
        closeWindow_ = XInternAtom(dpy_, "_NET_CLOSE_WINDOW", False);
        wmName_ = XInternAtom(dpy_, "_NET_WM_NAME", False);
        utf8_ = XInternAtom(dpy_, "UTF8_STRING", False);
        wmPid_ = XInternAtom(dpy_, "_NET_WM_PID", False);
        mapUmlauts();
        return true;
    }

    // Managed top-level windows of the process, bottom to top as the window
    // manager stacks them (openbox lists them in mapping order).
    std::vector<::Window> clients(pid_t pid)
    {
        std::vector<::Window> v;
        for (::Window w : windowList(root_, clientList_))
            if (pidOf(w) == pid && viewable(w))
                v.push_back(w);
        return v;
    }

    std::string caption(::Window w)
    {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char* data = nullptr;
        std::string s;
        if (XGetWindowProperty(dpy_, w, wmName_, 0, 4096, False, utf8_, &type, &format, &n, &after, &data) == Success &&
            data) {
            s.assign(reinterpret_cast<char*>(data), n);
            XFree(data);
        }
        return s;
    }

    ::Window active()
    {
        const auto v = windowList(root_, activeWindow_);
        return v.empty() ? 0 : v.front();
    }

    // Asks the window manager to activate the window, as a click on it would.
    void activate(::Window w)
    {
        clientMessage(w, activeWindow_, 2, CurrentTime, 0);
        XSync(dpy_, False);
    }

    // The window manager's close button.
    void requestClose(::Window w)
    {
        clientMessage(w, closeWindow_, CurrentTime, 2, 0);
        XSync(dpy_, False);
    }

    // Open menus: a program's override-redirect windows on the screen (Qt
    // marks a menu's window as one only the first time it is shown; its
    // 1x1 helper window off the screen does not count).
    int popups()
    {
        ::Window r, parent, *children = nullptr;
        unsigned n = 0;
        int count = 0;
        if (XQueryTree(dpy_, root_, &r, &parent, &children, &n)) {
            for (unsigned i = 0; i < n; ++i) {
                XWindowAttributes a;
                if (XGetWindowAttributes(dpy_, children[i], &a) && a.override_redirect && a.map_state == IsViewable &&
                    a.width > 1 && pidOf(children[i]) != 0)
                    ++count;
            }
            XFree(children);
        }
        return count;
    }

    // "alt+x", "Return", "udiaeresis", "shift+Tab": one press and release.
    bool key(const std::string& name)
    {
        std::vector<KeyCode> mods;
        std::string rest = name;
        for (;;) {
            if (rest.rfind("alt+", 0) == 0) {
                mods.push_back(XKeysymToKeycode(dpy_, XK_Alt_L));
                rest = rest.substr(4);
            } else if (rest.rfind("shift+", 0) == 0) {
                mods.push_back(XKeysymToKeycode(dpy_, XK_Shift_L));
                rest = rest.substr(6);
            } else if (rest.rfind("ctrl+", 0) == 0) {
                mods.push_back(XKeysymToKeycode(dpy_, XK_Control_L));
                rest = rest.substr(5);
            } else {
                break;
            }
        }
        const KeySym sym = XStringToKeysym(rest.c_str());
        if (sym == NoSymbol)
            return false;
        const KeyCode code = XKeysymToKeycode(dpy_, sym);
        if (!code)
            return false;
        for (KeyCode m : mods)
            XTestFakeKeyEvent(dpy_, m, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
        XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
        for (auto it = mods.rbegin(); it != mods.rend(); ++it)
            XTestFakeKeyEvent(dpy_, *it, False, CurrentTime);
        XSync(dpy_, False);
        return true;
    }

    // A left click at (x, y) inside the window's client area.
    void click(::Window w, int x, int y)
    {
        int rx = 0, ry = 0;
        ::Window child;
        XTranslateCoordinates(dpy_, w, root_, x, y, &rx, &ry, &child);
        XTestFakeMotionEvent(dpy_, -1, rx, ry, CurrentTime);
        XTestFakeButtonEvent(dpy_, 1, True, CurrentTime);
        XTestFakeButtonEvent(dpy_, 1, False, CurrentTime);
        XSync(dpy_, False);
    }

    void size(::Window w, int& width, int& height)
    {
        XWindowAttributes a{};
        XGetWindowAttributes(dpy_, w, &a);
        width = a.width;
        height = a.height;
    }

private:
    std::vector<::Window> windowList(::Window w, Atom prop)
    {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char* data = nullptr;
        std::vector<::Window> v;
        if (XGetWindowProperty(dpy_, w, prop, 0, 1024, False, XA_WINDOW, &type, &format, &n, &after, &data) == Success &&
            data) {
            auto* ids = reinterpret_cast<unsigned long*>(data);
            for (unsigned long i = 0; i < n; ++i)
                if (ids[i])
                    v.push_back(static_cast<::Window>(ids[i]));
            XFree(data);
        }
        return v;
    }

    pid_t pidOf(::Window w)
    {
        Atom type;
        int format;
        unsigned long n, after;
        unsigned char* data = nullptr;
        pid_t pid = 0;
        if (XGetWindowProperty(dpy_, w, wmPid_, 0, 1, False, XA_CARDINAL, &type, &format, &n, &after, &data) ==
                Success &&
            data) {
            if (n == 1)
                pid = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
            XFree(data);
        }
        return pid;
    }

    bool viewable(::Window w)
    {
        XWindowAttributes a{};
        return XGetWindowAttributes(dpy_, w, &a) && a.map_state == IsViewable;
    }

    void clientMessage(::Window w, Atom type, long l0, long l1, long l2)
    {
        XEvent e{};
        e.xclient.type = ClientMessage;
        e.xclient.window = w;
        e.xclient.message_type = type;
        e.xclient.format = 32;
        e.xclient.data.l[0] = l0;
        e.xclient.data.l[1] = l1;
        e.xclient.data.l[2] = l2;
        XSendEvent(dpy_, root_, False, SubstructureRedirectMask | SubstructureNotifyMask, &e);
    }

    // The server's default map has no German letters; give them free key codes
    // before the program starts, so it reads the map with them in it.
    void mapUmlauts()
    {
        const std::pair<KeySym, KeySym> letters[] = {{XK_adiaeresis, XK_Adiaeresis},
                                                     {XK_odiaeresis, XK_Odiaeresis},
                                                     {XK_udiaeresis, XK_Udiaeresis},
                                                     {XK_ssharp, XK_ssharp}};
        int minCode, maxCode, perCode;
        XDisplayKeycodes(dpy_, &minCode, &maxCode);
        KeySym* map = XGetKeyboardMapping(dpy_, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
        int next = maxCode;
        for (const auto& [lower, upper] : letters) {
            if (XKeysymToKeycode(dpy_, lower))
                continue;
            // A code with no symbol at all, from the top.
            for (; next >= minCode; --next) {
                bool empty = true;
                for (int i = 0; i < perCode; ++i)
                    if (map[(next - minCode) * perCode + i] != NoSymbol)
                        empty = false;
                if (empty)
                    break;
            }
            if (next < minCode)
                break;
            KeySym syms[2] = {lower, upper};
            XChangeKeyboardMapping(dpy_, next, 2, syms, 1);
            --next;
        }
        XFree(map);
        XSync(dpy_, False);
    }

    Display* dpy_ = nullptr;
    ::Window root_ = 0;
    Atom clientList_ = 0, activeWindow_ = 0, closeWindow_ = 0, wmName_ = 0, utf8_ = 0, wmPid_ = 0;
};


// ---------------------------------------------------------------------------
// The program under test

class Driver {
public:
    Driver(X& x, std::string binary) : x_(x), binary_(std::move(binary)) {}

    bool start(const std::vector<std::string>& args = {})
    {
        std::vector<char*> argv{binary_.data()};
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            setenv("QT_QPA_PLATFORM", "xcb", 1);
            execv(binary_.c_str(), argv.data());
            std::perror("exec");
            _exit(127);
        }
        status_.reset();
        return pid_ > 0;
    }

    bool alive()
    {
        if (status_)
            return false;
        int st = 0;
        if (waitpid(pid_, &st, WNOHANG) == pid_) {
            status_ = st;
            return false;
        }
        return true;
    }

    // How the program ended: "status N" or "signal N (name)".
    std::string howEnded() const
    {
        if (!status_)
            return "still running";
        if (WIFEXITED(*status_))
            return "status " + std::to_string(WEXITSTATUS(*status_));
        if (WIFSIGNALED(*status_))
            return "signal " + std::to_string(WTERMSIG(*status_)) + " (" + strsignal(WTERMSIG(*status_)) + ")";
        return "ended";
    }

    bool endedCleanly() const { return status_ && WIFEXITED(*status_) && WEXITSTATUS(*status_) == 0; }

    // Waits for the program to end by itself.
    bool waitEnd(int ms)
    {
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < deadline) {
            if (!alive())
                return true;
            pause(20);
        }
        return false;
    }

    void kill()
    {
        if (alive()) {
            ::kill(pid_, SIGKILL);
            int st = 0;
            waitpid(pid_, &st, 0);
            status_ = st;
        }
    }

    std::vector<::Window> windows() { return x_.clients(pid_); }

    ::Window top()
    {
        const auto v = windows();
        return v.empty() ? 0 : v.back();
    }

    // Waits until a window of the program with this caption appears that was
    // not among `before`.
    ::Window waitNew(const std::string& caption, const std::vector<::Window>& before, int ms = 15000)
    {
        Traced t{"open"};
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < deadline && alive()) {
            for (::Window w : windows())
                if (std::find(before.begin(), before.end(), w) == before.end() && x_.caption(w) == caption)
                    return w;
            pause(10);
        }
        return 0;
    }

    bool waitGone(::Window w, int ms = 15000)
    {
        Traced t{"close"};
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < deadline && alive()) {
            const auto v = windows();
            if (std::find(v.begin(), v.end(), w) == v.end())
                return true;
            pause(10);
        }
        return false;
    }

    // Makes the window the active one (it takes the keys).
    bool focus(::Window w, int ms = 5000)
    {
        Traced t{"focus"};
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        int tries = 0;
        while (Clock::now() < deadline && alive()) {
            if (x_.active() == w)
                return true;
            if (tries++ % 20 == 0)
                x_.activate(w);
            pause(10);
        }
        return false;
    }

    // Waits until the number of open menus is n.
    bool waitPopups(int n, int ms = 5000)
    {
        Traced t{"menu"};
        const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (Clock::now() < deadline && alive()) {
            if (x_.popups() == n)
                return true;
            pause(5);
        }
        return false;
    }

    // Performs a plan action in window w: "keys ..." or "click x y"; a key
// marked "+" opens a menu, which is waited for.
    bool act(::Window w, const std::string& action)
    {
        std::stringstream ss(action);
        std::string kind;
        ss >> kind;
        if (kind == "click") {
            int cx = 0, cy = 0;
            ss >> cx >> cy;
            x_.click(w, cx, cy);
            return true;
        }
        if (kind != "keys")
            return false;
        std::string k;
        const int base = x_.popups();
        if (g_trace)
            std::fprintf(stderr, "  %s with %d menus open\n", action.c_str(), base);
        int level = 0;
        while (ss >> k) {
            const bool alongBar = k == "barleft" || k == "barright";
            const bool opensMenu = k[0] == '+';
            if (opensMenu)
                k = k.substr(1);
            if (!x_.key(alongBar ? (k == "barleft" ? "Left" : "Right") : k))
                return false;
            // A key that opens a menu: wait until it is on the screen, so the
            // next key goes to it. Along the bar one menu closes as the next opens.
            if (alongBar) {
                pause(30);
                waitPopups(base + 1, 1500);
            } else if (opensMenu && waitPopups(base + level + 1, 1500)) {
                ++level;
            }
        }
        return true;
    }

    pid_t pid() const { return pid_; }

private:
    X& x_;
    std::string binary_;
    pid_t pid_ = -1;
    std::optional<int> status_;
};

bool fail(Driver& d, const std::string& what)
{
    std::fprintf(stderr, "FAIL %s\n", what.c_str());
    if (!d.alive())
        std::fprintf(stderr, "  the program ended: %s\n", d.howEnded().c_str());
    return false;
}

// ---------------------------------------------------------------------------
// regress

// Opens `w` from the start window along its steps; returns the window ids
// opened on the way (the last is w's own window).
bool openAlong(Driver& d, X& x, const Plan& plan, const Window& w, std::vector<::Window>& chain)
{
    for (size_t i = 0; i < w.steps.size(); ++i) {
        const auto& [from, action] = w.steps[i];
        ::Window here = chain.back();
        if (x.caption(here) != from)
            return fail(d, w.cls + ": expected to act in \"" + from + "\", found \"" + x.caption(here) + "\"");
        if (!d.focus(here))
            return fail(d, w.cls + ": could not activate \"" + from + "\"");
        const auto before = d.windows();
        if (!d.act(here, action))
            return fail(d, w.cls + ": cannot perform \"" + action + "\"");
        const std::string next = i + 1 < w.steps.size() ? w.steps[i + 1].first : w.caption;
        ::Window opened = d.waitNew(next, before);
        if (!opened)
            return fail(d, w.cls + ": \"" + action + "\" in \"" + from + "\" did not open \"" + next + "\"");
        chain.push_back(opened);
    }
    (void)plan;
    return true;
}

constexpr int kSettleMs = 150;

bool closeTop(Driver& d, std::vector<::Window>& chain, const std::string& what)
{
    ::Window w = chain.back();
    if (!d.focus(w))
        return fail(d, what + ": could not activate the window to close it");
    d.act(w, "keys Escape");
    if (!d.waitGone(w))
        return fail(d, what + ": Esc did not close the window");
    chain.pop_back();
    // A learner's pace: the window below takes the keys again once the toolkit
    // has handled the focus change, a few milliseconds after the window went.
    pause(kSettleMs);
    return true;
}

int regress(X& x, Driver& d, const Plan& plan)
{
    if (!d.start())
        return 1;
    ::Window startWin = d.waitNew(plan.startCaption, {});
    if (!startWin) {
        fail(d, "no start window \"" + plan.startCaption + "\"");
        return 1;
    }
    int checked = 0;
    for (const auto& w : plan.windows) {
        if (w.steps.empty())
            continue; // the start window itself
        std::vector<::Window> chain{startWin};
        if (!openAlong(d, x, plan, w, chain))
            return 1;
        // Closed with Esc and opened again from the window that opened it.
        std::vector<::Window> parent(chain.begin(), chain.end() - 1);
        const auto last = Window{w.cls, w.caption, {w.steps.back()}, w.anim, {}};
        for (int opening = 2; opening <= 3; ++opening) {
            if (opening == 3 && w.anim.empty())
                break;
            if (opening == 3) {
                // Its first animation, closed mid-run.
                if (!d.focus(chain.back()))
                    return fail(d, w.cls + ": could not activate it for its animation"), 1;
                d.act(chain.back(), w.anim);
                pause(400);
                if (!d.alive())
                    return fail(d, w.cls + ": animation \"" + w.anim + "\""), 1;
            }
            if (!closeTop(d, chain, w.cls + " (opening " + std::to_string(opening - 1) + ")"))
                return 1;
            if (!openAlong(d, x, plan, last, chain))
                return 1;
        }
        // Back to the start window.
        while (chain.size() > 1)
            if (!closeTop(d, chain, w.cls + ": back to the start window"))
                return 1;
        std::printf("ok   %s \"%s\" (%zu steps%s)\n", w.cls.c_str(), w.caption.c_str(), w.steps.size(),
                    w.anim.empty() ? "" : ", animation");
        std::fflush(stdout);
        ++checked;
    }
    if (!d.focus(startWin)) {
        fail(d, "could not activate the start window at the end");
        return 1;
    }
    d.act(startWin, "keys Escape");
    if (!d.waitEnd(15000)) {
        fail(d, "the program did not end after Esc in its start window");
        d.kill();
        return 1;
    }
    if (!d.endedCleanly()) {
        fail(d, "the program's end");
        return 1;
    }
    std::printf("regress %s: %d windows opened three times (twice without an animation), exit status 0\n",
                plan.program.c_str(), checked);
    return 0;
}

// ---------------------------------------------------------------------------
// lesson

int lesson(X& x, Driver& d, const std::string& program, const std::string& name, const std::string& caption,
           size_t windows)
{
    if (!d.start({"--lesson", name}))
        return 1;
    const ::Window w = d.waitNew(caption, {});
    if (!w)
        return fail(d, "--lesson " + name + ": no window \"" + caption + "\""), 1;
    // It takes the keys without being activated by hand.
    const auto deadline = Clock::now() + std::chrono::milliseconds(5000);
    while (x.active() != w && Clock::now() < deadline)
        pause(10);
    if (x.active() != w)
        return fail(d, "--lesson " + name + ": the lesson is not the active window"), 1;
    std::vector<::Window> chain = d.windows();
    std::string shown;
    for (::Window c : chain)
        shown += (shown.empty() ? "\"" : " > \"") + x.caption(c) + "\"";
    if (chain.size() != windows || chain.back() != w)
        return fail(d, "--lesson " + name + ": expected " + std::to_string(windows) + " windows, the lesson on top, saw " +
                           shown),
               1;
    const ::Window startWin = chain.front();
    while (chain.size() > 1)
        if (!closeTop(d, chain, name + ": back to the start window"))
            return 1;
    if (d.windows() != std::vector<::Window>{startWin})
        return fail(d, name + ": more than the start window left after Esc"), 1;
    if (!d.focus(startWin))
        return fail(d, name + ": could not activate the start window at the end"), 1;
    d.act(startWin, "keys Escape");
    if (!d.waitEnd(15000)) {
        fail(d, name + ": the program did not end after Esc in its start window");
        d.kill();
        return 1;
    }
    if (!d.endedCleanly())
        return fail(d, name + ": the program's end"), 1;
    std::printf("ok   %s --lesson %s: %s, Esc back to the start window, exit status 0\n", program.c_str(),
                name.c_str(), shown.c_str());
    return 0;
}

// ---------------------------------------------------------------------------
// monkey

int monkey(X& x, Driver& d, const Plan& plan, int events, unsigned seed, const std::string& replay)
{
    std::mt19937 rng(seed);
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    const char* letters[] = {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n",
                             "o", "p", "r", "s", "t", "u", "v", "w", "z", "adiaeresis", "odiaeresis", "udiaeresis"};
    const char* moves[] = {"Down", "Down", "Up", "Left", "Right", "Return", "Tab", "space", "Home", "End"};
    const char* typed[] = {"1", "2", "5", "0", "9", "period", "comma", "minus", "e", "x", "BackSpace", "Delete"};
    auto failed = [&](const std::string& what, int i) {
        fail(d, what + " at event " + std::to_string(i) + " (seed " + std::to_string(seed) + ")");
        std::fprintf(stderr, "  replay: %s\n", replay.c_str());
        d.kill();
        return 1;
    };
    std::printf("monkey %s: %d events, seed %u\n", plan.program.c_str(), events, seed);
    std::fflush(stdout);
    if (!d.start() || !d.waitNew(plan.startCaption, {}))
        return failed("no start window", 0);
    int restarts = 0;
    std::set<std::string> seen; // captions of the windows the events went to
    const bool trace = std::getenv("LK_XDRIVE_TRACE") != nullptr; // each event on stderr
    for (int i = 0; i < events; ++i) {
        if (!d.alive()) {
            if (!d.endedCleanly())
                return failed("the program ended with " + d.howEnded(), i);
            ++restarts;
            if (!d.start() || !d.waitNew(plan.startCaption, {}))
                return failed("no start window after a restart", i);
        }
        ::Window w = d.top();
        if (!w) {
            pause(20);
            continue;
        }
        if (x.active() != w && x.popups() == 0)
            d.focus(w, 500);
        const std::string here = x.caption(w);
        seen.insert(here);
        int r = pick(100);
        // Esc and the close button end the program in its start window: keep
        // that rare, so that the run spends its events inside the lessons.
        if (trace)
            std::fprintf(stderr, "event %d: r=%d in \"%s\" (active \"%s\", %d menus open)\n", i, r, here.c_str(),
                         x.caption(x.active()).c_str(), x.popups());
        if (here == plan.startCaption && ((r >= 30 && r < 34) || (r >= 61 && r < 63)) && pick(8) != 0)
            r = 70;
        if (r < 15) {
            x.key(std::string("alt+") + letters[pick(static_cast<int>(std::size(letters)))]);
        } else if (r < 30) {
            x.key(moves[pick(static_cast<int>(std::size(moves)))]);
        } else if (r < 34) {
            x.key("Escape");
        } else if (r < 49) {
            int ww = 0, wh = 0;
            x.size(w, ww, wh);
            if (ww > 0 && wh > 0)
                x.click(w, pick(ww), pick(wh));
        } else if (r < 61) {
            // Typed text: into an edit of the window, then its first animation
            // (which reads the edits), or wherever the keys go.
            const Window* win = nullptr;
            for (const auto& candidate : plan.windows)
                if (candidate.caption == here && !candidate.edits.empty())
                    win = &candidate;
            if (win && pick(2) == 0 && x.popups() == 0) {
                d.act(w, win->edits[static_cast<size_t>(pick(static_cast<int>(win->edits.size())))]);
                x.key("ctrl+a");
            }
            for (int n = 1 + pick(6); n > 0; --n)
                x.key(typed[pick(static_cast<int>(std::size(typed)))]);
            if (win && !win->anim.empty() && pick(2) == 0)
                d.act(w, win->anim);
        } else if (r < 63) {
            x.requestClose(w);
        } else if (r < 93) {
            // A step of the plan that can be taken in this window (an open
            // menu is closed first).
            std::vector<const std::string*> actions;
            for (const auto& win : plan.windows) {
                for (const auto& [from, action] : win.steps)
                    if (from == here)
                        actions.push_back(&action);
                if (win.caption == here && !win.anim.empty())
                    actions.push_back(&win.anim);
            }
            for (int n = 0; n < 3 && x.popups() > 0; ++n) {
                x.key("Escape");
                pause(30);
            }
            if (!actions.empty() && x.popups() == 0)
                d.act(w, *actions[static_cast<size_t>(pick(static_cast<int>(actions.size())))]);
        } else {
            pause(50 + pick(400)); // let an animation run
        }
        pause(8);
    }
    // Close everything with Esc; the program must end with status 0.
    for (int i = 0; i < 60 && d.alive(); ++i) {
        ::Window w = d.top();
        if (w && x.popups() == 0)
            d.focus(w, 500);
        x.key("Escape");
        pause(150);
    }
    if (!d.waitEnd(15000)) {
        d.kill();
        return failed("the program did not end after Esc in every window", events);
    }
    if (!d.endedCleanly())
        return failed("the program ended with " + d.howEnded(), events);
    if (trace)
        for (const auto& caption : seen)
            std::fprintf(stderr, "visited \"%s\"\n", caption.c_str());
    std::printf("monkey %s: %d events in %zu of the program's %zu windows, %d restarts after a clean end, exit status 0\n",
                plan.program.c_str(), events, seen.size(), plan.windows.size(), restarts);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string mode = argc > 1 ? argv[1] : "";
    if (!((mode == "regress" && argc == 4) || (mode == "monkey" && argc == 6) || (mode == "lesson" && argc == 6))) {
        std::fprintf(stderr, "usage: lk_xdrive regress <program binary> <plan file>\n"
                             "       lk_xdrive monkey <program binary> <plan file> <events> <seed>\n"
                             "       lk_xdrive lesson <program binary> <window name> <caption> <windows>\n");
        return 2;
    }
    const std::string binary = argv[2];
    std::string program = binary.substr(binary.find_last_of('/') + 1);
    if (mode == "lesson") {
        X x;
        if (!x.open()) {
            std::fprintf(stderr, "lk_xdrive: cannot open the display (with XTest)\n");
            return 2;
        }
        Driver d(x, binary);
        const int rc = lesson(x, d, program, argv[3], argv[4], static_cast<size_t>(std::atoi(argv[5])));
        d.kill();
        return rc;
    }
    const auto plan = readPlan(argv[3], program);
    if (!plan) {
        std::fprintf(stderr, "lk_xdrive: no plan for %s in %s\n", program.c_str(), argv[3]);
        return 2;
    }
    X x;
    if (!x.open()) {
        std::fprintf(stderr, "lk_xdrive: cannot open the display (with XTest)\n");
        return 2;
    }
    Driver d(x, binary);
    int rc;
    if (mode == "regress") {
        rc = regress(x, d, *plan);
    } else {
        const int events = std::atoi(argv[4]);
        const unsigned seed = static_cast<unsigned>(std::strtoul(argv[5], nullptr, 10));
        const std::string replay =
            std::string("lk_xdrive monkey ") + binary + " " + argv[3] + " " + argv[4] + " " + argv[5];
        rc = monkey(x, d, *plan, events, seed, replay);
    }
    d.kill();
    return rc;
}
