#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace platform {

// Euler angles in degrees, applied Z first, then X, then Y (about the parent's axes), and
// read back in [0, 360): an angle of -10 reads as 350, which the machines rely on.
glm::quat quatFromEuler(glm::vec3 degrees);
glm::vec3 eulerFromQuat(glm::quat rotation);

// The rotation whose +Z points along forward and whose +Y leans toward up.
glm::quat lookRotation(glm::vec3 forward, glm::vec3 up = {0, 1, 0});

}  // namespace platform
