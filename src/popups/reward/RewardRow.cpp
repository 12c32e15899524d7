/*
 * Copies a template item for each entry of a reward and centres the copies in as few rows as the
 * width allows. Show clears the earlier copies first, and PlaceOf works out where each new one
 * goes.
 */
#include "popups/reward/RewardRow.h"

#include <algorithm>

#include "engine/scene/Schema.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Text.h"
#include "popups/reward/Rewards.h"

namespace hearthside {
namespace {

const Registration<RewardRow> kRegistration("RewardRow");

// Division rounded up, for a positive divisor: 7 by 4 gives 2.
int DivideUp(int count, int by) {
    return (count + by - 1) / by;
}

}  // namespace

void RewardRow::Describe(Schema& schema) {
    schema.Field("item", &RewardRow::m_item);
}

void RewardRow::Show(const RewardDict& reward) {
    // Emptying the list here also restarts the index below, which is the list's size.
    for (const Ref<Node>& old : std::exchange(m_shown, {}))
        old->Destroy();
    for (const auto& [code, amount] : reward) {
        const Ref<Node> item = m_item->CloneUnder(GetNode());
        item->Get<Image>("icon")->SetSprite(RewardIconPath(code));
        item->Get<Text>("Text")->SetText(RewardAmountText(code, amount));
        item->SetLocalPosition(PlaceOf(static_cast<int>(m_shown.size()), static_cast<int>(reward.size())));
        item->SetActive(true);
        m_shown.push_back(item);
    }
}

Vec2 RewardRow::PlaceOf(int index, int count) const {
    const Vec2 cell = m_item->Size();
    // At least one item counts as fitting, which avoids a division by zero when the cell is wider
    // than the row.
    const int rows = DivideUp(count, std::max(static_cast<int>(GetNode().Size().x / cell.x), 1));
    const int columns = DivideUp(count, rows);
    const int row = index / columns;
    const int inThisRow = std::min(columns, count - row * columns);
    // Counted in half cells, so that rows of even and odd length both centre. If five fit, seven
    // items make rows of four and three; index 4 gets (-2, -1), one cell left and half a cell
    // down.
    const Vec2 halfCells{2 * (index % columns) - (inThisRow - 1), (rows - 1) - 2 * row};
    return GetNode().Area().Centre() + halfCells * cell / 2.0F;
}

}  // namespace hearthside
