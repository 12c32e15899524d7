#pragma once

#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"

namespace hearthside {

/// Adds a won level's share to the gold reserve, shows it dropping into the box, and leaves by itself.
class ReserveTarget : public Component {
public:
    static void Describe(Schema& schema);

    /// Runs when the panel has left.
    Callback action;

protected:
    void OnStart() override;

private:
    void AddToReserve();
    void FlyBanknotes();
    void Leave();

    Ref<Node> m_bg;
    Ref<Image> m_imgReserveBox;
    /// Not yet for sale, for sale, full.
    std::vector<Sprite> m_sprReserveBoxes;
    Ref<Text> m_textNum;
    Ref<Text> m_textTotal;
    Ref<Node> m_banknote;
    Ref<Node> m_banknoteBg;
    Ref<Node> m_totalBg;
    /// The amount gained.
    int m_total = 0;
};

}  // namespace hearthside
