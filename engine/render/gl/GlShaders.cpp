/*
 * Turns a material's shader name and a frame's fog and lights into GLSL 3.30 text. KindOf picks a
 * ShaderKind; a MeshVariant joins such a kind with fog mode, texture use and light shapes, Key
 * tells variants apart, and MeshFragmentSource writes them into the shader as defines and unrolled
 * light code. The skybox and flat-quad sources don't depend on variants. Nothing here calls OpenGL
 * or keeps state, so equal input gives equal text.
 */
#include "engine/render/gl/GlShaders.h"

#include "engine/render/Material.h"

namespace engine::gl {

namespace {

bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

}  // namespace

// The first match wins, so order decides names that fit several tests: one with both Illum and
// Reflect is SelfIlluminated. The search is case-sensitive. The queue is tested before the last
// two rows, so a "Body" shader at queue 3000 is Transparent, not Reflective.
ShaderKind KindOf(const Material& material) {
    const std::string_view name = material.shader().name();
    if (Has(name, "Glass")) return ShaderKind::Glass;
    if (Has(name, "Vertex")) return ShaderKind::VertexAlpha;
    if (Has(name, "Transparent") || material.renderQueue() >= 3000) return ShaderKind::Transparent;
    if (Has(name, "Illum") || Has(name, "Night") || Has(name, "Emissi")) return ShaderKind::SelfIlluminated;
    if (Has(name, "Reflect") || Has(name, "Body") || Has(name, "Cube")) return ShaderKind::Reflective;
    return ShaderKind::Diffuse;
}

bool IsTransparent(ShaderKind kind) {
    return kind == ShaderKind::Glass || kind == ShaderKind::VertexAlpha || kind == ShaderKind::Transparent;
}

std::string_view KindName(ShaderKind kind) {
    switch (kind) {
        case ShaderKind::Diffuse: return "diffuse";
        case ShaderKind::SelfIlluminated: return "self-illuminated";
        case ShaderKind::Reflective: return "reflective";
        case ShaderKind::Glass: return "glass";
        case ShaderKind::VertexAlpha: return "vertex-alpha";
        case ShaderKind::Transparent: return "transparent";
        case ShaderKind::Count: break;
    }
    return "?";
}

// vDistance is the straight-line distance from the eye, not the view depth, so fog on a point
// stays the same when the camera turns in place.
std::string MeshVertexSource() {
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out float vDistance;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    vColor = aColor;
    vec4 view = uView * world;
    vDistance = length(view.xyz);
    gl_Position = uProjection * view;
}
)";
}

int MeshVariant::Key() const {
    int lights = 0;
    // Reads the lights as base-4 digits, the first light lowest. The added 1 keeps 0 for no light,
    // so one Directional (1) differs from none (0) and from two (5). Directional then Spot gives
    // 3, then 3 * 4 + 1 = 13.
    for (int i = lightCount - 1; i >= 0; --i) lights = lights * 4 + 1 + static_cast<int>(this->lights[static_cast<std::size_t>(i)]);
    // Each factor is the number of values the next part can take, so fogMode must stay within 0 to
    // 3 for keys to be distinct. Lights 13, fog 2, textured, Glass (3 of 6): 13 * 4 + 2 = 54, 54 *
    // 2 + 1 = 109, 109 * 6 + 3 = 657.
    return ((lights * 4 + fogMode) * 2 + (textured ? 1 : 0)) * static_cast<int>(ShaderKind::Count) + static_cast<int>(kind);
}

std::string MeshVariant::Name() const {
    std::string name(KindName(kind));
    name += textured ? " textured" : "";
    name += " fog " + std::to_string(fogMode) + " lights ";
    // The letters follow the order of LightShape, so the two must change together; Directional
    // then Spot adds "DS".
    for (int i = 0; i < lightCount; ++i) name += "DPS"[static_cast<int>(lights[static_cast<std::size_t>(i)])];
    return name;
}

