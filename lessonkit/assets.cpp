// SPDX-License-Identifier: GPL-3.0-or-later
#include "assets.h"

#include "form.h"

#include <cstdio>
#include <cstdlib>

namespace lk {

namespace {
// Missing pictures are bugs in the program, not user errors: stop in debug
// builds, carry on without the picture otherwise.
void pictureProblem(const std::string& what)
{
    std::fprintf(stderr, "lessonkit: %s\n", what.c_str());
#ifndef NDEBUG
    std::abort();
#endif
}

std::string resourcePath(const std::string& program, const std::string& name)
{
    // For program "phases" and name "TFormStart.Image1" this gives
    // ":/pictures/phases/TFormStart.Image1.png".
    return ":/pictures/" + program + "/" + name + ".png";
}
} // namespace

Picture LoadPicture(const std::string& program, const std::string& name)
{
    const std::string path = resourcePath(program, name);
    Picture p = Picture::FromResource(path);
    if (p.Empty())
        pictureProblem("picture " + path + " is missing (pictures not registered, or not in the catalogue?)");
    return p;
}

void LoadImageList(ImageList& list, const std::string& program, const std::string& listName, int count)
{
    // Cleared first, so the list ends with exactly `count` frames and none left from an earlier
    // load.
    list.Clear();
    for (int i = 0; i < count; ++i) {
        char index[16];
        // Two digits at least: 0 becomes "00", 7 becomes "07", 12 stays "12"; 100 and above get
        // three.
        std::snprintf(index, sizeof index, "%02d", i);
        const std::string path = resourcePath(program, listName + "/" + index);
        Picture p = Picture::FromResource(path);
        if (p.Empty()) {
            pictureProblem("image-list frame " + path + " is missing");
        } else if (p.Width() != list.Width() || p.Height() != list.Height()) {
            pictureProblem("image-list frame " + path + " is " + std::to_string(p.Width()) + " x " +
                           std::to_string(p.Height()) + ", the list is " + std::to_string(list.Width()) + " x " +
                           std::to_string(list.Height()));
            // The misfit frame is dropped for an empty one rather than skipped.
            p = Picture();
        } else if (Form* window = Form::Building()) {
            // Only frames that loaded at the list's size are noted with the window being built.
            window->notePicture(p);
        }
        // Each index adds a frame, empty when missing or misfit, so frame i stays at position i.
        list.Add(p);
    }
}

} // namespace lk
