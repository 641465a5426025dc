// The programs linked into the monkey test. A program appears here once; its
// windows are found by themselves.
#pragma once

#include "harness/harness.h"

#include <vector>

namespace monkey {

struct Program {
    const char* name;
    lk::test::CreateFn create;
};

const std::vector<Program>& programs();

} // namespace monkey
