// SPDX-License-Identifier: GPL-3.0-or-later
// The background colour an image list has when its lesson draws a frame: the
// colour its masked pixels show. Frames drawn with no background colour (or
// before the lesson sets one) have none, and must then be opaque.
#pragma once

#include "image.h"

#include <optional>
#include <string>

namespace picgen {

// For "<Window>.<List>/<NN>" of the program; nothing when the list has no
// background colour at that frame.
std::optional<Argb> drawnOn(const std::string& program, const std::string& frameName);

// The frame as the learner sees it: masked pixels in the background colour.
Image composite(const Image& frame, Argb background);

} // namespace picgen
