// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt widget behind each control of components.h, for the framework and
// the tests. Lessons never include this header.
#pragma once

#include "../components.h"

#include <QWidget>

#include <memory>

namespace lk {

struct WidgetControl::Impl {
    QWidget* widget = nullptr; // owned by the control
};

// A control's widget, as the type it was made with.
template <typename W = QWidget>
W* widgetOf(const WidgetControl& c)
{
    return static_cast<W*>(c.impl()->widget);
}

// The control's part that holds a new widget (for the control's constructor).
inline std::unique_ptr<WidgetControl::Impl> holding(QWidget* widget)
{
    auto impl = std::make_unique<WidgetControl::Impl>();
    impl->widget = widget;
    return impl;
}

} // namespace lk
