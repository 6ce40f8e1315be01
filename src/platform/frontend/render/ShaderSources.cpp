/*
 * Holds the GLSL text of the renderer's programs as vertex and fragment pairs without a version
 * line, which is added when a stage is compiled. The uniform names are a contract with the strings
 * given to Shader::set, and a misspelt one is silently ignored by GL. The attribute locations are
 * likewise a contract with the vertex layout of the meshes drawn, so a change on either side needs
 * the other.
 */
#include "platform/frontend/render/ShaderSources.h"

namespace platform::shaders {

std::string withVersion(const char* body) { return std::string("#version 330 core\n") + body; }

// Widening takes the mesh's own Y axis as the cylinder's. With uThinRadius (0.01, 0.001) and the
// axis 100 away, the least radius is 0.01 + 0.1 = 0.11, so a radius of 0.05 is scaled by 2.2.
// uToLight must have unit length, as only the normal is normalised. Faces turned from the light
// skip the shadow lookups. Under white light, ambient 0.4 and direct 0.5 give 0.4 + 0.6 * 0.5 =
// 0.7. Fog mixes in last, so distant shadows fade too: range (50, 150) at distance 100 is half
// fog.
const ShaderSource world{"world", R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat4 uViewProjection;
uniform mat3 uNormalMatrix;
uniform vec4 uUvRect;
uniform vec3 uCameraPosition;
uniform vec2 uThinRadius;
uniform mat4 uLightViewProjection;
uniform float uShadowNormalOffset;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec3 vShadow;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    // A cylinder thinner than a pixel at its distance is widened around its axis, so a rope
    // far off stays one unbroken line instead of falling apart between pixel centres.
    if (uThinRadius != vec2(0.0)) {
        vec3 axis = (uModel * vec4(0.0, aPosition.y, 0.0, 1.0)).xyz;
        vec3 spoke = world.xyz - axis;
        float radius = length(spoke);
        float least = uThinRadius.x + uThinRadius.y * length(axis - uCameraPosition);
        if (radius > 0.0 && radius < least) world.xyz = axis + spoke * (least / radius);
    }
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = uUvRect.xy + aUv * uUvRect.zw;
    // Looked up a little off the surface, so a face does not shade itself.
    vec3 lifted = world.xyz + normalize(vNormal) * uShadowNormalOffset;
    vShadow = (uLightViewProjection * vec4(lifted, 1.0)).xyz * 0.5 + 0.5;
    gl_Position = uViewProjection * world;
}
)",
                          R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec3 vShadow;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform bool uShadows;
uniform float uShadowTexel;
uniform vec4 uColor;
uniform bool uLit;
uniform vec3 uToLight;
uniform vec3 uLightColor;
uniform float uAmbient;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;
// The share of sunlight reaching this point: four filtered lookups a texel and a half apart
// blend sixteen depth tests into a soft edge. Beside the map everything is lit; a point
// beyond its far end is behind every caster, so it is tested at that end.
float sunlight() {
    if (!uShadows || any(lessThan(vShadow.xy, vec2(0.0))) || any(greaterThan(vShadow.xy, vec2(1.0)))) return 1.0;
    float depth = min(vShadow.z, 1.0);
    float spread = uShadowTexel * 1.5;
    float lit = texture(uShadowMap, vec3(vShadow.xy + vec2(-spread, -spread), depth));
    lit += texture(uShadowMap, vec3(vShadow.xy + vec2(spread, -spread), depth));
    lit += texture(uShadowMap, vec3(vShadow.xy + vec2(-spread, spread), depth));
    lit += texture(uShadowMap, vec3(vShadow.xy + vec2(spread, spread), depth));
    return lit * 0.25;
}
void main() {
    vec4 base = texture(uTexture, vUv) * uColor;
    vec3 shaded = base.rgb;
    if (uLit) {
        float direct = max(dot(normalize(vNormal), uToLight), 0.0);
        if (direct > 0.0) direct *= sunlight();
        shaded *= uAmbient + (1.0 - uAmbient) * direct * uLightColor;
    }
    float distance = length(vWorld - uCameraPosition);
    float fog = clamp((distance - uFogRange.x) / (uFogRange.y - uFogRange.x), 0.0, 1.0);
    fragColor = vec4(mix(shaded, uFogColor, fog), base.a);
}
)"};

// Depth only, from the sun.
const ShaderSource shadow{"shadow", R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0));
}
)",
                           R"(
void main() {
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

// Pixels count from the top left with y down, while GL's clip space has y up, hence the flipped
// second term. On an 800 by 600 screen the rectangle (200, 150, 400, 300) has its first corner at
// (-0.5, 0.5) and its opposite one at (0.5, -0.5). The source rectangle is in shares of the
// texture, so (0, 0, 1, 1) shows all of it. The texture's alpha is multiplied by the colour's,
// which is how a label fades without being drawn again.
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
