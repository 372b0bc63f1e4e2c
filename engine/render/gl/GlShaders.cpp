#include "engine/render/gl/GlShaders.h"

#include "engine/render/Material.h"

namespace engine::gl {

namespace {

bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

}  // namespace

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

std::string MeshFragmentSource(ShaderKind kind) {
    std::string defines = "#version 330 core\n";
    switch (kind) {
        case ShaderKind::SelfIlluminated: defines += "#define SELF_ILLUMINATED\n"; break;
        case ShaderKind::Reflective: defines += "#define REFLECTIVE\n"; break;
        case ShaderKind::Glass: defines += "#define REFLECTIVE\n#define GLASS\n"; break;
        case ShaderKind::VertexAlpha: defines += "#define VERTEX_ALPHA\n"; break;
        default: break;
    }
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
uniform int uLightCount;
uniform vec4 uLightPosition[4];   // w = 0: xyz is the direction towards the light
uniform vec4 uLightColor[4];      // rgb times intensity, a = range
uniform vec4 uLightSpot[4];       // xyz the cone's axis, w the cosine of half its angle (-2: no cone)
uniform int uFogMode;             // 0 none, 1 linear, 2 exponential, 3 exponential squared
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
    for (int i = 0; i < uLightCount; ++i) {
        vec3 l;
        float attenuation = 1.0;
        if (uLightPosition[i].w == 0.0) {
            l = uLightPosition[i].xyz;
        } else {
            vec3 d = uLightPosition[i].xyz - vWorld;
            float r = max(uLightColor[i].a, 1e-3);
            float t = length(d) / r;
            attenuation = clamp(1.0 - t * t, 0.0, 1.0);
            l = normalize(d);
            if (uLightSpot[i].w > -1.5 && dot(-l, uLightSpot[i].xyz) < uLightSpot[i].w) attenuation = 0.0;
        }
        light += uLightColor[i].rgb * max(dot(n, l), 0.0) * attenuation;
    }
    return light;
}

void main() {
    vec4 albedo = texture(uMainTex, vUv * uMainTexST.xy + uMainTexST.zw) * uColor;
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
    if (uFogMode != 0) {
        float f = 1.0;
        if (uFogMode == 1) f = clamp((uFog.z - vDistance) / max(uFog.z - uFog.y, 1e-4), 0.0, 1.0);
        else if (uFogMode == 2) f = exp(-uFog.x * vDistance);
        else f = exp(-(uFog.x * vDistance) * (uFog.x * vDistance));
        rgb = mix(uFogColor.rgb, rgb, f);
    }
    fragColor = vec4(rgb, alpha);
}
)";
}

std::string SkyboxVertexSource() {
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

std::string FlatFragmentSource() {
    return R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;  // 0 texture colour, 1 texture red as coverage (glyphs), 2 soft disc
out vec4 fragColor;
void main() {
    if (uMode == 1) {
        fragColor = vec4(vColor.rgb, vColor.a * texture(uTexture, vUv).r);
    } else if (uMode == 2) {
        float d = length(vUv * 2.0 - 1.0);
        fragColor = vec4(vColor.rgb, vColor.a * clamp(1.0 - d, 0.0, 1.0));
    } else {
        fragColor = texture(uTexture, vUv) * vColor;
    }
}
)";
}

}  // namespace engine::gl
