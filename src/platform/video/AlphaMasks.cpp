/*
 * Answers how opaque a picture is at a point given in fractions of its size, from 0 to 1. Masks
 * are decoded on first use and kept by picture id.
 */
#include "platform/video/AlphaMasks.h"

#include "platform/video/Bitmap.h"

namespace hearthside {
namespace {

constexpr std::size_t kBudgetBytes = 6 << 20;

}  // namespace

float AlphaMasks::At(const Picture& picture, Vec2 point) {
    const Mask& mask = MaskOf(picture);
    if (mask.alphas.empty() || !kUnitRect.Contains(point))
        return 0;
    // In a mask 100 wide, x = 1 would give column 100; the minimum holds it at 99.
    const glm::ivec2 pixel = glm::min(glm::ivec2(point * Vec2(mask.size)), mask.size - 1);
    return mask.alphas[pixel.y * mask.size.x + pixel.x] / 255.0F;
}

const AlphaMasks::Mask& AlphaMasks::MaskOf(const Picture& picture) {
    if (const auto found = m_masks.find(picture.id); found != m_masks.end())
        return found->second;
    // Checked before decoding, so the total can pass the budget by one picture. Clearing ends
    // every reference returned earlier.
    if (m_bytes > kBudgetBytes) {
        m_masks.clear();
        m_bytes = 0;
    }
    const Bitmap bitmap = Bitmap::Decode(picture.readFile());
    // A picture that fails to decode leaves an empty mask here, so it isn't read again at each
    // tap.
    Mask& mask = m_masks[picture.id];
    mask.size = bitmap.Size();
    mask.alphas.reserve(bitmap.Area());
    for (int y = 0; y < mask.size.y; ++y) {
        for (int x = 0; x < mask.size.x; ++x)
            mask.alphas.push_back(bitmap.AlphaAt(x, y));
    }
    m_bytes += mask.alphas.size();
    return mask;
}

}  // namespace hearthside
