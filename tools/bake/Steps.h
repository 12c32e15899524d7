#pragma once

#include "bake/Oven.h"

/// The steps of a bake. Each reads its own folder of `content` and places what it makes.
namespace bake {

/// art/ becomes the pictures of Resources/, and each folder of rooms/ a bundle.
void BakeArt(Oven& oven, const fs::path& content);
/// Each folder of languages/ becomes one language table.
void BakeLanguages(Oven& oven, const fs::path& content);
/// The recipes of sounds/ become the effects and the music of Resources/Audios/.
void BakeSounds(Oven& oven, const fs::path& content);

}  // namespace bake
