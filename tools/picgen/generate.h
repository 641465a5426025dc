// SPDX-License-Identifier: GPL-3.0-or-later
// Running the catalogue: every picture of one program, made in catalogue order,
// and a fingerprint of all their pixels (equal fingerprints = equal pictures).
#pragma once

#include "registry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace picgen {

struct Made {
    std::string name;
    Image image;
};

// The programs that show pictures, in a fixed order.
const std::vector<std::string>& programs();

// Makes every entry of the program (empty when it has none).
std::vector<Made> makeProgram(const std::string& program);

// FNV-1a over the names, sizes and pixels, in order.
std::uint64_t fingerprint(const std::vector<Made>& made);

// "TFormZuTyp1.ImageListMkBildung/07" -> list "TFormZuTyp1.ImageListMkBildung", index 7;
// a picture component ("TFormStart.Image1") -> itself, index -1.
struct ListRef {
    std::string list;
    int index = -1;
};
ListRef splitName(const std::string& name);

} // namespace picgen
