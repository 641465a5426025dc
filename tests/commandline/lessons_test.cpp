// SPDX-License-Identifier: GPL-3.0-or-later
// Lessons named on the command line, in every program: --list-lessons names
// every lesson window, --lesson opens each along the menus with the overview
// in between where the menus have one, Esc walks back to the start window, and
// a bad name ends the program with status 2 and the closest names.
#include "harness/harness.h"
#include "lessonkit/commandline.h"
#include "lessonkit/infoform.h"
#include "tools/drive/drive.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The window between the start window and every lesson, where a program has one.
const std::map<std::string, std::string> kOverview = {
    {"lesson_ndt", ""},
    {"lesson_phases", ""},
    {"lesson_mechanical", "TFormUeber"},
    {"lesson_metallography", "TFormMetallo"},
};

// The program's start from the command line: its status (if it ends) and what
// it writes to standard output and standard error.
struct Started {
    std::optional<int> status;
    std::string out, err;
};

Started start(lk::Application& app, const std::vector<std::string>& args)
{
    char *out = nullptr, *err = nullptr;
    size_t outSize = 0, errSize = 0;
    std::FILE* outFile = open_memstream(&out, &outSize);
    std::FILE* errFile = open_memstream(&err, &errSize);
    Started s;
    s.status = lk::StartFromCommandLine(app, args, outFile, errFile);
    std::fclose(outFile);
    std::fclose(errFile);
    s.out.assign(out, outSize);
    s.err.assign(err, errSize);
    std::free(out);
    std::free(err);
    return s;
}

std::vector<std::pair<std::string, std::string>> listed(lk::Application& app)
{
    const Started s = start(app, {"--list-lessons"});
    EXPECT_EQ(s.status, 0);
    EXPECT_EQ(s.err, "");
    std::vector<std::pair<std::string, std::string>> v;
    std::istringstream lines(s.out);
    for (std::string line; std::getline(lines, line);) {
        const auto tab = line.find('\t');
        EXPECT_NE(tab, std::string::npos) << line;
        v.emplace_back(line.substr(0, tab), line.substr(tab + 1));
    }
    return v;
}

TEST(LessonsFromTheCommandLine, EveryListedLessonOpensAlongTheMenusAndEscWalksBack)
{
    for (const auto& p : lk::drive::Programs()) {
        SCOPED_TRACE(p.name);
        lk::test::Harness h(p.create, 1024, 768);
        lk::Application& app = h.app();
        lk::Form* startWindow = app.MainForm();
        const std::string overview = kOverview.at(p.name);

        const auto lessons = listed(app);
        EXPECT_TRUE(app.ModalStack().empty()) << "listing opened a window";
        // Every window but the start window, the overview and the info window is listed, once.
        std::set<std::string> names;
        for (const auto& [name, caption] : lessons)
            EXPECT_TRUE(names.insert(name).second) << name << " listed twice";
        for (lk::Form* f : app.Forms()) {
            const bool lesson = f != startWindow && f->ClassName() != overview && !dynamic_cast<lk::InfoForm*>(f);
            EXPECT_EQ(names.count(f->ClassName()) == 1, lesson) << f->ClassName();
        }

        for (const auto& [name, caption] : lessons) {
            SCOPED_TRACE(name);
            const Started s = start(app, {"--lesson", name});
            EXPECT_EQ(s.status, std::nullopt);
            EXPECT_EQ(s.err, "");
            ASSERT_NE(app.TopForm(), nullptr);
            EXPECT_EQ(app.TopForm()->ClassName(), name);
            EXPECT_EQ(app.TopForm()->Caption(), caption);
            std::vector<std::string> stack;
            for (lk::Form* f : app.ModalStack())
                stack.push_back(f->ClassName());
            const std::vector<std::string> expected =
                overview.empty() ? std::vector<std::string>{name} : std::vector<std::string>{overview, name};
            EXPECT_EQ(stack, expected);
            for (size_t i = 0; i < stack.size() && app.TopForm() != startWindow; ++i)
                h.esc();
            EXPECT_EQ(app.TopForm(), startWindow);
            EXPECT_TRUE(app.ModalStack().empty());
            EXPECT_FALSE(h.ended());
        }
        EXPECT_TRUE(h.errors().empty());
    }
}

TEST(LessonsFromTheCommandLine, ABadNameEndsWithStatus2AndTheClosestNames)
{
    const lk::drive::Program* mechanical = nullptr;
    for (const auto& p : lk::drive::Programs())
        if (std::string(p.name) == "lesson_mechanical")
            mechanical = &p;
    ASSERT_NE(mechanical, nullptr);
    lk::test::Harness h(mechanical->create, 1024, 768);
    struct Case {
        std::vector<std::string> args;
        std::string inError; // a text the error must hold
    };
    const Case cases[] = {
        {{"--lesson", "TFormBrinel"}, "closest: TFormBrinell, "},
        {{"--lesson", "tformvickers"}, "closest: TFormVickers, "}, // a name's case matters
        {{"--lesson", "TFormUeber"}, "unknown lesson \"TFormUeber\""}, // the overview is no lesson
        {{"--lesson", "TFormInfo"}, "unknown lesson \"TFormInfo\""},
        {{"--lesson", "TFormStart"}, "unknown lesson \"TFormStart\""},
        {{"--lesson"}, "--lesson needs a lesson's window name"},
        {{"--lesson="}, "--lesson needs a lesson's window name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.back());
        const Started s = start(h.app(), c.args);
        EXPECT_EQ(s.status, 2);
        EXPECT_NE(s.err.find(c.inError), std::string::npos) << s.err;
        EXPECT_NE(s.err.find("--list-lessons"), std::string::npos) << s.err;
        EXPECT_EQ(s.out, "");
        EXPECT_TRUE(h.app().ModalStack().empty());
    }
}

} // namespace
