/*
 * Turns a slot number or an owned count into what buttons and popups display.
 */
#include "match3/screens/ToolSlots.h"

#include <fmt/format.h>

#include "framework/language/LanguageMgr.h"

namespace hearthside {

void ShowToolCount(int count, Image& badge, Text& label, const std::vector<Sprite>& addSp) {
    // A count of 0 or less takes the first badge and a blank label.
    badge.sprite = addSp.at(count > 0 ? kCountBadge : kNoneOwnedBadge);
    label.SetText(count > 0 ? std::to_string(count) : "");
}

std::string ToolTitle(int slot) {
    return Translate(fmt::format("tool_{}_name", slot));
}

std::string ToolDetail(int slot) {
    return Translate(fmt::format("tool_{}_detail", slot));
}

}  // namespace hearthside
