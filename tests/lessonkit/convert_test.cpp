// SPDX-License-Identifier: GPL-3.0-or-later
// Typed numbers: what lk::StrToInt and lk::StrToFloat accept and refuse, the
// same under the C locale and a German desktop's; the error text they throw,
// shortened for very long input; and the error box that shows it, which must
// fit on the screen.
#include "harness/harness.h"

#include "lessonkit/convert.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using lk::test::kTestLocales;
using lk::test::ScopedLocale;

TEST(ConvertTest, IntegersAsTypedInEveryLocale)
{
    struct Case {
        const char* text;
        bool ok;
        int value;
    } cases[] = {
        {"42", true, 42},
        {" -7 ", true, -7},
        {"+3", true, 3},
        {"\t12\t", true, 12},
        {"-0", true, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"00000000000000000000042", true, 42},
        {"2147483648", false, 0},
        {"-2147483649", false, 0},
        {"99999999999999999999999", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"1.5", false, 0},
        {"1,5", false, 0},
        {"1e3", false, 0},
        {"12x", false, 0},
        {"abc", false, 0},
        {"0x10", false, 0},
        {"-", false, 0},
        {"+", false, 0},
        {"+-5", false, 0},
        {"-+5", false, 0},
        {"--5", false, 0},
        {"1 2", false, 0},
        {"1.000", false, 0}, // a German thousands separator is no part of a number
    };
    for (const char* locale : kTestLocales) {
        ScopedLocale l(locale);
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(locale) + ": '" + k.text + "'");
            if (k.ok) {
                EXPECT_EQ(lk::StrToInt(k.text), k.value);
            } else {
                EXPECT_THROW(lk::StrToInt(k.text), lk::ConvertError);
            }
        }
    }
}

// The same texts read the same under a German desktop's locale, where the C
// library takes ',' as the decimal point; the whole text must be a number.
TEST(ConvertTest, FloatsAsTypedInEveryLocale)
{
    struct Case {
        const char* text;
        bool ok;
        double value;
    } cases[] = {
        {"2.5", true, 2.5},
        {"2,5", true, 2.5},
        {"1.6", true, 1.6},
        {"1,6", true, 1.6},
        {"999.9", true, 999.9},
        {" 150 ", true, 150},
        {"\t2,5\t", true, 2.5},
        {"-1e2", true, -100},
        {"1E-1", true, 0.1},
        {"1e+5", true, 1e5},
        {"2,5e1", true, 25},
        {".5", true, 0.5},
        {",5", true, 0.5},
        {"+.5", true, 0.5},
        {"5.", true, 5},
        {"-0", true, -0.0},
        {"1e-310", true, 1e-310},  // below the normal range: still a double
        {"1e-400", true, 0.0},     // too small for any double: zero
        {"-1e-400", true, -0.0},
        {"1e308", true, 1e308},
        {"nan", false, 0},
        {"-nan", false, 0},
        {"inf", false, 0},
        {"-infinity", false, 0},
        {"0x1p3", false, 0},
        {"", false, 0},
        {" ", false, 0},
        {"1e999", false, 0}, // beyond the double range
        {"2e308", false, 0},
        {"2.5.1", false, 0},
        {"1,5,5", false, 0},
        {"1.5,5", false, 0},
        {"1.000,5", false, 0},
        {"e5", false, 0},
        {"1e", false, 0},
        {"1e+", false, 0},
        {".", false, 0},
        {",", false, 0},
        {"2.5x", false, 0},
        {"1 2", false, 0},
        {"+-5", false, 0},
        {"-+5", false, 0},
    };
    for (const char* locale : kTestLocales) {
        ScopedLocale l(locale);
        for (const Case& k : cases) {
            SCOPED_TRACE(std::string(locale) + ": '" + k.text + "'");
            if (k.ok) {
                const double v = lk::StrToFloat(k.text);
                EXPECT_EQ(v, k.value); // correctly rounded: exactly the double of the text
                EXPECT_EQ(std::signbit(v), std::signbit(k.value));
            } else {
                EXPECT_THROW(lk::StrToFloat(k.text), lk::ConvertError);
            }
        }
    }
}

