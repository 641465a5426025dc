// SPDX-License-Identifier: GPL-3.0-or-later
#include "zoom.h"

#include "application.h"
#include "internal/qt_bridge.h"
#include "internal/widgets.h"

#include <QApplication>
#include <QScreen>
#include <QSettings>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace lk::zoom {

namespace {

// Always one of kSteps, since only SetPercent changes it and it ignores any other value.
int g_percent = 100;
// Set by Start for --zoom fit and cleared by the first FitWindows call, which settles it once.
bool g_fitPending = false;

// Floor division for possibly negative numerators.
std::int64_t floorDiv(std::int64_t a, std::int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The program's own settings file (~/.config/<program>.conf).
QSettings settings() { return QSettings(QSettings::UserScope, QCoreApplication::applicationName()); }

} // namespace

// Steps are ascending, so this returns the first one above: 130 gives 150, and 300 stays 300.
int Next(int percent)
{
    for (int s : kSteps)
        if (s > percent)
            return s;
    return kSteps.back();
}

// Mirror of Next: 130 gives 125, and 100 stays 100.
int Previous(int percent)
{
    for (auto it = kSteps.rbegin(); it != kSteps.rend(); ++it)
        if (*it < percent)
            return *it;
    return kSteps.front();
}

bool IsStep(int percent) { return std::find(kSteps.begin(), kSteps.end(), percent) != kSteps.end(); }

// Worked in 64 bits as floor((v × percent + 50) / 100), so halves round up on both signs: 3 at 150
// % gives 500 / 100 = 5, and -3 gives -400 / 100 = -4.
int Scaled(int v, int percent) { return static_cast<int>(floorDiv(std::int64_t{v} * percent + 50, 100)); }

// The largest x with Scaled(x) <= v: x * percent + 50 < 100 * v + 100.
int Unscaled(int v, int percent) { return static_cast<int>(floorDiv(std::int64_t{v} * 100 + 49, percent)); }

// Each edge is scaled on its own, so rectangles sharing an edge still share it once zoomed.
Rect Scaled(const Rect& r, int percent)
{
    return {Scaled(r.left, percent), Scaled(r.top, percent), Scaled(r.right, percent), Scaled(r.bottom, percent)};
}

int Percent() { return g_percent; }
bool Active() { return g_percent != 100; }
int Scaled(int v) { return g_percent == 100 ? v : Scaled(v, g_percent); }
int Unscaled(int v) { return g_percent == 100 ? v : Unscaled(v, g_percent); }
Rect Scaled(const Rect& r) { return g_percent == 100 ? r : Scaled(r, g_percent); }
// Zero and negative lengths pass through unchanged, and a positive one never becomes 0.
int ScaledLength(int v) { return g_percent == 100 || v <= 0 ? v : std::max(1, Scaled(v, g_percent)); }

// Other arguments are skipped; the value may be the next argument or follow '=', and a trailing
// '%' is dropped, so '--zoom=150%' asks for 150.
Parsed ParseArguments(std::span<const std::string> args)
{
    Parsed out;
    for (size_t i = 0; i < args.size(); ++i) {
        std::string value;
        if (args[i] == "--zoom") {
            if (i + 1 >= args.size()) {
                out.error = "--zoom braucht einen Wert: 100, 125, 150, 175, 200, 250, 300 oder fit";
                return out;
            }
            value = args[++i];
        } else if (args[i].rfind("--zoom=", 0) == 0) {
            value = args[i].substr(7);
        } else {
            continue;
        }
        if (!value.empty() && value.back() == '%')
            value.pop_back();
        Request r;
        if (value == "fit") {
            r.fit = true;
        } else {
            // At most four digits keeps atoi in range; leading zeros pass, so '0150' is accepted
            // as 150, while an empty value is rejected.
            const bool digits = !value.empty() && value.size() <= 4 &&
                                std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; });
            if (!digits || !IsStep(std::atoi(value.c_str()))) {
                // The first bad value ends the scan and discards any earlier valid --zoom.
                out.request.reset();
                out.error = "--zoom " + value + ": keine Vergrößerung; erlaubt sind 100, 125, 150, 175, 200, 250, 300 oder fit";
                return out;
            }
            r.percent = std::atoi(value.c_str());
        }
        out.request = r; // the last --zoom wins
    }
    return out;
}

