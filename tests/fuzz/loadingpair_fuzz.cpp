// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the stress pair a learner types into the loading-case
// lesson: the input up to its first line break is the amplitude field, the
// rest the mean-stress field. Both texts are read a second time by a reference
// written here, apart from the code under test: blanks, a sign and decimal
// digits, summed up digit by digit. The lesson must agree with it exactly:
// refuse the first text that is no 32-bit integer with the error text naming
// it (cut to 60 characters), and otherwise fit the load as the reference does.
// Run in the locale of the environment (the test runs it under de_DE.UTF-8),
// with the address and undefined-behaviour sanitizers.
#include "lessonkit/convert.h"
#include "mechanical/fatigue/loading.h"

#include <locale.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

void check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "loadingpair_fuzz: %s\n", what);
        std::abort();
    }
}

// The reference reading: surrounding blanks (space, tab) dropped, then an
// optional sign and at least one decimal digit, nothing else, in -2^31..2^31-1.
std::optional<long long> referenceInteger(const std::string& typed)
{
    size_t from = typed.find_first_not_of(" \t");
    if (from == std::string::npos)
        return std::nullopt;
    const size_t to = typed.find_last_not_of(" \t") + 1;
    bool negative = false;
    if (typed[from] == '+' || typed[from] == '-')
        negative = typed[from++] == '-';
    if (from == to)
        return std::nullopt;
    long long magnitude = 0;
    for (size_t i = from; i < to; ++i) {
        const unsigned d = static_cast<unsigned char>(typed[i]) - '0';
        if (d > 9)
            return std::nullopt;
        magnitude = magnitude * 10 + d;
        if (magnitude > 2147483648LL)
            return std::nullopt; // beyond the range however it goes on
    }
    const long long v = negative ? -magnitude : magnitude;
    if (v > 2147483647LL)
        return std::nullopt;
    return v;
}

// The text as the error box shows it: up to 60 characters, each a UTF-8 lead
// byte with its continuation bytes; the rest replaced by "…".
std::string referenceShown(const std::string& text)
{
    size_t cut = 0;
    int characters = 0;
    while (cut < text.size()) {
        if ((static_cast<unsigned char>(text[cut]) & 0xC0) != 0x80 && characters++ == 60)
            return text.substr(0, cut) + "…";
        ++cut;
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The locale of the environment, as the toolkit sets it at start-up.
    if (!setlocale(LC_ALL, "")) {
        std::fprintf(stderr, "loadingpair_fuzz: the locale of LC_ALL/LANG is not installed\n");
        std::abort();
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string input(reinterpret_cast<const char*>(data), size);
    const size_t lineBreak = input.find('\n');
    const std::string amplitude = input.substr(0, lineBreak);
    const std::string mean = lineBreak == std::string::npos ? std::string() : input.substr(lineBreak + 1);

    const std::optional<long long> a = referenceInteger(amplitude);
    const std::optional<long long> m = referenceInteger(mean);
    std::optional<mechanical::Loading> load;
    try {
        load = mechanical::TypedLoading(amplitude, mean);
    } catch (const lk::ConvertError& e) {
        check(!a || !m, "a pair of integers refused");
        const std::string& bad = a ? mean : amplitude;
        // Compared up to a NUL in the text, where what() ends.
        const std::string expected = "'" + referenceShown(bad) + "' ist kein gültiger Integerwert";
        check(std::strcmp(e.what(), expected.c_str()) == 0, "wrong error text");
        return 0;
    }
    check(a && m, "a text that is no integer accepted");
    // Half the stresses in pixels, truncated towards zero; the amplitude's magnitude.
    const long long halfAmplitude = std::llabs(*a) / 2;
    const long long halfMean = (*m < 0 ? -1 : 1) * (std::llabs(*m) / 2);
    const long long peak = halfAmplitude + std::llabs(halfMean);
    check(load.has_value() == (peak <= mechanical::kMaxPeak), "fitted or refused against the reference");
    if (load) {
        check(load->Amplitude == halfAmplitude && load->Mean == halfMean && load->Peak == peak,
              "a load other than the reference's");
        check(!mechanical::RangeLabels(*load).empty(), "a load in no loading range");
    }
    return 0;
}
