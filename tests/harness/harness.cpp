// SPDX-License-Identifier: GPL-3.0-or-later
#include "harness.h"

#include "lessonkit/internal/controls.h"
#include "lessonkit/internal/widgets.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace lk::test {

namespace {
// Set by the constructor and cleared by the destructor only while it still points at that harness;
// current() hands it to the failure-screenshot listener.
Harness* g_current = nullptr;
// Created once by ensurePlatform and kept until shutdownPlatform resets it.
std::unique_ptr<lk::Platform> g_platform;
// The argument count and vector live at namespace scope so they outlast the platform they are
// passed to.
int g_argc = 1;
char g_arg0[] = "lesson-tests";
char* g_argv[] = {g_arg0, nullptr};
} // namespace

void ensurePlatform()
{
    if (g_platform)
        return;
    // Set before the platform is constructed so that its creation sees it; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    g_platform = std::make_unique<lk::Platform>(g_argc, g_argv);
}

void shutdownPlatform() { g_platform.reset(); }

// The current locale's name is copied into a string before the new one is set, because the C
// library may overwrite the text setlocale returned on its next call. When the new name fails, the
// locale stays as it was and only a failure is recorded.
ScopedLocale::ScopedLocale(const char* name) : before_(std::setlocale(LC_ALL, nullptr))
{
    if (!std::setlocale(LC_ALL, name))
        ADD_FAILURE() << "the locale " << name << " is not installed (scripts/setup-deps generates it)";
}

ScopedLocale::~ScopedLocale() { std::setlocale(LC_ALL, before_.c_str()); }

Harness* Harness::current() { return g_current; }

// The platform must exist before the application, and the screen override must be set before
// create() builds the forms. g_current is set last, after the start window is shown.
Harness::Harness(CreateFn create, int w, int h)
{
    ensurePlatform();
    lk::Platform::SetScreenOverride(w, h);
    app_ = new lk::Application;
    app_->SetTestMode(true);
    create(*app_);
    app_->ShowMain();
    g_current = this;
}

// The application is deleted first, then pending events run, and only then is the screen override
// reset to 0 x 0.
Harness::~Harness()
{
    if (g_current == this)
        g_current = nullptr;
    delete app_;
    QCoreApplication::processEvents();
    lk::Platform::SetScreenOverride(0, 0);
}

lk::Form& Harness::top()
{
    // A null top form is reported as the program having ended.
    lk::Form* f = app_->TopForm();
    if (!f)
        throw std::logic_error("no window takes input: the program has ended");
    return *f;
}

lk::Form& Harness::form(const std::string& className)
{
    lk::Form* f = app_->FindForm(className);
    if (!f)
        throw std::logic_error("no window " + className);
    return *f;
}

// Walks the path one menu level at a time; when several items share a caption, the last one wins.
// Unlike choose(), it ignores visibility and enablement. An empty path returns null.
lk::MenuItem* Harness::item(const std::vector<std::string>& path)
{
    const std::vector<lk::MenuItem*>* items = &top().MenuItems();
    lk::MenuItem* found = nullptr;
    for (const auto& caption : path) {
        found = nullptr;
        for (auto* m : *items)
            if (m->Caption() == caption)
                found = m;
        if (!found)
            return nullptr;
        items = &found->Items();
    }
    return found;
}

bool Harness::choose(const std::vector<std::string>& path)
{
    const std::vector<lk::MenuItem*>* items = &top().MenuItems();
    lk::MenuItem* m = nullptr;
    // Collects the captions walked so far, such as "/&Lektion/Neu", for the failure message.
    std::string where;
    for (const auto& caption : path) {
        m = nullptr;
        for (auto* c : *items)
            if (c->Caption() == caption)
                m = c;
        where += "/" + caption;
        if (!m) {
            ADD_FAILURE() << "no menu item " << where << " in " << top().ClassName();
            return false;
        }
        if (!m->Visible() || !m->Enabled()) {
            ADD_FAILURE() << "menu item " << where << " cannot be chosen (hidden or disabled)";
            return false;
        }
        items = &m->Items();
    }
    // Events are processed after the click so that its queued effects have happened when choose()
    // returns.
    m->Click();
    QCoreApplication::processEvents();
    return true;
}

