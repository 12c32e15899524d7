#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Node.h"
#include "engine/scene/SceneMemory.h"

namespace hearthside {
namespace {

// Under the address sanitizer every place comes from the heap, so these run in the release build. Each
// uses size classes that no node or component of the game falls in, so that no free place of theirs
// is waiting.

std::uintptr_t At(const void* place) {
    return reinterpret_cast<std::uintptr_t>(place);
}

std::size_t Rounded(std::size_t size) {
    return (size + scene_memory::kAlignment - 1) / scene_memory::kAlignment * scene_memory::kAlignment;
}

/// How many of the places, each aligned, lie right after the one before, `stride` bytes on. Eight span
/// less than a block, so they can straddle at most one end of one.
int InOrder(const std::vector<const void*>& places, std::size_t stride) {
    int inOrder = 0;
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_EQ(At(places[i]) % scene_memory::kAlignment, 0U);
        inOrder += i > 0 && At(places[i]) == At(places[i - 1]) + stride ? 1 : 0;
    }
    return inOrder;
}

TEST(ReleaseSceneMemory, PlacesMadeOneAfterAnotherLieInOrderEachAligned) {
    for (const std::size_t size : {1, 17, 1000}) {
        SCOPED_TRACE(size);
        std::vector<const void*> places;
        for (int i = 0; i < 8; ++i)
            places.push_back(scene_memory::Allocate(size));
        EXPECT_GE(InOrder(places, Rounded(size)), 6);
        for (const void* place : places)
            scene_memory::Free(const_cast<void*>(place), size);
    }
    // Nodes are made there, and so are components; this program has freed none yet.
    std::vector<std::unique_ptr<Node>> nodes;
    std::vector<const void*> places;
    for (int i = 0; i < 8; ++i)
        places.push_back(nodes.emplace_back(std::make_unique<Node>("node")).get());
    EXPECT_GE(InOrder(places, Rounded(sizeof(Node))), 6);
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
