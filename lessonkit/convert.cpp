// SPDX-License-Identifier: GPL-3.0-or-later
#include "convert.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>

// Numbers are read and written with <charconv> only: from_chars and to_chars
// never look at the process locale, which the toolkit sets from the desktop
// (a German desktop would otherwise make strtod take ',' as the decimal point
// and stop at '.').

namespace lk {

namespace {

std::string_view trimmed(std::string_view s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string_view::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The typed text as the error box quotes it: whole up to 60 characters, else
// its first 60 followed by "…", so that the box fits on any screen however much
// was typed. Characters are UTF-8 sequences: a cut never splits one.
std::string quoted(const std::string& text)
{
    constexpr int kShownCharacters = 60;
    int characters = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool startsCharacter = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kShownCharacters)
            return "'" + text.substr(0, i) + "…'";
    }
    return "'" + text + "'";
}

// from_chars reports a value beyond the double range alike whether it is too
// large or too small. The decimal exponent of the first significant digit tells
// them apart: far above zero for a text that overflows, far below for one that
// underflows. `number` is a magnitude as from_chars read it: digits, an
// optional point and digits, an optional exponent.
bool overflows(std::string_view number)
{
    const size_t e = number.find_first_of("eE");
    const std::string_view mantissa = number.substr(0, e);
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::string_view digits = number.substr(e + 1);
        const bool negative = !digits.empty() && digits[0] == '-';
        if (!digits.empty() && (digits[0] == '-' || digits[0] == '+'))
            digits.remove_prefix(1);
        for (const char c : digits)
            exponent = std::min(exponent * 10 + (c - '0'), 1'000'000LL); // far beyond any text's length
        if (negative)
            exponent = -exponent;
    }
    const size_t point = std::min(mantissa.find('.'), mantissa.size());
    const size_t first = mantissa.find_first_of("123456789");
    if (first == std::string_view::npos)
        return false; // zero never leaves the range
    const long long position = first < point ? static_cast<long long>(point - first) - 1
                                             : -static_cast<long long>(first - point);
    return position + exponent > 0;
}

} // namespace

int StrToInt(const std::string& text)
{
    std::string_view t = trimmed(text);
    // from_chars takes a '-' but no '+'.
    if (!t.empty() && t[0] == '+' && t.size() > 1 && isDigit(t[1]))
        t.remove_prefix(1);
    int v = 0;
    const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v, 10);
    if (t.empty() || ec != std::errc{} || end != t.data() + t.size())
        throw ConvertError(quoted(text) + " ist kein gültiger Integerwert");
    return v;
}

double StrToFloat(const std::string& text)
{
    std::string t(trimmed(text));
    // The sign apart, from_chars reads the magnitude: it takes no '+'.
    const bool negative = !t.empty() && t[0] == '-';
    if (!t.empty() && (t[0] == '+' || t[0] == '-'))
        t.erase(0, 1);
    // A digit or the decimal separator first: from_chars would also take
    // "inf" and "nan", which are not numbers here.
    bool ok = !t.empty() && (isDigit(t[0]) || t[0] == '.' || t[0] == ',');
    double v = 0;
    if (ok) {
        for (char& c : t)
            if (c == ',')
                c = '.'; // a second separator still stops from_chars before the end
        const char* const last = t.data() + t.size();
        const auto [end, ec] = std::from_chars(t.data(), last, v, std::chars_format::general);
        if (ec == std::errc::result_out_of_range && end == last && !overflows(t))
            v = 0; // too small for a double: the nearest double is zero
        else
            ok = ec == std::errc{} && end == last;
    }
    if (!ok)
        throw ConvertError(quoted(text) + " ist kein gültiger Gleitkommawert");
    return negative ? -v : v;
}

} // namespace lk

namespace lk {

std::string FloatToStr(float value)
{
    // Fixed notation of a float needs at most 39 digits before and 45 after
    // the point; to_chars picks the shortest that round-trips, always with a
    // '.', whatever the process locale.
    char buf[128];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

} // namespace lk
