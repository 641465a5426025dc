// SPDX-License-Identifier: GPL-3.0-or-later
// The catalogue of every picture the programs show. Each entry names the
// program, the resource name and how to make it; the generator writes
// <program>/<name>.png for each (image-list frames: <Window>.<List>/<NN>.png).
#pragma once

#include "image.h"

#include <functional>
#include <string>
#include <vector>

namespace picgen {

struct Entry {
    std::string program; // "phases", "mechanical", "metallography", "ndt"
    std::string name;    // "TFormZuTyp1.ImageListMkBildung/07" or "TFormStart.Image1"
    std::function<Image()> make;
};

using Catalogue = std::vector<Entry>;

// Each group of pictures adds its entries (one function per source file).
void addPhaseDiagramCrystals(Catalogue& c);
void addSteelStructures(Catalogue& c);

// All entries, in a fixed order.
Catalogue catalogue();

} // namespace picgen
