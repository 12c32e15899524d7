#pragma once

#include <cstdint>
#include <iterator>

namespace hearthside {

/// A small seeded generator (SplitMix64) that gives the same numbers with every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}

    std::uint64_t Next() {
        std::uint64_t bits = m_state += 0x9e3779b97f4a7c15ULL;
        bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9ULL;
        bits = (bits ^ (bits >> 27)) * 0x94d049bb133111ebULL;
        return bits ^ (bits >> 31);
    }

    /// From 0 to `count` - 1; 0 when `count` is not positive.
    int Below(int count) {
        return count > 0 ? static_cast<int>(Next() % static_cast<std::uint64_t>(count)) : 0;
    }
    /// Both ends included.
    int Int(int lowest, int highest) { return lowest + Below(highest - lowest + 1); }
    float Float(float lowest, float highest) {
        return lowest + (highest - lowest) * static_cast<float>(Next() >> 40) / (1 << 24);
    }

    /// One of `items`, which must not be empty.
    template <class Items>
    auto& Pick(Items& items) {
        return items.at(Below(static_cast<int>(std::size(items))));
    }

private:
    std::uint64_t m_state;
};

}  // namespace hearthside
