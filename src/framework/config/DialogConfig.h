#pragma once

#include "engine/records/Record.h"

namespace hearthside {

/// One line of a story dialog.
struct DialogStep {
    /// The speaker: 0 is the narrator, 1 speaks from the left box, 2 and 3 from the right.
    int roleId = 0;
    /// Chooses the speaker's picture.
    int mood = 0;
    /// Shown when the language table has no text for the line.
    std::string content;
    /// The sprite path of a background, or empty.
    std::string bgImage;

    static Record Describe();
};

/// A story dialog: "dialog/d" followed by its number.
struct DialogConfig {
    std::vector<DialogStep> stepList;

    static Record Describe();
};

}  // namespace hearthside
