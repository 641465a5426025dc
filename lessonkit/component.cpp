// SPDX-License-Identifier: GPL-3.0-or-later
#include "component.h"

#include "form.h"

#include <algorithm>

namespace lk {

// A null owner leaves the component unregistered. Otherwise the owner is dereferenced again on
// destruction.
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

// Negative sizes become zero: SetBounds(10, 20, -5, 30) gives {10, 20, 10, 50}.
void Control::SetBounds(int left, int top, int width, int height)
{
    bounds_ = {left, top, left + std::max(0, width), top + std::max(0, height)};
}

} // namespace lk
