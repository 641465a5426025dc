// SPDX-License-Identifier: GPL-3.0-or-later
#include "backgrounds.h"

#include "generate.h"

namespace picgen {

namespace {
constexpr Argb kRed = rgb(255, 0, 0), kWhite = rgb(255, 255, 255), kBlack = rgb(0, 0, 0);

// First frame from which a colour holds (until the next row of the same list);
// kMasked stands for "none".
struct Span {
    const char* list;
    int from;
    Argb colour;
};
constexpr Span kSpans[] = {
    {"TFormZuTyp1.ImageListMkBildung", 0, kRed},
    {"TFormZuTyp3.ImageListL1", 0, kRed},
    {"TFormZuTyp3.ImageListL1", 10, kWhite},
    {"TFormZuTyp3.ImageListL2", 0, kMasked}, // not yet set on the first run
    {"TFormZuTyp3.ImageListL2", 1, kRed},
    {"TFormZuTyp3.ImageListL3", 0, kMasked},
    {"TFormZuTyp3.ImageListL3", 1, kRed},
    {"TFormZuTyp3.ImageListL4", 0, kRed},
    {"TFormZuTyp3.ImageListL4", 7, kBlack},
    {"TFormZuTyp3.ImageListL4", 21, kMasked},
    {"TFormZuTyp4.ImageListL1", 0, kRed},
    {"TFormZuTyp4.ImageListL1", 13, kWhite},
    {"TFormZuTyp4.ImageListL2", 0, kRed},
    {"TFormZuTyp4.ImageListL2", 8, kBlack},
    {"TFormZuTyp4.ImageListL3", 0, kRed},
    {"TFormZuTyp4.ImageListL3", 3, kMasked}, // red or black: the lesson sets black around it
    {"TFormZuTyp4.ImageListL3", 4, kBlack},
    {"TFormZuTyp4.ImageListAinB", 0, kMasked},
    {"TFormZuTyp4.ImageListAinB", 16, kBlack},
    {"TFormEKDmetastabil.ImageList1", 0, kWhite},
    {"TFormEKD06.ImageListAFerPer", 0, kWhite},
};
} // namespace

std::optional<Argb> drawnOn(const std::string& program, const std::string& frameName)
{
    if (program != "phases")
        return std::nullopt;
    const ListRef ref = splitName(frameName);
    std::optional<Argb> colour;
    for (const Span& s : kSpans)
        if (ref.list == s.list && ref.index >= s.from)
            colour = s.colour == kMasked ? std::nullopt : std::optional<Argb>(s.colour);
    return colour;
}

Image composite(const Image& frame, Argb background)
{
    Image out = frame;
    for (Argb& p : out.px)
        if ((p >> 24) == 0)
            p = background;
    return out;
}

} // namespace picgen
