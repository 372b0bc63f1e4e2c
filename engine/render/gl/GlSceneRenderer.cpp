#include "engine/render/gl/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/Cubemap.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlFlatBatch.h"

namespace engine::gl {

namespace {

constexpr int kMaxLights = 4;
constexpr int kTransparentQueue = 2500;

void SetMatrix(int location, const Matrix4x4& m) {
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, &m.m00);
}

void SetColor(int location, const Color& c) {
    if (location >= 0) glUniform4f(location, c.r, c.g, c.b, c.a);
}

bool InMask(int mask, const GameObject* go) { return go && (mask & (1 << (go->layer() & 31))) != 0; }

std::shared_ptr<Texture> SkyCube(const Material& skybox) {
    for (const char* name : {"_Tex", "_Cube", "_CubeTex", "_Skybox", "_MainTex"})
        if (auto t = skybox.GetTexture(name); std::dynamic_pointer_cast<Cubemap>(t)) return t;
    return nullptr;
}

Color SkyTint(const Material& skybox) {
    if (skybox.HasProperty("_Tint")) return skybox.GetColor("_Tint");
    return Color::white();
}

}  // namespace

GlSceneRenderer::GlSceneRenderer(GlTextureCache& textures, GlFlatBatch& flat) : mTextures(textures), mFlat(flat) {}

GlSceneRenderer::~GlSceneRenderer() {
    if (mSkyboxVao) glDeleteVertexArrays(1, &mSkyboxVao);
    if (mSkyboxBuffer) glDeleteBuffers(1, &mSkyboxBuffer);
}

