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
