// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson options of the command line and the nearest names offered for a
// mistyped window name. Opening lessons along the programs' menus is tested
// over all four programs in tests/commandline.
#include "lessonkit/commandline.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

TEST(LessonOptions, ParsesListLessonAndMissingNames)
{
    struct Case {
        std::vector<std::string> args;
        bool list;
        std::optional<std::string> lesson;
        bool error; // a --lesson without a name
    };
    const Case cases[] = {
        {{}, false, std::nullopt, false},
        {{"--zoom", "150"}, false, std::nullopt, false}, // another option's, left alone
        {{"--list-lessons"}, true, std::nullopt, false},
        {{"--lesson", "TFormZuTyp1"}, false, "TFormZuTyp1", false},
        {{"--lesson=TFormZuTyp1"}, false, "TFormZuTyp1", false},
        {{"--zoom", "fit", "--lesson", "TFormUS1", "--list-lessons"}, true, "TFormUS1", false},
        {{"--lesson", "TFormUS1", "--lesson", "TFormUS2"}, false, "TFormUS2", false},
        {{"--lesson"}, false, std::nullopt, true},
        {{"--lesson="}, false, std::nullopt, true},
        {{"--lesson", "--zoom", "200"}, false, std::nullopt, true}, // the next option is no name
        {{"--lesson", "--list-lessons"}, true, std::nullopt, true},
        {{"--lesson", "TFormUS1", "--lesson"}, false, std::nullopt, true},
        {{"--lessons", "TFormUS1"}, false, std::nullopt, false}, // "--lessons" is not ours
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args)
            shown += a + " ";
        SCOPED_TRACE(shown);
        const lk::LessonOptions o = lk::ParseLessonOptions(c.args);
        EXPECT_EQ(o.list, c.list);
        EXPECT_EQ(o.lesson, c.lesson);
        EXPECT_EQ(o.missingName, c.error);
    }
}

TEST(LessonOptions, OffersTheClosestNamesCaseIgnored)
{
    const std::vector<std::string> names = {"TFormZuTyp1", "TFormZuTyp2", "TFormZuTyp3", "TFormZuTyp4",
                                            "TFormBrinell", "TFormVickers", "TFormUS1", "TFormAvT"};
    struct Case {
        const char* wanted;
        std::vector<std::string> closest;
    };
    const Case cases[] = {
        {"TFormZuTyp9", {"TFormZuTyp1", "TFormZuTyp2", "TFormZuTyp3"}}, // ties keep the list's order
        {"tformzutyp4", {"TFormZuTyp4", "TFormZuTyp1", "TFormZuTyp2"}}, // case ignored
        {"TFormBrinel", {"TFormBrinell"}},
        {"brinell", {"TFormBrinell"}},   // without the common "TForm"
        {"TFormVikcers", {"TFormVickers"}}, // two letters swapped
        {"us1", {"TFormUS1"}},
        {"TFormAVT", {"TFormAvT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wanted);
        const auto got = lk::ClosestNames(c.wanted, names);
        ASSERT_EQ(got.size(), 3u);
        EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + static_cast<long>(c.closest.size())), c.closest);
    }
    EXPECT_EQ(lk::ClosestNames("x", {"TFormA", "TFormB"}).size(), 2u);
    EXPECT_TRUE(lk::ClosestNames("x", {}).empty());
}

} // namespace