bool GlSceneRenderer::Build(std::string& error) {
    for (std::size_t k = 0; k < mPrograms.size(); ++k) {
        const auto kind = static_cast<ShaderKind>(k);
        if (!mPrograms[k].Build(std::string(KindName(kind)), MeshVertexSource(), MeshFragmentSource(kind), error))
            return false;
    }
    if (!mSkybox.Build("skybox", SkyboxVertexSource(), SkyboxFragmentSource(), error)) return false;
    // A unit cube as 36 corners.
    const float c[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                           {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
    std::vector<float> corners;
    for (const auto& f : faces)
        for (int i : {0, 1, 2, 0, 2, 3}) corners.insert(corners.end(), c[f[i]], c[f[i]] + 3);
    glGenVertexArrays(1, &mSkyboxVao);
    glGenBuffers(1, &mSkyboxBuffer);
    glBindVertexArray(mSkyboxVao);
    glBindBuffer(GL_ARRAY_BUFFER, mSkyboxBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(corners.size() * sizeof(float)), corners.data(),
                 GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 3 * sizeof(float), nullptr);
    glBindVertexArray(0);
    return true;
}

void GlSceneRenderer::Draw(const RenderFrame& frame, int width, int height) {
    mDrawCalls = 0;
    mWidth = std::max(width, 1);
    mHeight = std::max(height, 1);
    glViewport(0, 0, mWidth, mHeight);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CollectLights(frame);
    mCameras.clear();
    for (const Camera* c : frame.cameras)
        if (c && c->isActiveAndEnabled()) mCameras.push_back(c);
    // Lower depth first; the later camera draws over the earlier one. (An insertion sort: stable,
    // and unlike std::stable_sort it needs no buffer.)
    for (std::size_t i = 1; i < mCameras.size(); ++i)
        for (std::size_t j = i; j > 0 && mCameras[j]->depth < mCameras[j - 1]->depth; --j) std::swap(mCameras[j], mCameras[j - 1]);
    for (const Camera* camera : mCameras) DrawCamera(*camera, frame);
    mMeshes.Collect();
}

void GlSceneRenderer::CollectLights(const RenderFrame& frame) {
    mLights.clear();
    std::vector<const Light*>& lights = mFoundLights;
    lights.clear();
    if (const Light* sun = frame.settings.sun.get(); sun && sun->isActiveAndEnabled()) lights.push_back(sun);
    for (const Light* l : frame.lights)
        if (l && l->isActiveAndEnabled() && std::find(lights.begin(), lights.end(), l) == lights.end())
            lights.push_back(l);
    for (const Light* l : lights) {
        if (static_cast<int>(mLights.size()) == kMaxLights) break;
        if (l->type == LightType::Area) continue;
        const Transform* t = l->transform();
        LightData d{};
        if (l->type == LightType::Directional) {
            const Vector3 toLight = -t->forward();
            d.position[0] = toLight.x, d.position[1] = toLight.y, d.position[2] = toLight.z, d.position[3] = 0;
        } else {
            const Vector3 p = t->position();
            d.position[0] = p.x, d.position[1] = p.y, d.position[2] = p.z, d.position[3] = 1;
        }
        d.color[0] = l->color.r * l->intensity, d.color[1] = l->color.g * l->intensity;
        d.color[2] = l->color.b * l->intensity, d.color[3] = l->range;
        d.spot[3] = -2;
        if (l->type == LightType::Spot) {
            const Vector3 axis = t->forward();
            d.spot[0] = axis.x, d.spot[1] = axis.y, d.spot[2] = axis.z;
            d.spot[3] = std::cos(l->spotAngle * 0.5f * Mathf::Deg2Rad);
        }
        mLights.push_back(d);
    }
}

void GlSceneRenderer::Clear(const Camera& camera, const RenderSettingsData& settings) {
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            Color c = camera.backgroundColor;
            // A sky without a cube map shows its tint.
            if (camera.clearFlags == CameraClearFlags::Skybox && settings.skybox && !SkyCube(*settings.skybox) &&
                settings.skybox->HasProperty("_Tint"))
                c = settings.skybox->GetColor("_Tint");
            glClearColor(c.r, c.g, c.b, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        case CameraClearFlags::Depth:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

void GlSceneRenderer::DrawSkybox(const Matrix4x4& view, const Matrix4x4& projection, const Material& skybox) {
    const auto cube = SkyCube(skybox);
    if (!cube) return;
    Matrix4x4 rotation = view;
    rotation.m03 = rotation.m13 = rotation.m23 = 0;
    mSkybox.Use();
    SetMatrix(mSkybox.Uniform("uViewRotation"), rotation);
    SetMatrix(mSkybox.Uniform("uProjection"), projection);
    SetColor(mSkybox.Uniform("uTint"), SkyTint(skybox));
    glUniform1i(mSkybox.Uniform("uCube"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, mTextures.Cube(cube));
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(mSkyboxVao);
    glDrawArrays(GL_TRIANGLES, 0, 36);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    ++mDrawCalls;
}

void GlSceneRenderer::DrawCamera(const Camera& camera, const RenderFrame& frame) {
    Clear(camera, frame.settings);
    const Matrix4x4 view = camera.worldToCameraMatrix();
    const Matrix4x4 projection = camera.projectionMatrix();
    const Vector3 eye = camera.transform()->position();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both faces: imported and generated meshes do not agree on a winding.
    glDisable(GL_CULL_FACE);
    if (camera.clearFlags == CameraClearFlags::Skybox && frame.settings.skybox)
        DrawSkybox(view, projection, *frame.settings.skybox);

    std::vector<Item>& opaque = mOpaque;
    std::vector<Item>& transparent = mTransparent;
    opaque.clear();
    transparent.clear();
    int order = 0;
    for (const Renderer* r : frame.renderers) {
        if (!r || !r->isVisible() || !InMask(camera.cullingMask, r->gameObject())) continue;
        if (!dynamic_cast<const MeshRenderer*>(r)) continue;
        const auto* filter = r->GetComponent<MeshFilter>();
        if (!filter) continue;
        const GpuMesh* mesh = mMeshes.Get(filter->sharedMesh());
        if (!mesh) continue;
        const Matrix4x4 model = r->transform()->localToWorldMatrix();
        const auto& materials = r->sharedMaterials();
        const float distance = (r->bounds().center - eye).magnitude();
        for (std::size_t s = 0; s < mesh->subMeshes.size() && s < materials.size(); ++s) {
            if (!materials[s] || mesh->subMeshes[s].count == 0) continue;
            Item item;
            item.mesh = mesh;
            item.subMesh = static_cast<int>(s);
            item.material = materials[s].get();
            item.keep = materials[s];
            item.kind = KindOf(*materials[s]);
            item.model = model;
            item.distance = distance;
            item.queue = materials[s]->renderQueue();
            item.order = order++;
            (IsTransparent(item.kind) || item.queue >= kTransparentQueue ? transparent : opaque).push_back(std::move(item));
        }
    }
    // std::sort with the order found as the last key: stable without std::stable_sort's buffer.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.order < b.order;
    });
    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : opaque) DrawItem(item, view, projection, eye, frame.settings);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent) DrawItem(item, view, projection, eye, frame.settings);
    DrawBillboards(camera, frame, projection * view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // Nothing of this frame's materials is held past it (the capacity stays).
    opaque.clear();
    transparent.clear();
}

void GlSceneRenderer::DrawItem(const Item& item, const Matrix4x4& view, const Matrix4x4& projection,
                               const Vector3& eye, const RenderSettingsData& settings) {
    GlProgram& program = mPrograms[static_cast<std::size_t>(item.kind)];
    const Material& m = *item.material;
    program.Use();
    SetMatrix(program.Uniform("uModel"), item.model);
    SetMatrix(program.Uniform("uView"), view);
    SetMatrix(program.Uniform("uProjection"), projection);
    const Matrix4x4 normal = item.model.inverse().transpose();
    const float n3[9] = {normal.m00, normal.m10, normal.m20, normal.m01, normal.m11,
                         normal.m21, normal.m02, normal.m12, normal.m22};
    glUniformMatrix3fv(program.Uniform("uNormalMatrix"), 1, GL_FALSE, n3);
    // A tinted material (a ghost car's) draws in its tint.
    SetColor(program.Uniform("uColor"), m.HasProperty("_TintColor")   ? m.GetColor("_TintColor")
                                        : m.HasProperty(Material::kColor) ? m.color()
                                                                          : Color::white());
    const Vector4 st = m.HasProperty("_MainTex_ST") ? m.GetVector("_MainTex_ST") : Vector4{1, 1, 0, 0};
    glUniform4f(program.Uniform("uMainTexST"), st.x, st.y, st.z, st.w);
    const Color ambient = settings.ambientLight * settings.ambientIntensity;
    glUniform3f(program.Uniform("uAmbient"), ambient.r, ambient.g, ambient.b);
    glUniform1i(program.Uniform("uLightCount"), static_cast<int>(mLights.size()));
    static const char* const kPosition[kMaxLights] = {"uLightPosition[0]", "uLightPosition[1]", "uLightPosition[2]",
                                                       "uLightPosition[3]"};
    static const char* const kColor[kMaxLights] = {"uLightColor[0]", "uLightColor[1]", "uLightColor[2]",
                                                    "uLightColor[3]"};
    static const char* const kSpot[kMaxLights] = {"uLightSpot[0]", "uLightSpot[1]", "uLightSpot[2]", "uLightSpot[3]"};
    for (std::size_t i = 0; i < mLights.size(); ++i) {
        glUniform4fv(program.Uniform(kPosition[i]), 1, mLights[i].position);
        glUniform4fv(program.Uniform(kColor[i]), 1, mLights[i].color);
        glUniform4fv(program.Uniform(kSpot[i]), 1, mLights[i].spot);
    }
    int fogMode = 0;
    if (settings.fog)
        fogMode = settings.fogMode == FogMode::Linear ? 1 : settings.fogMode == FogMode::Exponential ? 2 : 3;
    glUniform1i(program.Uniform("uFogMode"), fogMode);
    SetColor(program.Uniform("uFogColor"), settings.fogColor);
    glUniform3f(program.Uniform("uFog"), settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance);
    glUniform3f(program.Uniform("uCameraPosition"), eye.x, eye.y, eye.z);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mTextures.Texture2D(m.mainTexture()));
    glUniform1i(program.Uniform("uMainTex"), 0);
    if (item.kind == ShaderKind::SelfIlluminated) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, mTextures.Texture2D(m.GetTexture("_Illum")));
        glUniform1i(program.Uniform("uIllumTex"), 1);
        glUniform1f(program.Uniform("uEmission"), m.GetFloat("_Emission"));
    }
    if (item.kind == ShaderKind::Reflective || item.kind == ShaderKind::Glass) {
        auto cube = m.GetTexture("_Cube");
        if (!std::dynamic_pointer_cast<Cubemap>(cube)) cube = m.GetTexture("_CubeTex");
        const unsigned cubeName = mTextures.Cube(cube);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_CUBE_MAP, cubeName ? cubeName : mTextures.whiteCube());
        glUniform1i(program.Uniform("uCube"), 2);
        glUniform1i(program.Uniform("uHasCube"), cubeName ? 1 : 0);
        SetMatrix(program.Uniform("uCubeRotation"), m.GetMatrix("_Rotation"));
        glUniform1f(program.Uniform("uReflect"), m.HasProperty("_ReflectValue") ? m.GetFloat("_ReflectValue") : 0.5f);
    }
    if (item.kind == ShaderKind::Glass) {
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, mTextures.Texture2D(m.GetTexture("_AlphaTex")));
        glUniform1i(program.Uniform("uAlphaTex"), 3);
    }
    glActiveTexture(GL_TEXTURE0);
    const auto& range = item.mesh->subMeshes[static_cast<std::size_t>(item.subMesh)];
    glBindVertexArray(item.mesh->vao);
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(unsigned)));
    glBindVertexArray(0);
    ++mDrawCalls;
}

