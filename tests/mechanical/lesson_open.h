// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a lesson of lesson_mechanical the way a student does: from the
// start window into the overview, then the lesson's item in the overview's menu.
#pragma once

#include "harness/harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mechanical::test {

template <class Window>
Window& openLesson(lk::test::Harness& h, const std::vector<std::string>& path, const char* className)
{
    if (h.top().ClassName() == "TFormStart") {
        EXPECT_TRUE(h.choose("&Übersicht"));
    }
    EXPECT_TRUE(h.choose(path));
    EXPECT_EQ(h.top().ClassName(), className);
    return h.form<Window>();
}

} // namespace mechanical::test
