#include <algorithm>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/SceneMemory.h"

namespace hearthside {
namespace {

// Under the address sanitizer every place comes from the heap, so these run in the release build. Each
// uses size classes that no node or component of the game falls in, so that no free place of theirs
// is waiting.

std::uintptr_t At(const void* place) {
    return reinterpret_cast<std::uintptr_t>(place);
}

TEST(ReleaseSceneMemory, PlacesMadeOneAfterAnotherLieInOrderEachAligned) {
    for (const std::size_t size : {1, 17, 1000}) {
        SCOPED_TRACE(size);
        std::vector<void*> places;
        for (int i = 0; i < 8; ++i)
            places.push_back(scene_memory::Allocate(size));
        const std::size_t rounded =
            (size + scene_memory::kAlignment - 1) / scene_memory::kAlignment * scene_memory::kAlignment;
        // Eight of them span less than a block, so they can straddle at most one end of one.
        int inOrder = 0;
        for (std::size_t i = 0; i < places.size(); ++i) {
            EXPECT_EQ(At(places[i]) % scene_memory::kAlignment, 0U);
            inOrder += i > 0 && At(places[i]) == At(places[i - 1]) + rounded ? 1 : 0;
        }
        EXPECT_GE(inOrder, 6);
        for (void* place : places)
            scene_memory::Free(place, size);
    }
}

TEST(ReleaseSceneMemory, AFreedPlaceGoesToTheNextOfItsSizeTheLatestFirstOrOnceSortedTheLowestFirst) {
    std::vector<void*> places;
    for (int i = 0; i < 4; ++i)
        places.push_back(scene_memory::Allocate(992));
    // Freed out of order, as a tree is: children before parents.
    for (const int i : {1, 3, 0, 2})
        scene_memory::Free(places[i], 992);
    // Another size doesn't take them; one that is rounded alike does, though the heap would keep them
    // apart.
    void* other = scene_memory::Allocate(960);
    EXPECT_EQ(std::ranges::find(places, other), places.end());
    EXPECT_EQ(scene_memory::Allocate(980), places[2]);
    scene_memory::Free(places[2], 980);
    scene_memory::SortFreePlaces();
    std::vector<void*> lowestFirst = places;
    std::ranges::sort(lowestFirst);
    for (void* place : lowestFirst)
        EXPECT_EQ(scene_memory::Allocate(992), place);
    for (void* place : places)
        scene_memory::Free(place, 992);
    scene_memory::Free(other, 960);
}

}  // namespace
}  // namespace hearthside
