// SPDX-License-Identifier: GPL-3.0-or-later
#include "registry.h"

namespace picgen {

Catalogue catalogue()
{
    Catalogue c;
    addPhaseDiagramCrystals(c);
    addSteelStructures(c);
    return c;
}

} // namespace picgen
