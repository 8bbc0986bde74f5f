// SPDX-License-Identifier: GPL-3.0-or-later
// The long soak of the rules: `zarvel_soak ACTIONS SEED` plays that many random actions, checking after each.
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "soak.h"

int main(int argc, char** argv) {
    const long long actions = argc > 1 ? std::atoll(argv[1]) : 1000000;
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::atoll(argv[2])) : 1u;
    zarvel::RulesSoak soak(seed);
    const auto start = std::chrono::steady_clock::now();
    if (const std::string broken = zarvel::soakFor(soak, actions); !broken.empty()) {
        std::printf("seed %u: %s\n", seed, broken.c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("seed %u: %lld actions, %lld years, whole after each (%.0f s)\n", seed, actions, soak.turns(), seconds);
    return 0;
}