lk::Timer& Harness::timer(const std::string& name)
{
    auto* t = top().FindAs<lk::Timer>(name);
    if (!t)
        throw std::logic_error("no timer " + name + " in " + top().ClassName());
    return *t;
}

int Harness::tick(const std::string& name, int n)
{
    lk::Timer& t = timer(name);
    int done = 0;
    // Stops as soon as a tick disables the timer. Example: a timer that disables itself on its 3rd
    // tick, asked for 10, returns 3. An n of 0 or less returns 0.
    while (done < n && t.Enabled()) {
        t.Fire();
        ++done;
    }
    return done;
}

int Harness::tickUntilStopped(const std::string& name, int max)
{
    const int n = tick(name, max);
    // Looks the timer up again by name in the current top window after ticking.
    if (timer(name).Enabled())
        ADD_FAILURE() << "timer " << name << " of " << top().ClassName() << " still runs after " << max << " ticks";
    return n;
}

namespace {
// The focused widget counts only if it belongs to this form's window; otherwise keys go to the
// form's client area.
QWidget* focusTarget(lk::Form& f)
{
    QWidget* w = QApplication::focusWidget();
    if (w && w->window() == f.impl()->window)
        return w;
    return f.impl()->client;
}
} // namespace

void Harness::esc()
{
    QWidget* w = focusTarget(top());
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    // The press may have ended the program or closed the last window, where top() would throw. The
    // release therefore goes only to a window still there, and its target is looked up again.
    if (!ended() && app_->TopForm())
        QCoreApplication::sendEvent(focusTarget(top()), &release);
    QCoreApplication::processEvents();
}

void Harness::alt(char letter)
{
    // Menu mnemonics: the item whose caption marks this letter, on the menu bar.
    const char up = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    // Only bar items without a submenu that are visible and enabled can match. The letter is
    // compared case-insensitively, so 'i' picks "&Impuls". A '&' at the end of a caption is
    // skipped. No match does nothing.
    for (auto* m : top().MenuItems()) {
        const auto& c = m->Caption();
        const auto amp = c.find('&');
        if (amp != std::string::npos && amp + 1 < c.size() && std::toupper(static_cast<unsigned char>(c[amp + 1])) == up &&
            m->Visible() && m->Enabled() && m->Items().empty()) {
            m->Click();
            QCoreApplication::processEvents();
            return;
        }
    }
}

namespace {
void sendMouse(lk::Form& f, QEvent::Type type, int x, int y, Qt::MouseButton button)
{
    QWidget* client = f.impl()->client;
    // The child under the point receives the event unless it lets mouse events through; the point
    // is then mapped into that child's coordinates.
    QWidget* target = client->childAt(x, y);
    if (!target || target->testAttribute(Qt::WA_TransparentForMouseEvents))
        target = client;
    const QPoint local = target->mapFrom(client, QPoint(x, y));
    // Only a press carries the button as held; a move or a release reports no buttons.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent ev(type, QPointF(local), QPointF(client->mapToGlobal(QPoint(x, y))), button, buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &ev);
}
} // namespace

void Harness::mouseMove(int x, int y)
{
    sendMouse(top(), QEvent::MouseMove, x, y, Qt::NoButton);
    QCoreApplication::processEvents();
}

