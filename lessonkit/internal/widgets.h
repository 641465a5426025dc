// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt widgets behind a window: the top-level window with its menu bar, and
// the client widget that presents the window's picture and routes the mouse
// to the paint boxes.
#pragma once

#include "../form.h"
#include "qt_bridge.h"

#include <QEventLoop>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace lk {

class FormWindow : public QWidget {
public:
    explicit FormWindow(Form* form);
    Form* form() const { return form_; }

protected:
    void closeEvent(QCloseEvent* e) override;

private:
    Form* form_;
};

class ClientWidget : public QWidget, public Surface {
public:
    ClientWidget(Form* form, QWidget* parent);
    void changed(const Rect& r) override;
    // The window's picture exists only while the window is shown: a hidden
    // window keeps its size and state, not its pixels (every opening repaints
    // it all). Sizing a hidden window just records the size.
    void resizeSurface(int w, int h, Color fill);
    void attachSurface(Color fill);
    void releaseSurface();
    bool hasSurface() const { return live_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    PaintBox* boxAt(int x, int y) const;
    Form* form_;
    PaintBox* pressed_ = nullptr;
    QRect pending_; // changed since the screen was last painted
    int surfaceW_ = 1;
    int surfaceH_ = 1;
    bool live_ = false;
};

// The label that shows a status bar's text.
struct StatusBar::Impl {
    QLabel* label = nullptr;
    int notice = 0; // counts notices, so only the last one's timer restores the text
};

struct Form::Impl {
    FormWindow* window = nullptr;
    QMenuBar* bar = nullptr;
    ClientWidget* client = nullptr;
    StatusBar* statusBar = nullptr;
    QEventLoop* loop = nullptr;
    std::optional<Rect> paintClip; // while a partial repaint runs
    // The menu bar's height for the window width it was measured at; -1 when
    // the bar's menus, font or style changed since (see Form::barHeight).
    mutable int barHeight = -1;
    mutable int barHeightAtWidth = -1;
};

} // namespace lk
