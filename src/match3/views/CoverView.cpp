/*
 * Holds the type and level shared by the cover blockers and draws the level's picture; the three
 * registered classes differ in name, not in code.
 */
#include "match3/views/CoverView.h"

#include "engine/scene/Schema.h"
#include "match3/views/Cage.h"
#include "match3/views/Floor.h"
#include "match3/views/PaoPao.h"

namespace hearthside {
namespace {

const Registration<Cage> kCage("Cage");
const Registration<PaoPao> kPaoPao("PaoPao");
const Registration<Floor> kFloor("Floor");

/// The only type that shows its level; the others keep the template's picture.
constexpr int kLevelledType = 1;

}  // namespace

void CoverView::Describe(Schema& schema) {
    schema.Field("sprites", &CoverView::m_sprites);
}

void CoverView::Init(int type, int level) {
    m_type = type;
    m_level = level;
    SetLevel();
}

void CoverView::SetLevel() {
    // Level 1 takes sprite 0. A level outside the list, such as 0 after the last hit, keeps the
    // old picture.
    if (m_type != kLevelledType || m_level < 1 || m_level > static_cast<int>(m_sprites.size()))
        return;
    if (const Ref<Image> image = GetNode().Get<Image>())
        image->SetSpriteAtOwnSize(m_sprites[static_cast<std::size_t>(m_level - 1)]);
}

}  // namespace hearthside
