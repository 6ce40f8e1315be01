/*
 * Holds the GLSL text of three programs, each a name with a vertex and a fragment body. The bodies
 * carry no version line; withVersion puts it in front. World and screen both map texture
 * coordinates through uUvRect as origin plus uv times size, so a negative size flips the picture.
 */
#include "platform/render/ShaderSources.h"

namespace platform::shaders {

// GLSL allows nothing but blanks and comments before the version line, so it is joined on ahead of
// the body.
std::string withVersion(const char* body) { return std::string("#version 330 core\n") + body; }

// Light scales from uAmbient up to full: with 0.35 and a white light, a face turned straight at it
// gets 0.35 + 0.65 = 1, one turned away 0.35. Fog is linear between the two ends of uFogRange: for
// 30 to 150, a point 90 away is half fog. Fog leaves alpha alone.
const ShaderSource world{"world", R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvRect;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    gl_Position = uViewProjection * world;
}
)",
                          R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
void main() {
    vec4 base = texture(uTexture, vUv) * uColor;
    vec3 shaded = base.rgb;
    if (uLit) {
        float direct = max(dot(normalize(vNormal), uToLight), 0.0);
        shaded *= uAmbient + (1.0 - uAmbient) * direct * uLightColor;
    }
    float distance = length(vWorld - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    fragColor = vec4(mix(shaded, uFogColor, fog), base.a);
}
)"};

// The direction is worked out at the corners only: software renderers pay for every
// instruction of a full-screen fragment shader.
const ShaderSource sky{"sky", R"(
layout(location = 0) in vec2 aCorner;
uniform mat4 uInverseViewProjection;
out vec3 vDirection;
void main() {
    vec4 nearPoint = uInverseViewProjection * vec4(aCorner, -1.0, 1.0);
    vec4 farPoint = uInverseViewProjection * vec4(aCorner, 1.0, 1.0);
    vDirection = farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w;
    gl_Position = vec4(aCorner, 1.0, 1.0);
}
)",
                        R"(
in vec3 vDirection;
uniform vec3 uHorizon;
uniform vec3 uZenith;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    float up = normalize(vDirection).y;
    vec3 color = up >= 0.0 ? mix(uHorizon, uZenith, sqrt(up)) : mix(uHorizon, uGround, min(-up * 4.0, 1.0));
    fragColor = vec4(color, 1.0);
}
)"};

// Positions are pixels with y down from the top left. On an 800 wide screen, x 0 becomes -1 and
// 800 becomes 1, while y is negated so that 0 lands at the top.
const ShaderSource screen{"screen", R"(
layout(location = 0) in vec2 aCorner;
uniform vec4 uRect;
uniform vec2 uScreen;
uniform vec4 uUvRect;
out vec2 vUv;
void main() {
    vec2 pixel = uRect.xy + aCorner * uRect.zw;
    vUv = uUvRect.xy + aCorner * uUvRect.zw;
    gl_Position = vec4(pixel.x / uScreen.x * 2.0 - 1.0, 1.0 - pixel.y / uScreen.y * 2.0, 0.0, 1.0);
}
)",
                           R"(
in vec2 vUv;
uniform sampler2D uTexture;
uniform vec4 uColor;
out vec4 fragColor;
void main() {
    fragColor = texture(uTexture, vUv) * uColor;
}
)"};

}  // namespace platform::shaders
