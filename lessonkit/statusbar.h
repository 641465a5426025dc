// SPDX-License-Identifier: GPL-3.0-or-later
// The status bar at the bottom of a window's client area: one line of text.
#pragma once

#include "canvas.h"
#include "component.h"

#include <memory>
#include <string>

namespace lk {

// A sunken panel of one line of text along the bottom of the client area; the
// window's paint boxes aligned to the client area end above it.
class StatusBar : public Component {
public:
    StatusBar(Form* owner, const char* name, const std::string& text = "ESC = Abbruch");
    ~StatusBar() override;
    const std::string& SimpleText() const { return text_; }
    void SetSimpleText(const std::string& text);
    void SetFont(const lk::Font& f);
    int Height() const; // in lesson units, whatever the zoom
    // Shows `text` instead of the bar's own text for `ms` milliseconds.
    void ShowNotice(const std::string& text, int ms);
    // Framework use: the zoom changed.
    void applyZoom();
    struct Impl;
    Impl* impl() const { return impl_.get(); }

private:
    std::string text_;
    lk::Font font_;
    std::unique_ptr<Impl> impl_;
};

} // namespace lk
