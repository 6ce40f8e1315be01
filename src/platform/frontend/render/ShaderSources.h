#pragma once

#include <string>

namespace platform {

// Every shader of the game, in the GLSL subset that desktop OpenGL 3.3 core and OpenGL ES 3.0
// share: only the version prefix differs between the two.
struct ShaderSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};

namespace shaders {

extern const ShaderSource world;  // lit meshes, sprites and particles with fog
extern const ShaderSource shadow; // the sun's depth for the shadow map
extern const ShaderSource sky;    // the sky gradient behind everything
extern const ShaderSource screen; // UI and ad quads in pixels

// The prefix for this build's GL: "#version 330 core" now, "#version 300 es" with precision
// qualifiers on a GLES port.
std::string withVersion(const char* body);

}  // namespace shaders
}  // namespace platform
