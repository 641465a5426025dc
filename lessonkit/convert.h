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

// Text to integer: decimal, optional sign, surrounding blanks ignored, 32-bit
// range. Otherwise throws ConvertError "'<text>' ist kein gültiger Integerwert".
int StrToInt(const std::string& text);
// Text to floating point: decimal point or comma, optional sign and exponent,
// surrounding blanks ignored; "nan", "inf", hexadecimal and empty texts are not
// numbers. Otherwise throws ConvertError "'<text>' ist kein gültiger Gleitkommawert".
double StrToFloat(const std::string& text);

} // namespace lk

namespace lk {

// A single-precision number as text: the shortest decimal form that reads back
// as the same single-precision value, with a decimal point and without an
// exponent ("2.5", "150", "999.9"). Written back into input fields, where the
// user sees the value the lesson works with.
std::string FloatToStr(float value);

} // namespace lk
