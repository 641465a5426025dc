// SPDX-License-Identifier: GPL-3.0-or-later
#include "form.h"

#include "application.h"
#include "components.h"
#include "internal/widgets.h"
#include "zoom.h"

#include <QApplication>
#include <QLabel>
#include <QMenuBar>
#include <QPainter>

#include <algorithm>

namespace lk {

// The window's canvas covers the whole client area of its picture.
class Form::FormHost : public CanvasHost {
public:
    explicit FormHost(Form* f) : f_(f) {}
    Surface* surface() override { return f_->d_->client->hasSurface() ? f_->d_->client : nullptr; }
    Rect canvasRect() const override { return {0, 0, f_->ClientWidth(), f_->ClientHeight()}; }
    Rect clipRect() const override
    {
        const QImage& img = f_->d_->client->image;
        Rect r{0, 0, zoom::Unscaled(img.width()), zoom::Unscaled(img.height())};
        if (f_->d_->paintClip)
            r = r.intersected(*f_->d_->paintClip);
        return r;
    }

private:
    Form* f_;
};

namespace {

// Forgets the measured menu bar height whenever anything the height depends on
// changes: its menus (added, removed, renamed, shown or hidden), its font or
// its style. The window width is checked where the height is asked for.
class BarHeightWatch : public QObject {
public:
    BarHeightWatch(QMenuBar* bar, int& height) : QObject(bar), height_(height) { bar->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::ActionAdded:
        case QEvent::ActionChanged:
        case QEvent::ActionRemoved:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Polish:
        case QEvent::LayoutDirectionChange:
        case QEvent::LanguageChange:
            height_ = -1;
            break;
        default:
            break;
        }
        return QObject::eventFilter(watched, e);
    }

private:
    int& height_;
};

// The window under construction; see Form::Building.
Form* g_building = nullptr;

} // namespace

Form* Form::Building() { return g_building; }

void Form::FinishBuilding(Form* f)
{
    if (g_building == f)
        g_building = nullptr;
}

Form::Form(const char* className)
    : className_(className), d_(std::make_unique<Impl>()), host_(std::make_unique<FormHost>(this))
{
    g_building = this;
    Canvas.host_ = host_.get();
    d_->window = new FormWindow(this);
    d_->bar = new QMenuBar(d_->window);
    d_->bar->setNativeMenuBar(false);
    new BarHeightWatch(d_->bar, d_->barHeight);
    // The menu bar keeps the toolkit's own colours, whatever the window colour.
    // (each role set explicitly, or it would still be inherited from the window)
    QPalette barPal = QApplication::palette();
    for (auto role : {QPalette::Window, QPalette::WindowText, QPalette::Button, QPalette::ButtonText, QPalette::Base,
                      QPalette::Text, QPalette::Highlight, QPalette::HighlightedText})
        for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            barPal.setColor(group, role, QApplication::palette().color(group, role));
    d_->bar->setPalette(barPal);
    d_->bar->setAutoFillBackground(true);
    d_->client = new ClientWidget(this, d_->window);
    d_->window->setAutoFillBackground(false);
    Canvas.Font = font_;
    Canvas.Brush.Color = color_;
    layout();
}

Form::~Form()
{
    FinishBuilding(this);
    // Components of the derived window are gone by now; the window takes the rest.
    delete d_->window;
}

void Form::registerComponent(Component* c) { components_.push_back(c); }

void Form::unregisterComponent(Component* c)
{
    components_.erase(std::remove(components_.begin(), components_.end(), c), components_.end());
}

Component* Form::Find(const std::string& name) const
{
    for (auto* c : components_)
        if (c->Name() == name)
            return c;
    return nullptr;
}

void Form::SetCaption(const std::string& c)
{
    caption_ = c;
    d_->window->setWindowTitle(qs(c));
}

void Form::SetColor(Color c)
{
    color_ = c;
    QPalette pal = d_->window->palette();
    pal.setColor(QPalette::Window, toQColor(c));
    d_->window->setPalette(pal);
}

void Form::SetFont(const lk::Font& f)
{
    font_ = f;
    Canvas.Font = f;
    // The status bar writes in the window's font.
    if (d_->statusBar)
        d_->statusBar->SetFont(f);
}

int Form::ClientWidth() const { return width_; }

