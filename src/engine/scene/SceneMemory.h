#pragma once

#include <cstddef>

namespace hearthside::scene_memory {

/// Nodes and components are made and freed here rather than each on its own from the heap: side by side
/// in large blocks, in the order in which they are made. A template makes its nodes parents first, each
/// with its components, which is the order in which the stage walks them in every frame; so that walk
/// reads memory mostly in order and from few pages, which the processor fetches ahead of it even when
/// the sixteen milliseconds between frames have left its caches cold.
///
/// A freed place is kept for the next of its size, the latest first. Under the address sanitizer every
/// one comes from the heap, so that it still catches a use after freeing.
void* Allocate(std::size_t size);
void Free(void* place, std::size_t size) noexcept;
/// From now on the free places of each size are handed out from the lowest address up. A tree is freed
/// children before parents, so without this the next scene, made in the places of the last, would lie
/// in no order; the stage calls it between the two.
void SortFreePlaces();

/// The most that `Allocate` hands out aligned: as much as the heap's own.
inline constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;

/// A base that has the objects of the classes derived from it made here.
struct InSceneMemory {
    static void* operator new(std::size_t size) { return Allocate(size); }
    static void operator delete(void* place, std::size_t size) noexcept { Free(place, size); }
};

}  // namespace hearthside::scene_memory
