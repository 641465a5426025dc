#include "convert.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace lk {

namespace {

std::string trimmed(const std::string& s)
{
    const auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos)
        return {};
    const auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

} // namespace

int StrToInt(const std::string& text)
{
    const std::string t = trimmed(text);
    bool ok = !t.empty();
    size_t i = 0;
    if (ok && (t[0] == '+' || t[0] == '-'))
        i = 1;
    ok = ok && i < t.size();
    for (size_t j = i; ok && j < t.size(); ++j)
        ok = t[j] >= '0' && t[j] <= '9';
    long long v = 0;
    if (ok) {
        errno = 0;
        v = std::strtoll(t.c_str(), nullptr, 10);
        ok = errno == 0 && v >= -2147483648LL && v <= 2147483647LL;
    }
    if (!ok)
        throw ConvertError("'" + text + "' ist kein gültiger Integerwert");
    return static_cast<int>(v);
}

double StrToFloat(const std::string& text)
{
    std::string t = trimmed(text);
    // digits [. or , digits] [e|E [sign] digits], with an optional leading sign
    size_t i = 0;
    bool ok = !t.empty();
    if (ok && (t[i] == '+' || t[i] == '-'))
        ++i;
    size_t digits = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9')
        ++i, ++digits;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        t[i] = '.';
        ++i;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++digits;
    }
    ok = ok && digits > 0;
    if (ok && i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t exp = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            ++i, ++exp;
        ok = exp > 0;
    }
    ok = ok && i == t.size();
    double v = 0;
    if (ok) {
        v = std::strtod(t.c_str(), nullptr); // the C locale: '.' is the decimal point
        ok = std::isfinite(v);
    }
    if (!ok)
        throw ConvertError("'" + text + "' ist kein gültiger Gleitkommawert");
    return v;
}

} // namespace lk

namespace lk {

std::string FloatToStr(float value)
{
    // Fixed notation of a float needs at most 39 digits before and 45 after
    // the point; to_chars picks the shortest that round-trips.
    char buf[128];
    const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
    return std::string(buf, r.ptr);
}

} // namespace lk
