// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the heating rate a learner types. Every text is read a
// second time by a reference written here, apart from the code under test: a
// grammar check by hand and the C library's strtod under an explicit C locale.
// The conversion must agree with it exactly: refuse the same texts with the
// error text naming them (cut to 60 characters), ignore the same numbers as out
// of range, and accept the same single-precision rate, written back as a text
// that reads as that rate again. Run in the locale of the environment (the
// tests run it under C and de_DE.UTF-8), with the address and
// undefined-behaviour sanitizers, so any memory fault ends the run too.
#include "lessonkit/convert.h"
#include "phases/heatingrate.h"

#include <locale.h>
#include <stdlib.h>

#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "heatingrate_fuzz: %s\n", what);
        std::abort();
    }
}

locale_t g_cLocale;

bool blank(char c) { return c == ' ' || c == '\t'; }
bool digit(char c) { return c >= '0' && c <= '9'; }

// The reference reading: surrounding blanks dropped; then a sign, digits with
// at most one decimal point or comma (at least one digit in all), and an
// optional exponent with a sign and at least one digit, nothing else. The
// value is strtod's in the C locale; one beyond the double range is no number.
std::optional<double> referenceNumber(const std::string& typed)
{
    size_t from = 0, to = typed.size();
    while (from < to && blank(typed[from]))
        ++from;
    while (to > from && blank(typed[to - 1]))
        --to;
    std::string t = typed.substr(from, to - from);
    size_t i = 0, mantissaDigits = 0;
    if (i < t.size() && (t[i] == '+' || t[i] == '-'))
        ++i;
    for (; i < t.size() && digit(t[i]); ++i)
        ++mantissaDigits;
    if (i < t.size() && (t[i] == '.' || t[i] == ',')) {
        t[i++] = '.';
        for (; i < t.size() && digit(t[i]); ++i)
            ++mantissaDigits;
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        const size_t first = i;
        while (i < t.size() && digit(t[i]))
            ++i;
        if (i == first)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    errno = 0;
    char* end = nullptr;
    const double v = strtod_l(t.c_str(), &end, g_cLocale);
    check(end == t.c_str() + t.size(), "strtod did not read the whole reference text");
    if (std::isinf(v))
        return std::nullopt;
    return v;
}

// The reference rate: the number narrowed to single precision (none beyond
// its range), accepted strictly between 1.5 and 1000.
std::optional<float> referenceRate(double v)
{
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return std::nullopt;
    const float f = static_cast<float>(v);
    if (f > 1.5f && f < 1000.0f)
        return f;
    return std::nullopt;
}

// The text as the error box shows it: up to 60 characters, each a UTF-8 lead
// byte with its continuation bytes; the rest replaced by "…".
std::string referenceShown(const std::string& text)
{
    std::string shown;
    int characters = 0;
    for (const char c : text) {
        if ((static_cast<unsigned char>(c) >> 6) != 2) {
            if (characters == 60)
                return shown + "…";
            ++characters;
        }
        shown += c;
    }
    return shown;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The locale of the environment, as the toolkit sets it at start-up.
    if (!setlocale(LC_ALL, "")) {
        std::fprintf(stderr, "heatingrate_fuzz: the locale of LC_ALL/LANG is not installed\n");
        std::abort();
    }
    g_cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
    check(g_cLocale != nullptr, "no C locale object");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<double> number = referenceNumber(text);
    std::optional<float> rate;
    try {
        rate = phases::HeatingRate(text);
    } catch (const lk::ConvertError& e) {
        check(!number, "a number refused");
        // Compared up to a NUL in the text, where what() ends.
        const std::string expected = "'" + referenceShown(text) + "' ist kein gültiger Gleitkommawert";
        check(std::strcmp(e.what(), expected.c_str()) == 0, "wrong error text");
        return 0;
    }
    check(number.has_value(), "a text that is no number accepted");
    const std::optional<float> expected = referenceRate(*number);
    check(rate.has_value() == expected.has_value(), "accepted or ignored against the reference");
    if (!rate)
        return 0;
    check(std::memcmp(&*rate, &*expected, sizeof(float)) == 0, "a rate other than the reference's");
    // Written back as a plain decimal that reads as the same rate, which the
    // field accepts again.
    const std::string back = phases::HeatingRateText(*rate);
    check(back.find_first_not_of("0123456789.") == std::string::npos, "written back with other characters");
    const std::optional<double> backNumber = referenceNumber(back);
    check(backNumber && static_cast<float>(*backNumber) == *rate, "written back as another number");
    check(phases::HeatingRate(back) == rate, "the written-back text is not accepted as the same rate");
    return 0;
}