std::string MeshFragmentSource(const MeshVariant& variant) {
    // GLSL wants #version ahead of other code, and the defines must stand before the #ifdef lines
    // that read them.
    std::string defines = "#version 330 core\n";
    switch (variant.kind) {
        case ShaderKind::SelfIlluminated: defines += "#define SELF_ILLUMINATED\n"; break;
        case ShaderKind::Reflective: defines += "#define REFLECTIVE\n"; break;
        case ShaderKind::Glass: defines += "#define REFLECTIVE\n#define GLASS\n"; break;
        case ShaderKind::VertexAlpha: defines += "#define VERTEX_ALPHA\n"; break;
        default: break;
    }
    defines += "#define FOG_MODE " + std::to_string(variant.fogMode) + "\n";
    if (variant.textured) defines += "#define MAIN_TEXTURE\n";
    // Each light's share, written out for its shape.
    std::string lights;
    for (int i = 0; i < variant.lightCount; ++i) {
        const std::string k = "[" + std::to_string(i) + "]";
        switch (variant.lights[static_cast<std::size_t>(i)]) {
            case LightShape::Directional:
                lights += "    light += uLightColor" + k + ".rgb * max(dot(n, uLightPosition" + k + ".xyz), 0.0);\n";
                break;
            case LightShape::Point:
            case LightShape::Spot:
                // Brightness falls as 1 - (distance / range) squared: at half the range 0.75 is
                // left, at the full range 0. The floor of 1e-3 keeps a zero range from dividing by
                // zero, and the braces let several lights declare the same local names.
                lights += "    {\n        vec3 d = uLightPosition" + k + ".xyz - vWorld;\n"
                          "        float r = max(uLightColor" + k + ".a, 1e-3);\n"
                          "        float t = length(d) / r;\n"
                          "        float attenuation = clamp(1.0 - t * t, 0.0, 1.0);\n"
                          "        vec3 l = normalize(d);\n";
                // -l runs from the light to the surface; a cosine below the stored one puts the
                // point outside the cone, where it goes dark with no soft edge.
                if (variant.lights[static_cast<std::size_t>(i)] == LightShape::Spot)
                    lights += "        if (dot(-l, uLightSpot" + k + ".xyz) < uLightSpot" + k + ".w) attenuation = 0.0;\n";
                lights += "        light += uLightColor" + k + ".rgb * max(dot(n, l), 0.0) * attenuation;\n    }\n";
                break;
        }
    }
    // The light code lands inside Lighting, between the ambient term and the return. Fog comes
    // last so that it also covers glow and reflections, and it leaves alpha alone. Linear fog from
    // 10 to 50 at distance 30 gives (50 - 30) / 40 = 0.5, half surface and half fog.
    return defines + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in float vDistance;
uniform vec4 uColor;
uniform sampler2D uMainTex;
uniform vec4 uMainTexST;
uniform vec3 uAmbient;
uniform vec4 uLightPosition[4];   // w = 0: xyz is the direction towards the light
uniform vec4 uLightColor[4];      // rgb times intensity, a = range
uniform vec4 uLightSpot[4];       // xyz the cone's axis, w the cosine of half its angle
uniform vec4 uFogColor;
uniform vec3 uFog;                // density, start, end
uniform vec3 uCameraPosition;
#ifdef SELF_ILLUMINATED
uniform sampler2D uIllumTex;
uniform float uEmission;
#endif
#ifdef REFLECTIVE
uniform samplerCube uCube;
uniform int uHasCube;
uniform mat4 uCubeRotation;
uniform float uReflect;
#endif
#ifdef GLASS
uniform sampler2D uAlphaTex;
#endif
out vec4 fragColor;

vec3 Lighting(vec3 n) {
    // A mesh without normals is drawn at full light.
    if (dot(n, n) < 1e-4) return vec3(1.0);
    n = normalize(n);
    vec3 light = uAmbient;
)" + lights + R"(    return light;
}

void main() {
#ifdef MAIN_TEXTURE
    vec4 albedo = texture(uMainTex, vUv * uMainTexST.xy + uMainTexST.zw) * uColor;
#else
    vec4 albedo = uColor;  // white times the colour
#endif
#ifdef VERTEX_ALPHA
    albedo *= vColor;
#endif
    vec3 rgb = albedo.rgb * Lighting(vNormal);
    float alpha = albedo.a;
#ifdef SELF_ILLUMINATED
    rgb += albedo.rgb * texture(uIllumTex, vUv).a * uEmission;
#endif
#ifdef REFLECTIVE
    if (uHasCube != 0 && dot(vNormal, vNormal) > 1e-4) {
        vec3 r = reflect(normalize(vWorld - uCameraPosition), normalize(vNormal));
        r = (uCubeRotation * vec4(r, 0.0)).xyz;
        rgb += texture(uCube, r).rgb * uReflect;
    }
#endif
#ifdef GLASS
    alpha *= texture(uAlphaTex, vUv).a;
#endif
#if FOG_MODE == 1
    rgb = mix(uFogColor.rgb, rgb, clamp((uFog.z - vDistance) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0));
#elif FOG_MODE == 2
    rgb = mix(uFogColor.rgb, rgb, exp(-uFog.x * vDistance));
#elif FOG_MODE == 3
    rgb = mix(uFogColor.rgb, rgb, exp(-(uFog.x * vDistance) * (uFog.x * vDistance)));
#endif
    fragColor = vec4(rgb, alpha);
}
)";
}

std::string SkyboxVertexSource() {
    // Writing w as z makes the depth exactly 1 after the divide, so a strict less-than test
    // against a buffer cleared to 1 would reject the sky. The vertex positions double as lookup
    // directions.
    return R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uViewRotation;
uniform mat4 uProjection;
out vec3 vDirection;
void main() {
    vDirection = aPosition;
    vec4 p = uProjection * uViewRotation * vec4(aPosition, 1.0);
    gl_Position = p.xyww;  // on the far plane
}
)";
}

std::string SkyboxFragmentSource() {
    return R"(#version 330 core
in vec3 vDirection;
uniform samplerCube uCube;
uniform vec4 uTint;
out vec4 fragColor;
void main() { fragColor = vec4(texture(uCube, vDirection).rgb * uTint.rgb, 1.0); }
)";
}

std::string FlatVertexSource() {
    return R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition, 0.0, 1.0);
}
)";
}

std::string FlatFragmentSource(FlatMode mode) {
    std::string source = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() {
)";
    switch (mode) {
        case FlatMode::Coverage:  // the texture's red is the glyph's coverage
            source += "    fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);\n";
            break;
        case FlatMode::Disc:  // a soft disc
            // Maps UVs from 0..1 to -1..1, so alpha fades linearly from centre to edge: at (0.75,
            // 0.5) d is 0.5 and half the alpha stays.
            source += "    float d = length(vUv * 2.0 - 1.0);\n"
                      "    fragColor = vec4(vColor.rgb, vColor.a * clamp(1.0 - d, 0.0, 1.0));\n";
            break;
        case FlatMode::Textured:
            source += "    fragColor = texture(uTexture, vUv) * vColor;\n";
            break;
    }
    return source + "}\n";
}

}  // namespace engine::gl
