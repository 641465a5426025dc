// SPDX-License-Identifier: GPL-3.0-or-later
// The groups of steel pictures, one per source file (steel_catalogue.cpp
// calls them in order).
#pragma once

#include "registry.h"

namespace picgen::steel {

void addHeatTreatment(Catalogue& c);    // ZTA, hardening, normalising, quench and temper
void addIronCarbon(Catalogue& c);       // iron-carbon diagram lessons (ferrite, cementite, ledeburite)
void addMicrographs(Catalogue& c);      // light-micrograph look (start picture, ZTU pictures, LM pages)
void addFractures(Catalogue& c);        // SEM fractographs (start picture, AvT, fatigue, REM pages)
void addMacroAndSem(Catalogue& c);      // stereo-macro photographs, SEM of polished specimens

} // namespace picgen::steel
