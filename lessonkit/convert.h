// SPDX-License-Identifier: GPL-3.0-or-later
// Typed text to numbers, as the lessons' input fields need it. No toolkit
// involved: the rules are the lessons' own.
#pragma once

#include <stdexcept>
#include <string>

namespace lk {

// A typed text that is not a number; reported in the standard error box.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Both conversions read the whole text (apart from surrounding blanks) and the
// same way whatever the process locale. A text that is not a number throws
// ConvertError naming the text as typed, cut to its first 60 characters and
// "…" when longer: "'12x' ist kein gültiger Integerwert".

// Text to integer: decimal, optional sign, surrounding blanks ignored, 32-bit
// range. Otherwise throws ConvertError "'<text>' ist kein gültiger Integerwert".
int StrToInt(const std::string& text);
// Text to floating point: decimal point or comma, optional sign and exponent,
// surrounding blanks ignored; "nan", "inf", hexadecimal and empty texts are not
// numbers, nor is a value beyond the double range (one too small for it reads
// as zero). Otherwise throws ConvertError "'<text>' ist kein gültiger Gleitkommawert".
double StrToFloat(const std::string& text);

} // namespace lk

namespace lk {

// A single-precision number as text: the shortest decimal form that reads back
// as the same single-precision value, with a decimal point and without an
// exponent ("2.5", "150", "999.9"), whatever the process locale. Written back
// into input fields, where the user sees the value the lesson works with.
std::string FloatToStr(float value);

} // namespace lk
