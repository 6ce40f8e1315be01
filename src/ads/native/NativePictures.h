#pragma once

#include <string>
#include <vector>

#include "platform/services/simulated_sdks/AdTypes.h"
#include "platform/core/engine/Object.h"

namespace platform {
class Log;
class SceneObject;
}  // namespace platform

namespace ads {

// Puts texture i on the Image of picture object i, for as long as both lists go on: a sprite
// of the whole texture with its pivot at the centre, keeping its proportions. Each picture
// logs `prefix`, i and the sizes of the placeholder sprite and the texture first. Objects
// beyond the textures keep their placeholders; a texture that is missing or has no pixels
// leaves the placeholder too.
void fillPictures(platform::Log& log, const std::string& prefix,
                  const std::vector<platform::Handle<platform::SceneObject>>& objects,
                  const std::vector<platform::TexturePtr>& textures);

}  // namespace ads