std::string intError(const std::string& text)
{
    try {
        lk::StrToInt(text);
    } catch (const lk::ConvertError& e) {
        return e.what();
    }
    ADD_FAILURE() << "accepted: " << text;
    return {};
}

std::string floatError(const std::string& text)
{
    try {
        lk::StrToFloat(text);
    } catch (const lk::ConvertError& e) {
        return e.what();
    }
    ADD_FAILURE() << "accepted: " << text;
    return {};
}

std::string repeated(const std::string& piece, int times)
{
    std::string s;
    for (int i = 0; i < times; ++i)
        s += piece;
    return s;
}

// The error text quotes what was typed as plain text, up to 60 characters;
// longer texts show their first 60 characters and "…". Characters, not
// bytes: an umlaut or any other multi-byte character is never cut.
TEST(ConvertTest, ErrorTextQuotesAtMostSixtyCharacters)
{
    const std::string a60 = repeated("a", 60);
    const std::string digits8000 = repeated("1234567890", 800);
    struct Case {
        std::string typed;
        std::string shown;
    } cases[] = {
        {"zwei", "zwei"},
        {"<b>%s</b>", "<b>%s</b>"},
        {"", ""},
        {a60, a60},
        {a60 + "b", a60 + "…"},
        {digits8000 + "x", digits8000.substr(0, 60) + "…"},
        {repeated("x", 32767), repeated("x", 60) + "…"},
        {repeated("ä", 60), repeated("ä", 60)},                         // 120 bytes, 60 characters
        {repeated("ä", 100), repeated("ä", 60) + "…"},                  // cut after 120 bytes
        {repeated("a", 59) + "äöü", repeated("a", 59) + "ä…"},          // the 60th character is two bytes
        {repeated("a", 59) + "\xF0\x9F\x94\xA5z", repeated("a", 59) + "\xF0\x9F\x94\xA5…"}, // and four
        {repeated("1,5 °C ", 20), repeated("1,5 °C ", 8) + "1,5 …"},  // the 61st character is '°'
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.typed.size()) + " bytes: " + k.typed.substr(0, 80));
        EXPECT_EQ(floatError(k.typed), "'" + k.shown + "' ist kein gültiger Gleitkommawert");
        EXPECT_EQ(intError(k.typed), "'" + k.shown + "' ist kein gültiger Integerwert");
    }
}

// The box that shows the error text on a real (offscreen) screen: with 8,000
// characters typed (digits, or numbers and blanks, which the box wraps into
// many lines) or 32,767 letters it must still fit an 800 x 600 screen, with
// its text and the OK button.
TEST(ConvertTest, ErrorBoxForVeryLongInputFitsTheScreen)
{
    lk::test::ensurePlatform();
    const QSize screen(800, 600); // the smallest screen the programs are made for
    const std::string texts[] = {repeated("1234567890", 800) + "x", repeated("2,5 ", 2000), repeated("x", 32767),
                                 repeated("ä", 5000)};
    for (const std::string& text : texts) {
        SCOPED_TRACE(std::to_string(text.size()) + " bytes");
        lk::Application app; // not in test mode: the box is shown
        QRect box;
        QString boxText;
        // Once the box runs its own loop: note its frame and text, then close it.
        QTimer look;
        look.setInterval(10);
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (auto* shown = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                look.stop();
                box = shown->frameGeometry();
                boxText = shown->text();
                shown->accept();
            }
        });
        look.start();
        lk::Dispatch([&] { lk::StrToFloat(text); });
        EXPECT_FALSE(look.isActive()) << "no box was shown";
        ASSERT_EQ(app.ErrorMessages().size(), 1u);
        EXPECT_EQ(boxText.toStdString(), app.ErrorMessages()[0]);
        EXPECT_LE(box.width(), screen.width());
        EXPECT_LE(box.height(), screen.height());
    }
}

} // namespace
