/*
 * Keeps the state and pictures of the two by two obstacles, whose `m_type` decides what `m_level`
 * means: pieces left, cloths left or charge. The cake and the cloth set hide nodes of the shared
 * list `m_cakeObject`, while the machine swaps one picture. The redraw methods do not count hits
 * themselves, so the level is changed before they are called.
 */
#include "match3/views/BigObstacle.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/animation/Tweens.h"
#include "engine/scene/Schema.h"

namespace hearthside {
namespace {

const Registration<BigObstacle> kRegistration("BigObstacle");

}  // namespace

void BigObstacle::Describe(Schema& schema) {
    Obstacle::Describe(schema);
    schema.OptionalField("m_cakeObject", &BigObstacle::m_cakeObject);
}

// A cake made with level 5 has 8 - 5 = 3 pieces gone, so nodes 0 to 2 are hidden.
void BigObstacle::InitPoint(Cell cell, int level) {
    m_cell = cell;
    m_type = static_cast<int>(BigObstacleType::Cake);
    m_level = level;
    m_can = true;
    m_kind = ObstacleKind::Big;
    // The first 8 - level pieces are gone already.
    const int eaten = std::clamp(kCakePieces - level, 0, static_cast<int>(m_cakeObject.size()));
    for (int piece = 0; piece < eaten; ++piece)
        SetActive(m_cakeObject[static_cast<std::size_t>(piece)], false);
}

void BigObstacle::InitCloth(Cell cell) {
    m_clothTypes = {1, 2, 3, 4, 5};
    m_cell = cell;
    m_can = true;
    m_type = static_cast<int>(BigObstacleType::ClothSet);
    m_level = kCloths;
    m_kind = ObstacleKind::Big;
}

void BigObstacle::InitBubbleMachine(Cell cell) {
    m_cell = cell;
    m_kind = ObstacleKind::Big;
    m_type = static_cast<int>(BigObstacleType::BubbleMachine);
    m_level = 0;
    m_can = true;
}

// Expects the level already lowered: going from 5 to 4 hides node 8 - 1 - 4 = 3. At level 0
// nothing is hidden here.
void BigObstacle::SetLevel() {
    if (m_type != static_cast<int>(BigObstacleType::Cake) || m_level <= 0)
        return;
    const int piece = kCakePieces - 1 - m_level;
    if (piece >= 0 && piece < static_cast<int>(m_cakeObject.size()))
        SetActive(m_cakeObject[static_cast<std::size_t>(piece)], false);
}

// A hit also stores the choice for `SetCloth`, so this is more than a query. A miss leaves an
// earlier choice as it was.
bool BigObstacle::ExistType(int type) {
    if (std::ranges::find(m_clothTypes, type) == m_clothTypes.end())
        return false;
    m_clearType = type;
    return true;
}

void BigObstacle::SetCloth() {
    // Level 0 passes, so the last cloth can still be taken after the count has been lowered.
    if (m_level < 0 || m_clothTypes.empty())
        return;
    const int cloth = m_clearType != 0 ? m_clearType : m_clothTypes.back();
    // Remains readable after the take, when the cloth is no longer in the list.
    m_collectType = cloth;
    std::erase(m_clothTypes, cloth);
    if (cloth >= 1 && cloth <= static_cast<int>(m_cakeObject.size()))
        SetActive(m_cakeObject[static_cast<std::size_t>(cloth - 1)], false);
    // The choice holds for one take; without the reset the next call would ask for the same cloth
    // again.
    m_clearType = 0;
}

void BigObstacle::DoBubbleMachine() {
    if (m_level != 1 && m_level != 2)
        return;
    // Level 1 shows picture 2 and level 2 shows picture 3; picture 1 is the empty machine.
    Show(fmt::format("m3game/box/haimpp{}", m_level + 1));
    Play(Sequence(ScaleTo(m_texture, 0.95F, 0.1), ScaleTo(m_texture, 1, 0.1)));
}

void BigObstacle::ClearBubbleMachine() {
    m_level = 0;
    Show("m3game/box/haimpp1");
}

}  // namespace hearthside
