#pragma once

#include "platform/standins/StandIn.h"
#include "services/ports/ShareTarget.h"

namespace hearthside {

/// Shares a picture by copying it into the folder of the setting "picturesFolder", by default "Hearthside" in
/// the player's pictures folder. The step that can fail is "copy".
class LocalShare : public StandIn, public ShareTarget {
public:
    LocalShare() : StandIn("share") {}

    void SharePhoto(const std::string& fileName, ShareTarget::Answer done) override;

private:
    Result<> Copy(const std::string& fileName) const;
};

}  // namespace hearthside
