// SPDX-License-Identifier: GPL-3.0-or-later
// Running event handlers: an error in a handler ends the handler, never the
// program.
#pragma once

#include <functional>

namespace lk {

// Runs an event handler. A ConvertError (or any other exception) never leaves
// it: it is shown in the error box and the rest of the handler is abandoned.
void Dispatch(const std::function<void()>& handler);

} // namespace lk