// The menu bar's height on the screen: its size hint lays out every menu title
// anew, and the client height (asked for by every figure drawn on the window)
// needs it.
int Form::barHeight() const
{
    const int width = d_->window->width();
    if (d_->barHeight < 0 || d_->barHeightAtWidth != width) {
        d_->barHeight = d_->bar->sizeHint().height();
        d_->barHeightAtWidth = width;
    }
    return d_->barHeight;
}

int Form::ClientHeight() const { return std::max(0, height_ - menuBarHeight()); }

// The menu bar's height in lesson units: what it is at 100 %. A zoomed bar is
// taller, but the client area keeps the size the lesson computed with; the bar
// of the base font is measured once on a bar that is never shown.
int Form::menuBarHeight() const
{
    if (!zoom::Active())
        return barHeight();
    static const int unzoomed = [] {
        QMenuBar probe;
        probe.setNativeMenuBar(false);
        probe.setFont(toQFont(lk::Font{}));
        probe.addAction(QStringLiteral("&Ende"));
        return probe.sizeHint().height();
    }();
    return unzoomed;
}

void Form::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    placeWindow();
    layout();
}

// The window on the screen: at 100 % exactly its bounds; zoomed, the client
// area is the zoomed lesson client area below the zoomed menu bar, and the
// window keeps its centre (but not above or left of the screen's corner).
Point Form::windowSize() const
{
    if (!zoom::Active())
        return {width_, height_};
    return {zoom::Scaled(width_), barHeight() + zoom::Scaled(ClientHeight())};
}

void Form::placeWindow()
{
    const Point size = windowSize();
    const int w = size.x, h = size.y;
    const int l = zoom::Active() ? std::max(0, left_ - (w - width_) / 2) : left_;
    const int t = zoom::Active() ? std::max(0, top_ - (h - height_) / 2) : top_;
    if (fixedSize_)
        d_->window->setFixedSize(w, h);
    d_->window->setGeometry(l, t, w, h);
}

void Form::applyZoom()
{
    // The application's font reaches the menu bar only with the next events;
    // the window's height depends on the bar's, so it takes the font now.
    d_->bar->setFont(QApplication::font());
    placeWindow();
    for (auto* c : components_)
        if (auto* w = dynamic_cast<WidgetControl*>(c))
            w->applyZoom();
    if (d_->statusBar)
        d_->statusBar->applyZoom();
    layout();
    if (showing_)
        Repaint();
}

void Form::layout()
{
    const int barH = barHeight();
    d_->bar->setGeometry(0, 0, zoom::Scaled(width_), barH);
    const int cw = ClientWidth(), ch = ClientHeight();
    d_->client->setGeometry(0, barH, zoom::Scaled(cw), zoom::Scaled(ch));
    d_->client->resizeSurface(zoom::Scaled(cw), zoom::Scaled(ch), color_);
    int statusH = 0;
    if (d_->statusBar) {
        statusH = d_->statusBar->Height();
        const Rect sr = zoom::Scaled(Rect{0, ch - statusH, cw, ch});
        d_->statusBar->impl()->label->setGeometry(sr.left, sr.top, sr.width(), sr.height());
    }
    for (auto* b : paintBoxes_)
        if (b->AlignClient())
            b->SetBounds(0, 0, cw, ch - statusH);
}

void Form::SetBorder(FormBorder b)
{
    Qt::WindowFlags flags = d_->window->windowFlags();
    if (b == fbToolWindow) {
        flags = Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint;
        fixedSize_ = true;
        d_->window->setFixedSize(windowSize().x, windowSize().y);
    } else {
        flags = Qt::Window;
        fixedSize_ = false;
    }
    d_->window->setWindowFlags(flags);
}

void Form::SetNoTitleButtons()
{
    d_->window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
}

void Form::SetWindowState(FormState s) { maximised_ = s == wsMaximized; }

void Form::SetEnabled(bool on) { d_->window->setEnabled(on); }

void Form::SizeCappedFullScreen()
{
    const int W = Screen::Width(), H = Screen::Height();
    if (W <= 1024) {
        ScaleX = W / 800.0;
        ScaleY = H / 600.0;
        SetBounds(0, 0, W, H); // (W - width) div 2 = 0: the window covers the screen
    } else {
        ScaleX = ScaleY = 1.28;
        SetBounds(div(W - 1024, 2), div(H - 768, 2), 1024, 768);
    }
}

