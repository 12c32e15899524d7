#pragma once

#include "services/ports/ShareTarget.h"

namespace hearthside::PhotoShare {

/// Shares a picture of the player's data folder. `done` runs when that ends, unless `owner` is gone.
inline void sharePhoto(const Ref<Object>& owner, const std::string& fileName, ShareTarget::Answer done) {
    Port<ShareTarget>().SharePhoto(fileName, owner->WhileAlive(std::move(done)));
}

}  // namespace hearthside::PhotoShare
