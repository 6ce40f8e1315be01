#pragma once

#include <memory>

#include "platform/frontend/ui/Graphic.h"

namespace platform {

class Texture;

// A whole texture tinted by its colour, such as a picture downloaded at run time.
class RawImage : public Graphic {
public:
    std::shared_ptr<const Texture> texture;

    static void describe(TypeBuilder<RawImage>& type);
};

}  // namespace platform
