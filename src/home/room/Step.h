#pragma once

#include "engine/scene/Fields.h"

namespace hearthside {

/// Names of steps, which a template parts with commas because they have blanks in them.
struct StepNames {
    std::vector<std::string> names;
};

void Parse(std::string_view text, Binder& binder, StepNames& value);

/// One decoration step as its room's template gives it: a node of the tree of purchases.
class Step : public Component {
public:
    static void Describe(Schema& schema);

    /// Unique in its room, and the key of its record in the save.
    std::string stepName;
    int cost = 0;
    /// The styles' pictures and thumbnails. A picture is not read until it is first shown.
    std::vector<Sprite> rewards;
    std::vector<Sprite> smalls;
    /// The steps that open once this one is bought.
    StepNames nextArr;
    /// The picture on its buy button.
    Sprite icon;
    /// The style that a video unlocks, counted from 1; 0 for none.
    int videoIndex = 0;

    int StyleCount() const { return static_cast<int>(rewards.size()); }
    /// In the player's language.
    std::string Title() const;
};

}  // namespace hearthside
