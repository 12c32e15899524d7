#pragma once

#include <string>

#include "services/ports/Port.h"

namespace hearthside {

/// Wherever the device sends a picture that the player shares.
class ShareTarget {
public:
    using Answer = std::function<void(const std::string& result)>;

    virtual ~ShareTarget() = default;

    /// `fileName` is in the player's data folder. `done` runs however the sharing ends.
    virtual void SharePhoto(const std::string& fileName, Answer done) = 0;
};

}  // namespace hearthside