// Every fitting step overwrites best in ascending order, so the largest fitting one wins, and an
// empty list gives 300: an 800 × 600 window in 1280 × 1000 fits at 150 % (1200 × 900) but not at
// 175 % (1400 wide), giving 150.
int FitPercent(int availW, int availH, std::span<const Size> windows)
{
    int best = kSteps.front();
    for (int s : kSteps) {
        const bool fits = std::all_of(windows.begin(), windows.end(),
                                      [&](const Size& w) { return Scaled(w.w, s) <= availW && Scaled(w.h, s) <= availH; });
        if (fits)
            best = s;
    }
    return best;
}

void SetPercent(int percent)
{
    if (!IsStep(percent) || percent == g_percent)
        return;
    g_percent = percent;
    // Without a Platform only the number changes; fonts and windows are left as they are.
    if (!Platform::Exists())
        return;
    // Menus, popups and every widget without a font of its own follow the
    // application's font.
    Font base;
    base.Height = ScaledLength(base.Height);
    QApplication::setFont(toQFont(base));
    if (Application* app = Application::Current())
        for (Form* f : app->Forms())
            f->applyZoom();
}

void Start(int argc, char** argv)
{
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i)
        args.emplace_back(argv[i]);
    const Parsed parsed = ParseArguments(args);
    if (!parsed.error.empty()) {
        const std::string name = argc > 0 ? argv[0] : std::string();
        // Only the part after the last '/' is printed; with no '/', npos + 1 wraps to 0 and the
        // whole name is printed.
        std::fprintf(stderr, "%s: %s\n", name.substr(name.find_last_of('/') + 1).c_str(), parsed.error.c_str());
        std::exit(2);
    }
    g_fitPending = parsed.request && parsed.request->fit;
    if (g_fitPending)
        return;
    if (parsed.request) {
        SetPercent(parsed.request->percent);
        return;
    }
    // With no --zoom, the remembered value is used, or 100 when it is missing or not a step.
    const int stored = settings().value(QStringLiteral("zoom"), 100).toInt();
    SetPercent(IsStep(stored) ? stored : 100);
}

void FitWindows(Application& app)
{
    if (!g_fitPending)
        return;
    g_fitPending = false;
    // The windows that fill the screen by their sizing rule (start windows,
    // overviews) fit at no zoom above 100 %; the lesson windows decide.
    std::vector<Size> sizes;
    // A form at least as large as the screen in both directions is left out; if every form is,
    // FitPercent gets no sizes.
    for (Form* f : app.Forms())
        if (f->Width() < Screen::Width() || f->Height() < Screen::Height())
            sizes.push_back({f->Width(), f->Height()});
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The screen's available area, falling back to Screen's size when there is no primary screen.
    const QRect avail = screen ? screen->availableGeometry() : QRect(0, 0, Screen::Width(), Screen::Height());
    SetPercent(FitPercent(avail.width(), avail.height(), sizes));
}

void Press(Key k)
{
    const int next = k == Key::In ? Next(g_percent) : k == Key::Out ? Previous(g_percent) : 100;
    SetPercent(next);
    if (Platform::Exists()) {
        // Stored only with a Platform and outside test mode, even when the zoom did not change.
        if (Application* app = Application::Current(); app && !app->InTestMode())
            settings().setValue(QStringLiteral("zoom"), g_percent);
    }
    Application* app = Application::Current();
    Form* top = app ? app->TopForm() : nullptr;
    // The notice lasts 2000 ms and appears only if the top form has a status bar.
    if (top && top->impl()->statusBar)
        top->impl()->statusBar->ShowNotice("Vergrößerung " + std::to_string(g_percent) + " %", 2000);
}

} // namespace lk::zoom
