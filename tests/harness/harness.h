// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a program's windows in tests without an X server and without
// sleeping: a chosen screen size, menu choices by caption, timer ticks by hand,
// keys and mouse, pixels of a window's picture and a PNG of it on failure.
//
//   lk::test::Harness h(ndt::CreateWindows, 800, 600);
//   h.choose({"&Ultraschallprüfung", "Impuls-Echo-Verfahren: Mit Fehler"});
//   h.choose("&Impuls");
//   h.tick("TimerImpuls", 10);
//   EXPECT_EQ(h.boxPixel("PaintBoxHaupt", 100, 200), 0xC0C0C0u);
#pragma once

#include "lessonkit/lessonkit.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lk::test {

using CreateFn = void (*)(lk::Application&);

// A rectangle of #RRGGBB pixels taken from a window, in the coordinates it was
// taken in (client or box coordinates).
struct Pixels {
    lk::Rect area;
    std::vector<std::uint32_t> px;
    std::uint32_t at(int x, int y) const
    {
        return px[static_cast<size_t>((y - area.top) * area.width() + (x - area.left))];
    }
    // How many pixels have this colour.
    int count(std::uint32_t colour) const;
    bool operator==(const Pixels&) const = default;
};

// How many pixels differ between two takes of the same area (all of them when
// the areas differ).
int differences(const Pixels& a, const Pixels& b);
// How many pixels of r differ between two takes of the same area, leaving out
// those in `skip` (r and skip in the coordinates the takes were made in).
int differences(const Pixels& a, const Pixels& b, const lk::Rect& r, const lk::Rect& skip = {});

class Harness {
public:
    // Creates every window of the program on a pretended screen of w x h
    // pixels and shows the start window.
    Harness(CreateFn create, int w, int h);
    ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    lk::Application& app() { return *app_; }
    // The window that takes input now (topmost modal window, else the start window).
    lk::Form& top();
    template <typename T>
    T& form() { return app_->Get<T>(); }
    lk::Form& form(const std::string& className);

    // Chooses a menu item of the top window by its captions from the menu bar
    // down, as a user would: it must exist, be visible and enabled, and so must
    // every submenu on the way. Returns false (and records a test failure) otherwise.
    bool choose(const std::vector<std::string>& path);
    bool choose(const char* caption) { return choose(std::vector<std::string>{caption}); }
    // The item at that path of the top window, or null.
    lk::MenuItem* item(const std::vector<std::string>& path);
    lk::MenuItem* item(const char* caption) { return item(std::vector<std::string>{caption}); }

    // Delivers up to n ticks of the named timer of the top window, one after
    // another, stopping early when the timer is disabled. Returns how many ran.
    int tick(const std::string& timer, int n = 1);
    // Ticks until the timer disables itself; returns the number of ticks. A
    // timer still running after max ticks fails the test.
    int tickUntilStopped(const std::string& timer, int max = 100000);
    lk::Timer& timer(const std::string& name);

    // Keyboard: Esc, and Alt with a letter (a menu mnemonic), sent to the focused control.
    void esc();
    void alt(char letter);
    // Mouse in client coordinates of the top window.
    void mouseMove(int x, int y);
    void click(int x, int y);

    void repaint() { top().Repaint(); }

    // #RRGGBB of a pixel of the top window's picture (client coordinates), or of
    // a paint box of the top window (box coordinates).
    std::uint32_t pixel(int x, int y);
    std::uint32_t boxPixel(const std::string& box, int x, int y);
    lk::PaintBox& box(const std::string& name);

    // The top window's picture in r (client coordinates), or a paint box's
    // part r (box coordinates; default: the whole box). Controls on the
    // window are not in its picture.
    Pixels grab(const lk::Rect& r);
    Pixels grabBox(const std::string& box);
    Pixels grabBox(const std::string& box, const lk::Rect& r);
    // What the user sees in r (client coordinates): the picture with the
    // visible controls (memos, labels, pictures) over it.
    Pixels shown(const lk::Rect& r);

    // How far the widest line of a memo of the top window reaches beyond the
    // memo's text area, in pixels (what its horizontal scroll bar scrolls; 0
    // when every line fits or the memo wraps its lines).
    int memoOverhang(const std::string& memo);

    // Writes the top window as shown (picture and controls) to a PNG; returns its path.
    std::string savePng(const std::string& name);

    bool ended() const { return app_->Ended(); }
    const std::vector<std::string>& errors() const { return app_->ErrorMessages(); }

    // The harness of the running test, if any (for the failure screenshots).
    static Harness* current();

private:
    lk::Application* app_;
};

// Creates the process-wide toolkit once (offscreen platform).
void ensurePlatform();
// Ends it; call before leaving main (not from static destructors).
void shutdownPlatform();

// Sets the process locale (every category) for its lifetime, as the toolkit
// does from a desktop's settings at start-up, and restores the one before. A
// locale that is not installed fails the test: scripts/setup-deps generates
// de_DE.UTF-8, the locale of the programs' users.
class ScopedLocale {
public:
    explicit ScopedLocale(const char* name);
    ~ScopedLocale();
    ScopedLocale(const ScopedLocale&) = delete;
    ScopedLocale& operator=(const ScopedLocale&) = delete;

private:
    std::string before_;
};

// The locales typed and shown numbers must not depend on: the C locale and a
// German desktop's, where ',' is the decimal separator.
inline constexpr const char* kTestLocales[] = {"C", "de_DE.UTF-8"};

} // namespace lk::test
