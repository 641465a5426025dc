// SPDX-License-Identifier: GPL-3.0-or-later
// Loading the pictures built into a program (see tools/picgen): a picture
// component's bitmap by name, and an image list's frames by list name.
//
//   Image1.SetPicture(lk::LoadPicture("phases", "TFormStart.Image1"));
//   lk::LoadImageList(ImageListMkBildung, "phases", "TFormZuTyp1.ImageListMkBildung", 19);
//
// The pictures are resources of the <program>_pictures library, which the
// program links whole so that they register themselves at start. A missing or wrongly sized picture is a
// programming error: debug builds stop with a message, release builds print
// the message and use an empty picture (which draws nothing).
#pragma once

#include "picture.h"

#include <string>

namespace lk {

// The picture ":/pictures/<program>/<name>.png".
Picture LoadPicture(const std::string& program, const std::string& name);

// Replaces the list's frames with "<listName>/00" .. "<listName>/<count-1>"
// (two-digit indices); every frame must be as large as the list. Loaded while
// a window is made, the frames are decoded ahead each time the window opens.
void LoadImageList(ImageList& list, const std::string& program, const std::string& listName, int count);

} // namespace lk
