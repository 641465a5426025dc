// SPDX-License-Identifier: GPL-3.0-or-later
// Menu items: each is a QAction on the menu bar or in its parent's menu.
#include "menu.h"

#include "application.h"
#include "form.h"
#include "internal/widgets.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

namespace lk {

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

// A top-level item is appended to the end of the menu bar, so the bar's order follows construction
// order.
MenuItem::MenuItem(Form* owner, const char* name, const std::string& caption)
    : Component(owner, name), caption_(caption), impl_(std::make_unique<Impl>())
{
    QMenuBar* bar = owner->impl()->bar;
    impl_->container = bar;
    impl_->action = new QAction(menuText(caption), bar);
    bar->addAction(impl_->action);
    owner->menuItems_.push_back(this);
    MenuItem* self = this;
    // The action is the connection's context object, so the connection ends with the action, as
    // when the entry is later replaced by a submenu.
    QObject::connect(impl_->action, &QAction::triggered, impl_->action, [self] { self->Click(); });
}

MenuItem::MenuItem(MenuItem* parent, const char* name, const std::string& caption)
    : Component(parent->Owner(), name), parent_(parent), caption_(caption), impl_(std::make_unique<Impl>())
{
    Impl* p = parent->impl_.get();
    // Only the first child converts the parent; later children are just added to the existing
    // menu.
    if (!p->menu) {
        // The parent becomes a submenu: its entry is replaced by a menu entry in place.
        p->menu = new QMenu(menuText(parent->caption_), p->container);
        QAction* old = p->action;
        // Inserting before the old action and then removing it keeps the entry at its position on
        // the bar or in the grandparent's menu.
        p->container->insertAction(old, p->menu->menuAction());
        p->container->removeAction(old);
        // Deleting the old action also drops its triggered connection, so a submenu entry no
        // longer runs the parent's Click.
        delete old;
        p->action = p->menu->menuAction();
        // Carries over the enabled and visible states set before the first child existed.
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
    // A submenu's entry action belongs to its QMenu, so deleting the menu removes the entry.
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
    // Recording the state lets a later conversion into a submenu carry it over.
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
        // Dispatch gets a copy, so it does not depend on OnClick staying unchanged while the
        // handler runs.
        auto handler = OnClick;
        Dispatch(handler);
    }
}

EscMenuItem::EscMenuItem(Form* owner, const char* name) : MenuItem(owner, name, "ESC")
{
    SetVisible(false);
    // This only records scEscape on the item; no Qt shortcut is set here. Assigning OnClick after
    // construction replaces the closing handler.
    SetShortCut(scEscape);
    OnClick = [owner] { owner->Close(); };
}

CloseMenuItem::CloseMenuItem(Form* owner, const char* name, const std::string& caption) : MenuItem(owner, name, caption)
{
    OnClick = [owner] { owner->Close(); };
}

} // namespace lk