void GlSceneRenderer::DrawBillboards(const Camera& camera, const RenderFrame& frame, const Matrix4x4& viewProjection) {
    const float aspect = static_cast<float>(mWidth) / static_cast<float>(mHeight);
    auto quad = [&](const Vector3& world, float halfHeightNdc, const Color& color) {
        const Vector4 clip = viewProjection * Vector4{world.x, world.y, world.z, 1.0f};
        if (clip.w <= 1e-4f) return;
        const Vector2 c{clip.x / clip.w, clip.y / clip.w};
        const float hy = halfHeightNdc, hx = halfHeightNdc / aspect;
        using V = GlFlatBatch::Vertex;
        mFlat.Quad(V{{c.x - hx, c.y - hy}, {0, 0}, color}, V{{c.x - hx, c.y + hy}, {0, 1}, color},
                   V{{c.x + hx, c.y + hy}, {1, 1}, color}, V{{c.x + hx, c.y - hy}, {1, 0}, color});
    };
    glDisable(GL_DEPTH_TEST);
    // Particles: the emitter's particles in its start colour and size.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    mFlat.SetState(mTextures.white(), FlatMode::Disc);
    const Matrix4x4 projection = camera.projectionMatrix();
    const Matrix4x4 view = camera.worldToCameraMatrix();
    for (const ParticleSystem* p : frame.particles) {
        if (!p || !p->isActiveAndEnabled() || p->particleCount() <= 0 || !InMask(camera.cullingMask, p->gameObject()))
            continue;
        const Vector3 pos = p->transform()->position();
        const Vector4 v = view * Vector4{pos.x, pos.y, pos.z, 1.0f};
        const float depth = -v.z;
        if (depth <= 1e-3f) continue;
        quad(pos, p->startSize * 0.5f * projection.m11 / depth, p->startColor);
    }
    mFlat.Flush();
    // Flares: glints added over the scene where their objects are.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    for (const LensFlare* f : frame.flares) {
        if (!f || !f->isActiveAndEnabled() || !f->flare || f->brightness <= 0.0f) continue;
        if (!InMask(camera.cullingMask, f->gameObject())) continue;
        quad(f->transform()->position(), 0.12f * std::min(f->brightness, 4.0f), f->color);
    }
    mFlat.Flush();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::gl
