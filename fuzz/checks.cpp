// SPDX-License-Identifier: GPL-3.0-or-later
// The fuzzer's checks, built without the fuzzer's coverage: they are not what its search should follow.
#include "checks.h"

#include <memory>

#include "savefile.h"
#include "wholeness.h"

namespace zarvel::fuzzing {

bool openedAsSaved(const Colony& c, const Colony& s) {
    return c.map == s.map && c.buildingCount == s.buildingCount && c.colonists == s.colonists &&
           c.gs.population == s.gs.population && c.gs.curX == s.gs.curX && c.gs.curY == s.gs.curY &&
           c.cemeteryBuilt == s.cemeteryBuilt;
}

// The file keeps only whether the map shows a cemetery, so a first death that found no ground for one is forgotten.
std::string brokenAfterMove(const Game& g) {
    if (std::string broken = wholeness(g); !broken.empty()) return broken;
    std::unique_ptr<Colony> again = decodeColony(encodeColony(g.colony));
    if (!again) return "its save does not open";
    if (again->cemeteryBuilt && !g.colony.cemeteryBuilt) return "a cemetery without a death";
    again->cemeteryBuilt = g.colony.cemeteryBuilt;
    if (!(*again == g.colony)) return "its save opens to another colony";
    return {};
}

}  // namespace zarvel::fuzzing
