// libFuzzer target for the heating rate a learner types: whatever the text,
// the conversion either refuses it with the error text naming it, ignores a
// number out of range, or accepts a rate in range whose written-back text
// reads back as the same single-precision value. Built with the address and
// undefined-behaviour sanitizers, so any memory fault ends the run too.
#include "lessonkit/convert.h"
#include "phases/heatingrate.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::optional<float> rate;
    try {
        rate = phases::HeatingRate(text);
    } catch (const lk::ConvertError& e) {
        // The message quotes the text as typed (up to a NUL, where what() ends).
        const std::string expected = "'" + text + "' ist kein gültiger Gleitkommawert";
        check(std::strcmp(e.what(), expected.c_str()) == 0);
        return 0;
    }
    if (!rate)
        return 0;
    // In range; narrowing may round up to the bound itself.
    check(*rate > phases::kSlowestHeatingRate && *rate <= phases::kFastestHeatingRate);
    const std::string back = phases::HeatingRateText(*rate);
    check(back.find_first_of("eE,") == std::string::npos);
    check(static_cast<float>(lk::StrToFloat(back)) == *rate);
    return 0;
}
