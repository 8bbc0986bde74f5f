// SPDX-License-Identifier: GPL-3.0-or-later
// What the fuzzer requires of an opened game and of a game after every move.
#pragma once

#include <string>

#include "game.h"

namespace zarvel::fuzzing {

// What an open must have copied in as the file holds it, the counters it recomputes aside.
bool openedAsSaved(const Colony& opened, const Colony& file);

// The soaks' wholeness, and a save that opens to the same colony; empty when both hold.
std::string brokenAfterMove(const Game& g);

}  // namespace zarvel::fuzzing
