// SPDX-License-Identifier: GPL-3.0-or-later
// The steel pictures: heat-treatment structures of the iron-carbon lessons,
// fracture surfaces and the metallography micrographs and macro photographs.
// Each group lives in its own steel_*.cpp; this file lists them in order.
#include "registry.h"
#include "steel_groups.h"

namespace picgen {

void addSteelStructures(Catalogue& c)
{
    steel::addIronCarbon(c);
    steel::addHeatTreatment(c);
    steel::addMicrographs(c);
    steel::addFractures(c);
    steel::addMacroAndSem(c);
}

} // namespace picgen
