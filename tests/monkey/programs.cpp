/*
 * Returns a function-local static list that pairs each program name with its create function.
 */
#include "programs.h"

#include "ndt/program.h"

namespace monkey {

const std::vector<Program>& programs()
{
    static const std::vector<Program> list = {
        {"lesson_ndt", ndt::CreateWindows},
    };
    return list;
}

} // namespace monkey
