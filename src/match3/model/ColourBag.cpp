#include "match3/model/ColourBag.h"

namespace hearthside {
namespace {

constexpr int kEntriesPerWeight = 4;

}  // namespace

void FillColourBag(BoardModel& board) {
    for (const Creator& creator : board.m_creators) {
        for (int entry = 0; entry < kEntriesPerWeight * creator.v; ++entry)
            board.m_showList.push_back(static_cast<int>(creator.k));
    }
}

int DrawColour(BoardModel& board, Random& random) {
    std::vector<int>& bag = board.m_showList;
    while (bag.size() < kLeastBagSize) {
        const std::size_t before = bag.size();
        FillColourBag(board);
        if (bag.size() == before)
            break;
    }
    if (bag.empty())
        return 0;
    const auto position = bag.begin() + random.Below(static_cast<int>(bag.size()));
    const int type = *position;
    bag.erase(position);
    return type;
}

void ReturnColour(BoardModel& board, int type) {
    if (type > 0)
        board.m_showList.push_back(type);
}

}  // namespace hearthside
