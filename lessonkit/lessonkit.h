// Everything a lesson window needs from the framework.
#pragma once

#include "application.h"
#include "assets.h"
#include "canvas.h"
#include "components.h"
#include "form.h"
#include "picture.h"
#include "types.h"
