// SPDX-License-Identifier: GPL-3.0-or-later
#include "generate.h"

namespace picgen {

const std::vector<std::string>& programs()
{
    static const std::vector<std::string> p{"phases", "mechanical", "metallography"};
    return p;
}

std::vector<Made> makeProgram(const std::string& program)
{
    std::vector<Made> out;
    // Entries are kept in catalogue order, and each matching entry's make() runs once.
    for (const Entry& e : catalogue())
        if (e.program == program)
            out.push_back({e.name, e.make()});
    return out;
}

namespace {
void mixIn(std::uint64_t& h, std::uint64_t v, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        // Mixes the low `bytes` bytes of v, lowest byte first, each XORed in and then multiplied
        // by the 64-bit FNV prime.
        h ^= (v >> (8 * i)) & 0xFF;
        h *= 0x100000001B3ull;
    }
}
} // namespace

std::uint64_t fingerprint(const std::vector<Made>& made)
{
    std::uint64_t h = 0xCBF29CE484222325ull;
    for (const Made& m : made) {
        for (char c : m.name)
            mixIn(h, static_cast<unsigned char>(c), 1);
        // Width and height are hashed too, so a 2 x 3 and a 3 x 2 image with the same pixels still
        // differ.
        mixIn(h, static_cast<std::uint64_t>(m.image.w), 4);
        mixIn(h, static_cast<std::uint64_t>(m.image.h), 4);
        for (Argb p : m.image.px)
            mixIn(h, p, 4);
    }
    return h;
}

ListRef splitName(const std::string& name)
{
    const auto slash = name.rfind('/');
    if (slash == std::string::npos)
        return {name, -1};
    int index = 0;
    // The suffix must be all digits; "/07" builds 0, then 0 * 10 + 7 = 7.
    for (size_t i = slash + 1; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9')
            return {name, -1};
        index = index * 10 + (name[i] - '0');
    }
    return {name.substr(0, slash), index};
}

} // namespace picgen
