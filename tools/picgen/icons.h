// SPDX-License-Identifier: GPL-3.0-or-later
// The programs' icons, drawn in the style of their start windows: a rounded
// tile showing the start window's background (the ndt rings, the phases
// micrograph, the mechanical fracture picture, the metallography gradient)
// with the coloured title panel in its middle.
//
// Unlike the catalogue pictures these are drawn with QPainter (antialiased
// edges, smooth scaling): they are not fingerprinted and are only installed
// and built into the programs as their window icon.
#pragma once

#include <QImage>

#include <string>
#include <vector>

namespace picgen {

// The programs that have an icon, in a fixed order.
const std::vector<std::string>& iconPrograms();

// The icon of the program, size x size pixels, ARGB32 with transparent
// corners; a null image for a program without an icon or a size below 16.
QImage drawIcon(const std::string& program, int size);

} // namespace picgen
