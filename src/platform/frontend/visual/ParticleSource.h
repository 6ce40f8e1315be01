#pragma once

#include <cstddef>

#include <glm/glm.hpp>

#include "platform/core/engine/SlotList.h"

namespace platform {

template <class T>
class RenderList;

// Points a back end draws as small squares facing the camera. Particle systems live above
// this layer and join the RenderWorld through this, so the back end needs nothing of them.
class ParticleSource {
public:
    virtual std::size_t particleCount() const = 0;
    // World position of particle `index`, below particleCount().
    virtual glm::vec3 particlePosition(std::size_t index) const = 0;

protected:
    ParticleSource() = default;
    ~ParticleSource() = default;

private:
    friend class RenderList<ParticleSource>;
    std::size_t renderSlot_ = unlistedSlot;
};

}  // namespace platform
