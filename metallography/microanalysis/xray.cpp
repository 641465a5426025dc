// SPDX-License-Identifier: GPL-3.0-or-later
#include "xray.h"

#include <algorithm>
#include <cmath>

namespace metallography {

lk::Color CloudColour(int d) { return lk::rgb(255, std::clamp(269 - d, 0, 255), 0); }

void DrawAtom(lk::Form& f, const Atom& atom)
{
    lk::Canvas& c = f.Canvas;
    auto circle = [&](lk::Point p, int r) { c.Ellipse(p.x - r, p.y - r, p.x + r, p.y + r); };

    // The nucleus.
    c.Pen = {lk::hex(0x010000), 1};
    c.Brush = {lk::clRed};
    circle(atom.Centre, 40);

    // The electron cloud: rings from yellow inside to red outside.
    const int outer = lk::Round(f.Width() / 4.0);
    // Rings wholly beyond the window's farthest corner would draw nothing;
    // they are left out (the largest, and the dearest, of the cloud).
    const double reach = std::hypot(std::max(atom.Centre.x, f.ClientWidth() - atom.Centre.x),
                                    std::max(atom.Centre.y, f.ClientHeight() - atom.Centre.y));
    c.Brush.Style = lk::bsClear;
    c.Pen.Width = 4;
    for (int d = 14; d <= outer && 4 * d - 4 <= reach; ++d) {
        c.Pen.Color = CloudColour(d);
        circle(atom.Centre, 4 * d);
    }

    // The shells, dotted blue; the electrons on them.
    c.Pen = {lk::clBlue, 1};
    c.Pen.Style = lk::psDot;
    for (int r : atom.Shells)
        circle(atom.Centre, r);
    c.Pen = {lk::clBlue, 1};
    c.Brush = {lk::clBlue};
    for (lk::Point e : atom.Electrons)
        circle(e, atom.ElectronRadius);

    c.Brush.Style = lk::bsClear;
    c.Font.Height = f.sy(16);
    c.TextOut(atom.NucleusLabel.x, atom.NucleusLabel.y, "Atomkern");
}

void MoveDisc(lk::Canvas& c, lk::Point& at, int dx, int dy, int r)
{
    c.Pen = {lk::clBlack, 1};
    c.Pen.Mode = lk::pmNotXor;
    c.Brush = {lk::clBlack};
    c.Ellipse(at.x - r, at.y - r, at.x + r, at.y + r);
    at.x += dx;
    at.y += dy;
    c.Ellipse(at.x - r, at.y - r, at.x + r, at.y + r);
}

void BlueHead(lk::Canvas& c, std::initializer_list<lk::Point> corners)
{
    c.Pen.Mode = lk::pmCopy;
    c.Brush = {lk::clBlue};
    c.Polygon(corners);
}

} // namespace metallography
