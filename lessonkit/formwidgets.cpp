// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt widgets behind a window: the top-level window and the client widget
// that presents the window's picture and routes the mouse to the paint boxes.
#include "internal/widgets.h"

#include "application.h"
#include "zoom.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace lk {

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
    if (r.empty())
        return;
    // Until the screen is next painted, the changed areas are kept as one
    // rectangle around them all: an animation can change hundreds of small
    // areas in between, and the toolkit's list of them grows dearer with each.
    pending_ |= QRect(r.left, r.top, r.width(), r.height());
    update(pending_);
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
    scene.flush(image);
    scene.clear();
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
    scene.flush(image);
    scene.clear();
    image = QImage();
    live_ = false;
}

void ClientWidget::paintEvent(QPaintEvent* e)
{
    // Presents the window's picture; no handler runs here.
    pending_ = QRect();
    QPainter p(this);
    scene.flush(image); // a repaint in progress shows what it has drawn so far
    if (live_)
        p.drawImage(e->rect(), image, e->rect());
    else
        p.fillRect(e->rect(), palette().color(QPalette::Window));
    if (auto* app = Application::Current(); app && form_ == app->MainForm())
        app->mainWindowShown();
}

PaintBox* ClientWidget::boxAt(int x, int y) const
{
    const auto& boxes = form_->PaintBoxes();
    for (auto it = boxes.rbegin(); it != boxes.rend(); ++it)
        if ((*it)->Visible() && (*it)->BoundsRect().contains(x, y))
            return *it;
    return nullptr;
}

namespace {
// A mouse position on the zoomed picture in lesson units.
Point lessonPoint(const QMouseEvent* e)
{
    return {zoom::Unscaled(static_cast<int>(e->position().x())), zoom::Unscaled(static_cast<int>(e->position().y()))};
}
} // namespace

void ClientWidget::mouseMoveEvent(QMouseEvent* e)
{
    const auto [x, y] = lessonPoint(e);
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
        pressed_ = boxAt(lessonPoint(e).x, lessonPoint(e).y);
}

void ClientWidget::mouseReleaseEvent(QMouseEvent* e)
{
    if (e->button() != Qt::LeftButton)
        return;
    PaintBox* b = boxAt(lessonPoint(e).x, lessonPoint(e).y);
    PaintBox* pressed = pressed_;
    pressed_ = nullptr;
    if (b && b == pressed && b->OnClick)
        Dispatch([b] { b->OnClick(); });
}

} // namespace lk
