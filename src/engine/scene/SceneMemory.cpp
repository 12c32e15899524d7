#include "engine/scene/SceneMemory.h"

#include <algorithm>
#include <array>
#include <functional>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_HWADDRESS__)
#define HEARTHSIDE_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(hwaddress_sanitizer)
#define HEARTHSIDE_HEAP_ONLY 1
#endif
#endif

namespace hearthside::scene_memory {
namespace {

#ifndef HEARTHSIDE_HEAP_ONLY

/// Larger objects than this come from the heap: a node and most components are well below it, and the
/// few that are not, such as the board's controller, are one to a scene.
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kAlignment;
constexpr std::size_t kBlockSize = 256 * 1024;

struct FreePlace {
    FreePlace* next;
};

class Pool {
public:
    void* Allocate(std::size_t size) {
        const std::size_t rounded = Round(size);
        const std::lock_guard lock(m_mutex);
        FreePlace*& free = m_free[rounded / kAlignment - 1];
        if (free)
            return std::exchange(free, free->next);
        if (m_left < rounded) {
            m_blocks.push_back(static_cast<std::byte*>(::operator new(kBlockSize)));
            m_next = m_blocks.back();
            m_left = kBlockSize;
        }
        m_left -= rounded;
        return std::exchange(m_next, m_next + rounded);
    }

    void Free(void* place, std::size_t size) noexcept {
        const std::lock_guard lock(m_mutex);
        FreePlace*& free = m_free[Round(size) / kAlignment - 1];
        free = new (place) FreePlace{free};
    }

    void SortFreePlaces() {
        const std::lock_guard lock(m_mutex);
        std::vector<FreePlace*> places;
        for (FreePlace*& free : m_free) {
            places.clear();
            for (FreePlace* place = free; place; place = place->next)
                places.push_back(place);
            std::ranges::sort(places, std::greater{});
            free = nullptr;
            for (FreePlace* place : places)
                free = new (place) FreePlace{free};
        }
    }

private:
    static std::size_t Round(std::size_t size) {
        return (std::max<std::size_t>(size, 1) + kAlignment - 1) / kAlignment * kAlignment;
    }

    std::mutex m_mutex;
    // The blocks are never given back: the same kinds of objects come and go all through a game.
    std::vector<std::byte*> m_blocks;
    std::byte* m_next = nullptr;
    std::size_t m_left = 0;
    std::array<FreePlace*, kClasses> m_free{};
};

Pool& ThePool() {
    // Never destroyed: objects that static ones hold may be freed after main returns.
    static Pool* const pool = new Pool;
    return *pool;
}

#endif

}  // namespace

void* Allocate(std::size_t size) {
#ifndef HEARTHSIDE_HEAP_ONLY
    if (size <= kLargest)
        return ThePool().Allocate(size);
#endif
    return ::operator new(size);
}

void SortFreePlaces() {
#ifndef HEARTHSIDE_HEAP_ONLY
    ThePool().SortFreePlaces();
#endif
}

void Free(void* place, std::size_t size) noexcept {
    if (!place)
        return;
#ifndef HEARTHSIDE_HEAP_ONLY
    if (size <= kLargest)
        return ThePool().Free(place, size);
#endif
    ::operator delete(place, size);
}

}  // namespace hearthside::scene_memory
