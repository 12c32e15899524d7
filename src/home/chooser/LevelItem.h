#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "framework/config/LevelConfig.h"

namespace hearthside {

/// One chapter in the room chooser's list. A tap on one that is not selected asks the chooser to show its
/// rooms; a locked chapter can be selected too, and then shows its lock picture in their place.
class LevelItem : public Component {
public:
    static void Describe(Schema& schema);

    /// Marks of a lock are only ever taken away: a chapter once open stays open.
    void InitItem(const LevelData& data, bool isLock);
    void OnSelect(bool flag);

    const LevelData& Data() const { return m_lvData; }

protected:
    void OnStart() override;

private:
    LevelData m_lvData;
    Ref<Image> m_image;
    Ref<Image> img_Hui;
    Ref<Node> img_Lock;
    Ref<Node> m_glow;
    Ref<Text> text_Name;
    bool m_isLock = true;
    bool m_isSelect = false;
};

}  // namespace hearthside
