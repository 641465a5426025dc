// SPDX-License-Identifier: GPL-3.0-or-later
// The programs linked in: a program appears here once; its windows are found
// by themselves.
#include "drive.h"

#include "ndt/program.h"
#ifdef LK_HAVE_PHASES
#include "phases/program.h"
#endif
#ifdef LK_HAVE_MECHANICAL
#include "mechanical/program.h"
#endif
#ifdef LK_HAVE_METALLOGRAPHY
#include "metallography/program.h"
#endif

namespace lk::drive {

const std::vector<Program>& Programs()
{
    static const std::vector<Program> list = {
        {"lesson_ndt", ndt::CreateWindows},
#ifdef LK_HAVE_PHASES
        {"lesson_phases", phases::CreateWindows},
#endif
#ifdef LK_HAVE_MECHANICAL
        {"lesson_mechanical", mechanical::CreateWindows},
#endif
#ifdef LK_HAVE_METALLOGRAPHY
        {"lesson_metallography", metallography::CreateWindows},
#endif
    };
    return list;
}

} // namespace lk::drive