void Form::SizeUncappedFullScreen()
{
    const int W = Screen::Width(), H = Screen::Height();
    ScaleX = W / 800.0;
    ScaleY = H / 600.0;
    SetBounds(0, 0, W, H);
}

void Form::SizeCentred(int w, int h)
{
    SetBounds(div(Screen::Width() - w, 2), div(Screen::Height() - h, 2), w, h);
}

void Form::Repaint() { RepaintRect({0, 0, ClientWidth(), ClientHeight()}); }

void Form::RepaintRect(const Rect& r) { paintArea(r); }

void Form::paintArea(const Rect& r)
{
    if (painting_)
        return; // a handler asking for a repaint while painting gets the one in progress
    painting_ = true;
    struct Reset {
        Form* f;
        ~Reset()
        {
            // A handler that threw leaves its figures drawn, not recorded for good.
            f->d_->client->scene.flush(f->d_->client->image);
            for (Component* c : f->components_)
                if (auto* m = dynamic_cast<Memo*>(c))
                    m->settle();
            f->d_->paintClip.reset();
            f->painting_ = false;
        }
    } reset{this};
    d_->paintClip = r;
    ClientWidget* client = d_->client;
    const Rect area = zoom::Scaled(r).intersected({0, 0, client->image.width(), client->image.height()});
    // The area is filled, then the handlers draw; both are recorded and drawn
    // at the end, or taken from the last repaint if it drew the same.
    if (!area.empty() && client->hasSurface())
        client->scene.begin(area, color_);
    Canvas.Font = font_;
    Canvas.Brush.Color = color_;
    if (OnPaint)
        OnPaint();
    // Boxes may be added to or moved by the handlers; walk a copy in z-order.
    const std::vector<PaintBox*> boxes = paintBoxes_;
    for (auto* b : boxes)
        if (b->Visible() && b->BoundsRect().intersected(r) != Rect{})
            b->PaintNow();
    client->scene.end(client->image);
    client->changed(area);
}

void Form::ShowModal()
{
    auto* app = Application::Current();
    if (showing_ || !app)
        return;
    showing_ = true;
    // The student reads the window before starting an animation: time enough
    // to decode its frames on the other core, so no tick waits for a decoder.
    PrefetchPictures(pictures_);
    d_->client->attachSurface(color_);
    app->pushModal(this);
    if (OnActivate)
        OnActivate();
    Repaint();
    d_->window->setWindowModality(Qt::ApplicationModal);
    if (maximised_)
        d_->window->showMaximized();
    else
        d_->window->show();
    if (!app->InTestMode()) {
        d_->window->raise();
        d_->window->activateWindow();
    }
    if (activeControl_)
        activeControl_->SetFocus();
    if (!app->InTestMode()) {
        QEventLoop loop;
        d_->loop = &loop;
        if (showing_)
            loop.exec();
        d_->loop = nullptr;
    }
}

void Form::Close()
{
    auto* app = Application::Current();
    if (!showing_ || !app)
        return;
    if (OnClose)
        OnClose();
    showing_ = false;
    d_->window->hide();
    d_->client->releaseSurface();
    if (this == app->MainForm()) {
        app->endProgram();
        return;
    }
    app->popModal(this);
    // The hidden window keeps its native window: Qt does not support showing a
    // widget again after QWidget::destroy(), and under a window manager the
    // next opening crashed in raise(). Only the picture is given back.
    // The opener takes the keyboard again (without a window manager nobody else would give it back).
    if (Form* opener = app->TopForm(); opener && !app->InTestMode())
        opener->impl()->window->activateWindow();
    if (d_->loop)
        d_->loop->quit();
}

void Form::EscapePressed()
{
    std::function<MenuItem*(const std::vector<MenuItem*>&)> find = [&](const std::vector<MenuItem*>& items) -> MenuItem* {
        for (auto* m : items) {
            if (m->Key() == scEscape && m->Enabled())
                return m;
            if (auto* sub = find(m->Items()))
                return sub;
        }
        return nullptr;
    };
    if (MenuItem* m = find(menuItems_))
        m->Click();
}

} // namespace lk
