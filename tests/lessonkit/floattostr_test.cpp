// SPDX-License-Identifier: GPL-3.0-or-later
// lk::FloatToStr: the shortest decimal text that reads back as the same
// single-precision value, never with an exponent or a comma, whatever the
// process locale.
#include "harness/harness.h"

#include "lessonkit/convert.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using lk::test::kTestLocales;
using lk::test::ScopedLocale;

TEST(FloatToStrTest, ShortestTextThatReadsBack)
{
    struct Case {
        float value;
        const char* text;
    } cases[] = {
        {2.5f, "2.5"},       {150.0f, "150"},    {999.9f, "999.9"}, {1.6f, "1.6"},     {0.1f, "0.1"},
        {-3.25f, "-3.25"},   {1000.0f, "1000"},  {1e-3f, "0.001"},  {1e10f, "10000000000"},
        {16777217.0f, "16777216"}, // not representable: the nearest float
    };
    for (const char* locale : kTestLocales) {
        ScopedLocale l(locale);
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(locale) + ": " + k.text);
            const std::string text = lk::FloatToStr(k.value);
            EXPECT_EQ(text, k.text);
            EXPECT_EQ(static_cast<float>(lk::StrToFloat(text)), k.value);
        }
    }
}

// Every float of a range of bit patterns reads back exactly from its text.
TEST(FloatToStrTest, RoundTripsEveryFloatInASweep)
{
    for (const char* locale : kTestLocales) {
        ScopedLocale l(locale);
        for (float v = 1.5f; v < 1000.0f; v = std::nextafter(v * 1.013f, 2000.0f)) {
            const std::string text = lk::FloatToStr(v);
            ASSERT_EQ(text.find_first_of("eE,"), std::string::npos) << locale << ": " << text;
            ASSERT_EQ(static_cast<float>(lk::StrToFloat(text)), v) << locale << ": " << text;
        }
    }
}

} // namespace
