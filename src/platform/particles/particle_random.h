#pragma once
// The particle systems' own random numbers (splitmix64), so that a seed gives the same particles
// on every machine and library, which the standard distributions do not promise.
#include <cstdint>

namespace sw {

class ParticleRandom {
public:
    explicit ParticleRandom(std::uint64_t seed = 1) : state_(seed) {}

    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // In [0, 1), from the top 24 bits.
    float unit() { return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f); }

private:
    std::uint64_t state_;
};

} // namespace sw
