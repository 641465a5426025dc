// SPDX-License-Identifier: GPL-3.0-or-later
#include "program.h"

#include "lessonkit/application.h"

// Creates the platform, the application and the lesson windows, then returns app.Run()'s result.
int main(int argc, char** argv)
{
    lk::Platform platform(argc, argv);
    lk::Application app;
    ndt::CreateWindows(app);
    return app.Run();
}
