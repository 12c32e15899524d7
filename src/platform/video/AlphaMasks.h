#pragma once

#include <unordered_map>
#include <vector>

#include "engine/host/Picture.h"

namespace hearthside {

/// The transparency of the few pictures whose shape decides whether a tap hits them.
class AlphaMasks {
public:
    /// 0 for a picture that can't be read.
    float At(const Picture& picture, Vec2 point);

private:
    struct Mask {
        glm::ivec2 size{};
        std::vector<std::uint8_t> alphas;
    };

    const Mask& MaskOf(const Picture& picture);

    std::unordered_map<std::uint64_t, Mask> m_masks;
    std::size_t m_bytes = 0;
};

}  // namespace hearthside
