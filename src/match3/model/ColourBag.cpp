#include "match3/model/ColourBag.h"

#include <algorithm>

namespace hearthside {
namespace {

constexpr int kEntriesPerWeight = 4;

/// A colour of the level has run out of the bag. Pieces made special put nothing back, so a colour that
/// combinations keep taking would drain away and leave a bag of one colour, whose refills match for ever.
bool LacksAColour(const BoardModel& board) {
    return std::ranges::any_of(board.m_creators, [&board](const Creator& creator) {
        return creator.v > 0 &&
               std::ranges::find(board.m_showList, static_cast<int>(creator.k)) == board.m_showList.end();
    });
}

}  // namespace

void FillColourBag(BoardModel& board) {
    for (const Creator& creator : board.m_creators) {
        for (int entry = 0; entry < kEntriesPerWeight * creator.v; ++entry)
            board.m_showList.push_back(static_cast<int>(creator.k));
    }
}

int DrawColour(BoardModel& board, Random& random) {
    std::vector<int>& bag = board.m_showList;
    if (LacksAColour(board))
        FillColourBag(board);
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
