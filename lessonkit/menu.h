// SPDX-License-Identifier: GPL-3.0-or-later
// The main menu of a window: commands and submenus on the menu bar, their
// entries, and the two items nearly every window has (Esc and "Ende").
#pragma once

#include "component.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace lk {

enum ShortCut { scNone, scEscape };

// An item of a window's main menu: a command on the menu bar, a submenu on the
// menu bar, or an entry of a submenu. The caption's "&" marks the Alt letter.
class MenuItem : public Component {
public:
    MenuItem(Form* owner, const char* name, const std::string& caption);
    MenuItem(MenuItem* parent, const char* name, const std::string& caption);
    ~MenuItem() override;

    std::function<void()> OnClick;

    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    ShortCut Key() const { return shortcut_; }
    void SetShortCut(ShortCut key) { shortcut_ = key; }
    MenuItem* Parent() const { return parent_; }
    const std::vector<MenuItem*>& Items() const { return items_; }

    // Runs the item's handler as a user's choice does (errors reported, never thrown).
    void Click();

    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    MenuItem* parent_ = nullptr;
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    ShortCut shortcut_ = scNone;
    std::vector<MenuItem*> items_;
    std::unique_ptr<Impl> impl_;
};

// The hidden "ESC" item every window carries: it gives the window the Esc key
// and closes the window unless the window sets a handler of its own.
class EscMenuItem : public MenuItem {
public:
    EscMenuItem(Form* owner, const char* name);
};

// A menu-bar command that closes its window ("&Ende"), unless the window sets
// a handler of its own.
class CloseMenuItem : public MenuItem {
public:
    CloseMenuItem(Form* owner, const char* name, const std::string& caption = "&Ende");
};

} // namespace lk
