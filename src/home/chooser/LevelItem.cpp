/*
 * Shows a chapter's picture, name and lock, and raises ON_LEVEL_CHANGED with the chapter's id when
 * an unselected one is tapped.
 */
#include "home/chooser/LevelItem.h"

#include "engine/scene/Schema.h"
#include "engine/widgets/Button.h"
#include "framework/core/EventMgr.h"
#include "framework/language/LanguageMgr.h"

namespace hearthside {
namespace {

const Registration<LevelItem> kRegistration("LevelItem");

}  // namespace

void LevelItem::Describe(Schema& schema) {
    schema.Field("image", &LevelItem::m_image);
    schema.Field("img_Hui", &LevelItem::img_Hui);
    schema.Field("img_Lock", &LevelItem::img_Lock);
    schema.Field("glow", &LevelItem::m_glow);
    schema.Field("text_Name", &LevelItem::text_Name);
}

void LevelItem::InitItem(const LevelData& data, bool isLock) {
    // Kept because OnSelect later switches between the two pictures and the tap needs the id.
    m_lvData = data;
    // This is the plain picture even if the item is selected, so OnSelect has to follow to bring
    // the glowing one back.
    m_image->SetSprite(data.img);
    img_Hui->SetSprite(data.img);
    text_Name->SetText(TextOr(data.name, data.name));
    m_isLock = isLock;
    if (!isLock) {
        img_Lock->SetActive(false);
        img_Hui->GetNode().SetActive(false);
    }
}

void LevelItem::OnSelect(bool flag) {
    m_isSelect = flag;
    m_image->SetSprite(flag ? m_lvData.glowImg : m_lvData.img);
    m_glow->SetActive(flag);
}

void LevelItem::OnStart() {
    GetNode().Get<Button>()->clicked.Connect(this, [this] {
        // Reads the flag that OnSelect last set, so tapping the chosen chapter again raises
        // nothing.
        if (!m_isSelect)
            Raise(EventType::ON_LEVEL_CHANGED, m_lvData.id);
    });
}

}  // namespace hearthside
