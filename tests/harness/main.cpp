// SPDX-License-Identifier: GPL-3.0-or-later
// Test entry point: the offscreen toolkit, and a PNG of the window under test
// for every test that fails (written to test-artifacts/ in the build tree).
#include "harness.h"

#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace {
// The picture is taken at the first failed assertion, while the window is still there.
class ScreenshotOnFailure : public testing::EmptyTestEventListener {
    bool taken_ = false;
    std::string name_;
    void OnTestStart(const testing::TestInfo& info) override
    {
        taken_ = false;
        name_ = std::string(info.test_suite_name()) + "." + info.name();
    }
    void OnTestPartResult(const testing::TestPartResult& result) override
    {
        if (!result.failed() || taken_)
            return;
        auto* h = lk::test::Harness::current();
        if (!h)
            return;
        taken_ = true;
        const std::string path = h->savePng(name_);
        if (!path.empty())
            std::printf("window picture of the failed test: %s\n", path.c_str());
    }
};

// The offscreen platform reports every window raise; that is noise here.
void quietHandler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg)
{
    if (msg.contains(QLatin1String("does not support raise()")) || msg.contains(QLatin1String("XDG_RUNTIME_DIR")))
        return;
    qt_message_output(type == QtFatalMsg ? QtFatalMsg : type, ctx, msg);
}
} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietHandler);
    testing::InitGoogleTest(&argc, argv);
    lk::test::ensurePlatform();
    testing::UnitTest::GetInstance()->listeners().Append(new ScreenshotOnFailure);
    const int rc = RUN_ALL_TESTS();
    lk::test::shutdownPlatform();
    return rc;
}
