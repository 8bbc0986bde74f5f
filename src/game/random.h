// SPDX-License-Identifier: GPL-3.0-or-later
// The generator behind Rnd: PCG32, fast, uniform enough, and able to skip draws without making them.
#pragma once

#include <cstdint>

namespace zarvel {

class Pcg32 {
public:
    explicit Pcg32(uint64_t seed = 0) { this->seed(seed); }

    void seed(uint64_t s) {
        state_ = 0;
        next();
        state_ += s;
        next();
    }

    uint32_t next() {
        const uint64_t old = state_;
        state_ = old * kMultiplier + kIncrement;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // As if next() had been called n times, in O(log n): the draws of a search that cannot succeed.
    void advance(uint64_t n) {
        uint64_t multiplier = kMultiplier, increment = kIncrement, accMult = 1, accPlus = 0;
        while (n > 0) {
            if (n & 1u) {
                accMult *= multiplier;
                accPlus = accPlus * multiplier + increment;
            }
            increment = (multiplier + 1) * increment;
            multiplier *= multiplier;
            n >>= 1u;
        }
        state_ = accMult * state_ + accPlus;
    }

    bool operator==(const Pcg32&) const = default;

private:
    static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;
    uint64_t state_ = 0;
};

}  // namespace zarvel
