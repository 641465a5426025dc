#include "form.h"

#include "application.h"
#include "components.h"
#include "internal/widgets.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

#include <algorithm>

namespace lk {

// ---------------------------------------------------------------- widgets

FormWindow::FormWindow(Form* form) : QWidget(nullptr, Qt::Window), form_(form)
{
    setAttribute(Qt::WA_DeleteOnClose, false);
}

void FormWindow::closeEvent(QCloseEvent* e)
{
    // The title-bar button behaves like the window's "Ende": the close handler
    // runs and the window is hidden (or the program ends), never destroyed.
    e->ignore();
    Form* f = form_;
    Dispatch([f] { f->Close(); });
}

ClientWidget::ClientWidget(Form* form, QWidget* parent) : QWidget(parent), form_(form)
{
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ClientWidget::changed(const Rect& r)
{
    if (!r.empty())
        update(QRect(r.left, r.top, r.width(), r.height()));
}

void ClientWidget::resizeSurface(int w, int h, Color fill)
{
    w = std::max(1, w);
    h = std::max(1, h);
    if (surfaceW_ == w && surfaceH_ == h)
        return;
    surfaceW_ = w;
    surfaceH_ = h;
    resize(w, h);
    if (!live_)
        return;
    QImage next(w, h, QImage::Format_RGB32);
    next.fill(toQRgb(fill) | 0xFF000000u);
    QPainter p(&next);
    p.drawImage(0, 0, image);
    p.end();
    image = std::move(next);
}

void ClientWidget::attachSurface(Color fill)
{
    if (live_)
        return;
    image = QImage(surfaceW_, surfaceH_, QImage::Format_RGB32);
    image.fill(toQRgb(fill) | 0xFF000000u);
    live_ = true;
}

void ClientWidget::releaseSurface()
{
    image = QImage();
    live_ = false;
}

void ClientWidget::paintEvent(QPaintEvent* e)
{
    // Presents the window's picture; no handler runs here.
    QPainter p(this);
    if (live_)
        p.drawImage(e->rect(), image, e->rect());
    else
        p.fillRect(e->rect(), palette().color(QPalette::Window));
}

PaintBox* ClientWidget::boxAt(int x, int y) const
{
    const auto& boxes = form_->PaintBoxes();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if ((*it)->Visible() && (*it)->BoundsRect().contains(x, y))
            return *it;
    return nullptr;
}

void ClientWidget::mouseMoveEvent(QMouseEvent* e)
{
    const int x = static_cast<int>(e->position().x()), y = static_cast<int>(e->position().y());
    PaintBox* b = boxAt(x, y);
    setCursor(b && b->Cursor == crHandPoint ? Qt::PointingHandCursor : Qt::ArrowCursor);
    if (b && b->OnMouseMove) {
        const int bx = x - b->Left(), by = y - b->Top();
        Dispatch([b, bx, by] { b->OnMouseMove(bx, by); });
    }
}

void ClientWidget::mousePressEvent(QMouseEvent* e)
{
    if (e->button() == Qt::LeftButton)
        pressed_ = boxAt(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    PaintBox* b = boxAt(static_cast<int>(e->position().x()), static_cast<int>(e->position().y()));
    PaintBox* pressed = pressed_;
    pressed_ = nullptr;
    if (b && b == pressed && b->OnClick)
        Dispatch([b] { b->OnClick(); });
}

// ---------------------------------------------------------------- component

Component::Component(Form* owner, std::string name) : owner_(owner), name_(std::move(name))
{
    if (owner_)
        owner_->registerComponent(this);
}

Component::~Component()
{
    if (owner_)
        owner_->unregisterComponent(this);
}

void Control::SetBounds(int left, int top, int width, int height)
{
    bounds_ = {left, top, left + std::max(0, width), top + std::max(0, height)};
}

// ---------------------------------------------------------------- menu items

struct MenuItem::Impl {
    QAction* action = nullptr; // the entry as shown (a submenu's menu action once it has items)
    QMenu* menu = nullptr;
    QWidget* container = nullptr; // the menu bar or the parent's menu
};

namespace {
QString menuText(const std::string& caption)
{
    return qs(caption);
}
} // namespace

MenuItem::MenuItem(Form* owner, const char* name, const std::string& caption)
    : Component(owner, name), caption_(caption), impl_(std::make_unique<Impl>())
{
    QMenuBar* bar = owner->impl()->bar;
    impl_->container = bar;
    impl_->action = new QAction(menuText(caption), bar);
    bar->addAction(impl_->action);
    owner->menuItems_.push_back(this);
    MenuItem* self = this;
    QObject::connect(impl_->action, &QAction::triggered, impl_->action, [self] { self->Click(); });
}

MenuItem::MenuItem(MenuItem* parent, const char* name, const std::string& caption)
    : Component(parent->Owner(), name), parent_(parent), caption_(caption), impl_(std::make_unique<Impl>())
{
    Impl* p = parent->impl_.get();
    if (!p->menu) {
        // The parent becomes a submenu: its entry is replaced by a menu entry in place.
        p->menu = new QMenu(menuText(parent->caption_), p->container);
        QAction* old = p->action;
        p->container->insertAction(old, p->menu->menuAction());
        p->container->removeAction(old);
        delete old;
        p->action = p->menu->menuAction();
        p->action->setEnabled(parent->enabled_);
        p->action->setVisible(parent->visible_);
    }
    impl_->container = p->menu;
    impl_->action = new QAction(menuText(caption), p->menu);
    p->menu->addAction(impl_->action);
    parent->items_.push_back(this);
    MenuItem* self = this;
    QObject::connect(impl_->action, &QAction::triggered, impl_->action, [self] { self->Click(); });
}

MenuItem::~MenuItem()
{
    if (parent_) {
        auto& v = parent_->items_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    } else if (Owner()) {
        auto& v = Owner()->menuItems_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
    if (impl_->menu)
        delete impl_->menu;
    else
        delete impl_->action;
}

void MenuItem::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (impl_->menu)
        impl_->menu->setTitle(menuText(caption));
    else
        impl_->action->setText(menuText(caption));
}

void MenuItem::SetEnabled(bool on)
{
    enabled_ = on;
    impl_->action->setEnabled(on);
}

void MenuItem::SetVisible(bool on)
{
    visible_ = on;
    impl_->action->setVisible(on);
}

void MenuItem::Click()
{
    if (OnClick) {
        auto handler = OnClick;
        Dispatch(handler);
    }
}

EscMenuItem::EscMenuItem(Form* owner, const char* name) : MenuItem(owner, name, "ESC")
{
    SetVisible(false);
    SetShortCut(scEscape);
    OnClick = [owner] { owner->Close(); };
}

CloseMenuItem::CloseMenuItem(Form* owner, const char* name, const std::string& caption) : MenuItem(owner, name, caption)
{
    OnClick = [owner] { owner->Close(); };
}

// ---------------------------------------------------------------- canvases

class Form::FormHost : public CanvasHost {
public:
    explicit FormHost(Form* f) : f_(f) {}
    Surface* surface() override { return f_->d_->client->hasSurface() ? f_->d_->client : nullptr; }
    Rect canvasRect() const override { return {0, 0, f_->ClientWidth(), f_->ClientHeight()}; }
    Rect clipRect() const override
    {
        const QImage& img = f_->d_->client->image;
        Rect r{0, 0, img.width(), img.height()};
        if (f_->d_->paintClip)
            r = r.intersected(*f_->d_->paintClip);
        return r;
    }

private:
    Form* f_;
};

class PaintBox::Host : public CanvasHost {
public:
    explicit Host(PaintBox* b) : b_(b) {}
    Surface* surface() override
    {
        ClientWidget* c = b_->Owner()->impl()->client;
        return c->hasSurface() ? c : nullptr;
    }
    Rect canvasRect() const override { return b_->BoundsRect(); }
    Rect clipRect() const override
    {
        Form* f = b_->Owner();
        const QImage& img = f->impl()->client->image;
        Rect r = b_->BoundsRect().intersected({0, 0, img.width(), img.height()});
        if (f->impl()->paintClip)
            r = r.intersected(*f->impl()->paintClip);
        return r;
    }

private:
    PaintBox* b_;
};

// ---------------------------------------------------------------- paint box

PaintBox::PaintBox(Form* owner, const char* name) : Control(owner, name), host_(std::make_unique<Host>(this))
{
    Canvas.host_ = host_.get();
    Canvas.Font = owner->WindowFont();
    Canvas.Brush.Color = owner->WindowColor();
    owner->paintBoxes_.push_back(this);
}

PaintBox::~PaintBox()
{
    if (Owner()) {
        auto& v = Owner()->paintBoxes_;
        v.erase(std::remove(v.begin(), v.end(), this), v.end());
    }
}

void PaintBox::SetFont(const lk::Font& f)
{
    font_ = f;
    ownFont_ = true;
}

lk::Font PaintBox::StoredFont() const { return ownFont_ ? font_ : Owner()->WindowFont(); }

void PaintBox::SetColor(Color c)
{
    color_ = c;
    ownColor_ = true;
}

Color PaintBox::BoxColor() const { return ownColor_ ? color_ : Owner()->WindowColor(); }

void PaintBox::SetAlignClient(bool on)
{
    alignClient_ = on;
    Owner()->layout();
}

void PaintBox::SetBounds(int left, int top, int width, int height)
{
    Control::SetBounds(left, top, width, height);
}

void PaintBox::SetVisible(bool on)
{
    if (on == visible_)
        return;
    visible_ = on;
    // Showing or hiding a box repaints the area it covers.
    if (Owner()->Showing())
        Owner()->RepaintRect(bounds_);
}

void PaintBox::PaintNow()
{
    Canvas.Font = StoredFont();
    Canvas.Brush.Color = BoxColor();
    if (OnPaint)
        OnPaint();
}

// ---------------------------------------------------------------- status bar

struct StatusBar::Impl {
    QLabel* label = nullptr;
};

StatusBar::StatusBar(Form* owner, const char* name, const std::string& text)
    : Component(owner, name), text_(text), impl_(std::make_unique<Impl>())
{
    impl_->label = new QLabel(qs(text), owner->impl()->client);
    impl_->label->setFrameShape(QFrame::Panel);
    impl_->label->setFrameShadow(QFrame::Sunken);
    impl_->label->setTextFormat(Qt::PlainText);
    impl_->label->setAutoFillBackground(true);
    impl_->label->setContentsMargins(2, 0, 2, 0);
    QPalette pal = impl_->label->palette();
    pal.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
    pal.setColor(QPalette::WindowText, Qt::black);
    impl_->label->setPalette(pal);
    SetFont(lk::Font{"helvetica", 13, false, clBlack});
    owner->impl()->statusBar = this;
    owner->layout();
}

StatusBar::~StatusBar()
{
    if (Owner() && Owner()->impl()->statusBar == this)
        Owner()->impl()->statusBar = nullptr;
    delete impl_->label;
}

void StatusBar::SetSimpleText(const std::string& text)
{
    text_ = text;
    impl_->label->setText(qs(text));
}

void StatusBar::SetFont(const lk::Font& f)
{
    QFont q = toQFont(f);
    impl_->label->setFont(q);
    QPalette pal = impl_->label->palette();
    pal.setColor(QPalette::WindowText, toQColor(f.Color));
    impl_->label->setPalette(pal);
    if (Owner())
        Owner()->layout();
}

int StatusBar::Height() const { return impl_->label->fontMetrics().height() + 6; }

// ---------------------------------------------------------------- timer

struct Timer::Impl {
    QTimer timer;
};

Timer::Timer(Form* owner, const char* name, int interval)
    : Component(owner, name), interval_(interval), impl_(std::make_unique<Impl>())
{
    impl_->timer.setTimerType(Qt::PreciseTimer);
    Timer* self = this;
    QObject::connect(&impl_->timer, &QTimer::timeout, &impl_->timer, [self] { self->Fire(); });
}

Timer::~Timer() = default;

void Timer::SetEnabled(bool on)
{
    if (on == enabled_)
        return;
    enabled_ = on;
    update();
}

void Timer::SetInterval(int ms)
{
    if (ms == interval_)
        return;
    interval_ = ms;
    update();
}

void Timer::update()
{
    impl_->timer.stop();
    auto* app = Application::Current();
    if (enabled_ && interval_ > 0 && !(app && app->InTestMode()))
        impl_->timer.start(interval_);
}

void Timer::Fire()
{
    if (!enabled_ || !OnTimer)
        return;
    auto handler = OnTimer;
    Dispatch(handler);
}

// ---------------------------------------------------------------- form

Form::Form(const char* className)
    : className_(className), d_(std::make_unique<Impl>()), host_(std::make_unique<FormHost>(this))
{
    Canvas.host_ = host_.get();
    d_->window = new FormWindow(this);
    d_->bar = new QMenuBar(d_->window);
    d_->bar->setNativeMenuBar(false);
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
}

int Form::ClientWidth() const { return width_; }

int Form::ClientHeight() const { return std::max(0, height_ - d_->bar->sizeHint().height()); }

void Form::SetBounds(int left, int top, int width, int height)
{
    left_ = left;
    top_ = top;
    width_ = std::max(1, width);
    height_ = std::max(1, height);
    if (fixedSize_)
        d_->window->setFixedSize(width_, height_);
    d_->window->setGeometry(left_, top_, width_, height_);
    layout();
}

void Form::layout()
{
    const int barH = d_->bar->sizeHint().height();
    d_->bar->setGeometry(0, 0, width_, barH);
    const int cw = ClientWidth(), ch = ClientHeight();
    d_->client->setGeometry(0, barH, cw, ch);
    d_->client->resizeSurface(cw, ch, color_);
    int statusH = 0;
    if (d_->statusBar) {
        statusH = d_->statusBar->Height();
        d_->statusBar->impl()->label->setGeometry(0, ch - statusH, cw, statusH);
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
        d_->window->setFixedSize(width_, height_);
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
            f->d_->paintClip.reset();
            f->painting_ = false;
        }
    } reset{this};
    d_->paintClip = r;
    QImage& img = d_->client->image;
    const Rect area = r.intersected({0, 0, img.width(), img.height()});
    if (!area.empty()) {
        QPainter p(&img);
        p.fillRect(QRect(area.left, area.top, area.width(), area.height()), toQColor(color_));
    }
    Canvas.Font = font_;
    Canvas.Brush.Color = color_;
    if (OnPaint)
        OnPaint();
    // Boxes may be added to or moved by the handlers; walk a copy in z-order.
    const std::vector<PaintBox*> boxes = paintBoxes_;
    for (auto* b : boxes)
        if (b->Visible() && b->BoundsRect().intersected(r) != Rect{})
            b->PaintNow();
    d_->client->changed(area);
}

void Form::ShowModal()
{
    auto* app = Application::Current();
    if (showing_ || !app)
        return;
    showing_ = true;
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
    d_->window->releaseNative();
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