void Harness::click(int x, int y)
{
    lk::Form& f = top();
    sendMouse(f, QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    sendMouse(f, QEvent::MouseButtonRelease, x, y, Qt::LeftButton);
    QCoreApplication::processEvents();
}

std::uint32_t Harness::pixel(int x, int y)
{
    const QImage& img = top().impl()->client->image;
    // 0xFFFFFFFF can never equal an in-picture value, which is masked to 24 bits.
    if (!img.rect().contains(x, y))
        return 0xFFFFFFFFu;
    return img.pixel(x, y) & 0xFFFFFFu;
}

lk::PaintBox& Harness::box(const std::string& name)
{
    auto* b = top().FindAs<lk::PaintBox>(name);
    if (!b)
        throw std::logic_error("no paint box " + name + " in " + top().ClassName());
    return *b;
}

std::uint32_t Harness::boxPixel(const std::string& name, int x, int y)
{
    lk::PaintBox& b = box(name);
    return pixel(b.Left() + x, b.Top() + y);
}

int Pixels::count(std::uint32_t colour) const
{
    int n = 0;
    for (auto p : px)
        n += p == colour;
    return n;
}

int differences(const Pixels& a, const Pixels& b)
{
    // Takes of different areas count as wholly different. Example: 10 x 10 against 10 x 20 gives
    // 200.
    if (a.area != b.area || a.px.size() != b.px.size())
        return static_cast<int>(std::max(a.px.size(), b.px.size()));
    int n = 0;
    for (size_t i = 0; i < a.px.size(); ++i)
        n += a.px[i] != b.px[i];
    return n;
}

int differences(const Pixels& a, const Pixels& b, const lk::Rect& r, const lk::Rect& skip)
{
    // r is clipped to both takes' areas so that at() stays inside both vectors.
    const lk::Rect area = r.intersected(a.area).intersected(b.area);
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            n += !skip.contains(x, y) && a.at(x, y) != b.at(x, y);
    return n;
}

Pixels Harness::grab(const lk::Rect& r)
{
    Pixels p{r, {}};
    // An inverted rectangle gives a negative product; max keeps the reserve at 0.
    p.px.reserve(static_cast<size_t>(std::max(0, r.width() * r.height())));
    // Row by row, top to bottom, the same order in which Pixels::at indexes.
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            p.px.push_back(pixel(x, y));
    return p;
}

Pixels Harness::grabBox(const std::string& name) { return grabBox(name, {0, 0, box(name).Width(), box(name).Height()}); }

Pixels Harness::grabBox(const std::string& name, const lk::Rect& r)
{
    const lk::PaintBox& b = box(name);
    Pixels p = grab(r.translated(b.Left(), b.Top()));
    // The area is set back to box coordinates so that at() and differences() work in the box's
    // frame.
    p.area = r;
    return p;
}

Pixels Harness::shown(const lk::Rect& r)
{
    QWidget* client = top().impl()->client;
    QImage img(client->size(), QImage::Format_RGB32);
    img.fill(Qt::black);
    // Pending events run before rendering, so the controls are drawn as they stand now.
    QCoreApplication::processEvents();
    // render draws the client together with its child widgets into the black-filled image.
    client->render(&img);
    Pixels p{r, {}};
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            p.px.push_back(img.rect().contains(x, y) ? (img.pixel(x, y) & 0xFFFFFFu) : 0xFFFFFFFFu);
    return p;
}

int Harness::memoOverhang(const std::string& name)
{
    auto* memo = top().FindAs<lk::Memo>(name);
    if (!memo)
        throw std::logic_error("no memo " + name + " in " + top().ClassName());
    auto* edit = lk::widgetOf<QPlainTextEdit>(*memo);
    // Lines are laid out when first shown; lay out every one, so that the
    // scroll range covers the whole text.
    QTextDocument* doc = edit->document();
    // Asking each block for its bounding rectangle forces it to be laid out.
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next())
        doc->documentLayout()->blockBoundingRect(b);
    QCoreApplication::processEvents();
    return edit->horizontalScrollBar()->maximum();
}

std::string Harness::savePng(const std::string& name)
{
    // The directory is relative to the working directory of the test run.
    QDir().mkpath(QStringLiteral("test-artifacts"));
    const QString path = QStringLiteral("test-artifacts/") + QString::fromStdString(name) + QStringLiteral(".png");
    lk::Form* f = app_->TopForm();
    // With no top window an empty path is returned, which the screenshot listener checks for.
    if (!f)
        return {};
    f->impl()->window->grab().save(path);
    return path.toStdString();
}

} // namespace lk::test
