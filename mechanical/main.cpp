// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "lessonkit/application.h"
#include "lessonkit/zoom.h"

int main(int argc, char** argv)
{
    lk::Platform platform(argc, argv);
    lk::zoom::Start(argc, argv);
    lk::Application app;
    mechanical::CreateWindows(app);
    // FitWindows runs after CreateWindows so it works on the registered windows, and Run's result
    // becomes the exit code.
    lk::zoom::FitWindows(app);
    return app.Run();
}
