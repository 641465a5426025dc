// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a lesson window needs from the framework.
#pragma once

#include "application.h"
#include "assets.h"
#include "canvas.h"
#include "components.h"
#include "draw.h"
#include "form.h"
#include "lessonwindow.h"
#include "picture.h"
#include "textpage.h"
#include "types.h"
