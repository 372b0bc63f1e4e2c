/*
 * Turns a frame's cameras, lights, meshes and billboards into OpenGL draws, using the skybox
 * program and cube that a successful Build leaves behind. Draw first reduces the lights and fog to
 * one shader variant for the whole frame, then runs the cameras in depth order. A camera's pass
 * sorts its visible sub-meshes into an opaque and a transparent list and draws opaque, sky,
 * transparent and billboards in that order. ProgramFor remembers which program is bound and which
 * pass's values a program holds, so code that binds another program in the middle of a pass must
 * reset mInUse.
 */
#include "engine/render/gl/GlSceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/Mathf.h"
#include "engine/render/Cubemap.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/gl/GlFlatBatch.h"

namespace engine::gl {

namespace {

constexpr int kMaxLights = 4;
// A render queue from here up puts an item in the blended list whatever its shader kind: 2499
// stays opaque, 2500 does not.
constexpr int kTransparentQueue = 2500;

// GL reads sixteen floats starting at m00 and does not transpose them, so the matrix must lie in
// memory column after column.
void SetMatrix(int location, const Matrix4x4& m) {
    if (location >= 0) glUniformMatrix4fv(location, 1, GL_FALSE, &m.m00);
}

void SetColor(int location, const Color& c) {
    if (location >= 0) glUniform4f(location, c.r, c.g, c.b, c.a);
}

// Masking the layer keeps the shift within the 32 bits of an int: layer 33 tests bit 1.
bool InMask(int mask, int layer) { return (mask & (1 << (layer & 31))) != 0; }

// The first of these properties that really holds a Cubemap wins; a flat texture under one of the
// names is passed over. Null means the sky has no cube to draw.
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

// Both ids stay zero until Build creates them. Deleting them needs the context that made them to
// be current.
GlSceneRenderer::~GlSceneRenderer() {
    if (mSkyboxVao) glDeleteVertexArrays(1, &mSkyboxVao);
    if (mSkyboxBuffer) glDeleteBuffers(1, &mSkyboxBuffer);
}

void GlSceneRenderer::MeshProgram::FindUniforms() {
    model = program.Uniform("uModel"), view = program.Uniform("uView"), projection = program.Uniform("uProjection");
    normal = program.Uniform("uNormalMatrix"), color = program.Uniform("uColor");
    mainTexST = program.Uniform("uMainTexST"), ambient = program.Uniform("uAmbient");
    // Every element of a uniform array has a location of its own, hence the spelled-out names.
    // Elements the linked variant does not use come back as -1, which GL ignores when they are
    // set.
    static const char* const kPosition[kMaxLights] = {"uLightPosition[0]", "uLightPosition[1]", "uLightPosition[2]",
                                                       "uLightPosition[3]"};
    static const char* const kColor[kMaxLights] = {"uLightColor[0]", "uLightColor[1]", "uLightColor[2]",
                                                    "uLightColor[3]"};
    static const char* const kSpot[kMaxLights] = {"uLightSpot[0]", "uLightSpot[1]", "uLightSpot[2]", "uLightSpot[3]"};
    for (int i = 0; i < kMaxLights; ++i) {
        lightPosition[i] = program.Uniform(kPosition[i]);
        lightColor[i] = program.Uniform(kColor[i]);
        lightSpot[i] = program.Uniform(kSpot[i]);
    }
    fogColor = program.Uniform("uFogColor"), fog = program.Uniform("uFog");
    cameraPosition = program.Uniform("uCameraPosition"), mainTex = program.Uniform("uMainTex");
    illumTex = program.Uniform("uIllumTex"), emission = program.Uniform("uEmission");
    cube = program.Uniform("uCube"), hasCube = program.Uniform("uHasCube");
    cubeRotation = program.Uniform("uCubeRotation"), reflect = program.Uniform("uReflect");
    alphaTex = program.Uniform("uAlphaTex");
}

bool GlSceneRenderer::Build(std::string& error) {
    // The probe is destroyed at the end of each round and never enters mVariants; it exists to
    // report compile and link errors. The fog mode cycles with the kind: kinds 0, 1, 2, 3 get
    // modes 1, 2, 3, 1.
    for (int k = 0; k < static_cast<int>(ShaderKind::Count); ++k) {
        // Every light shape, and each fog in turn.
        const MeshVariant all{static_cast<ShaderKind>(k), k % 3 + 1, 3,
                              {LightShape::Directional, LightShape::Point, LightShape::Spot}};
        GlProgram probe;
        if (!probe.Build(all.Name(), MeshVertexSource(), MeshFragmentSource(all), error)) return false;
    }
    if (!mSkybox.Build("skybox", SkyboxVertexSource(), SkyboxFragmentSource(), error)) return false;
    // A unit cube as 36 corners.
    const float c[8][3] = {{-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1},
                           {-1, -1, 1},  {1, -1, 1},  {1, 1, 1},  {-1, 1, 1}};
    const int faces[6][4] = {{0, 1, 2, 3}, {5, 4, 7, 6}, {4, 0, 3, 7}, {1, 5, 6, 2}, {3, 2, 6, 7}, {4, 5, 1, 0}};
    std::vector<float> corners;
    // Each face becomes the triangles 0-1-2 and 0-2-3 of its four corners: 6 faces by 6 corners by
    // 3 floats make 108 floats, matching the 36 vertices DrawSkybox asks for.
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
    // glClear obeys the depth mask, so with writes left off the depth buffer would keep its old
    // contents.
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    CollectLights(frame.lights(), frame.settings());
    mCameras.clear();
    for (const CameraItem& c : frame.cameras()) mCameras.push_back(&c);
    // Lower depth first; the later camera draws over the earlier one. (An insertion sort: stable,
    // and unlike std::stable_sort it needs no buffer.)
    for (std::size_t i = 1; i < mCameras.size(); ++i)
        for (std::size_t j = i; j > 0 && mCameras[j]->depth < mCameras[j - 1]->depth; --j) std::swap(mCameras[j], mCameras[j - 1]);
    for (const CameraItem* camera : mCameras) DrawCamera(*camera, frame);
    // Collected after the last camera because the item lists hold plain pointers to the cache's
    // meshes while a camera is drawn.
    mMeshes.Collect();
}

// A light takes one of the four places before its brightness is looked at. With five point lights
// of which the second is black, the first, third and fourth are used and the fifth is not moved
// up. Area lights take no place.
void GlSceneRenderer::CollectLights(std::span<const LightItem> lights, const RenderSettingsData& settings) {
    mLights.clear();
    mFrameVariant = MeshVariant{};
    // The first four lights light the scene; of those, the ones that give no light are left out.
    int taken = 0;
    for (const LightItem& l : lights) {
        if (taken == kMaxLights) break;
        if (l.type == LightType::Area) continue;
        ++taken;
        LightData d{};
        if (l.type == LightType::Directional) {
            // The fourth component tells the kinds apart: 0 marks a direction pointing towards the
            // light, 1 a position in the world.
            const Vector3 toLight = -l.forward;
            d.position[0] = toLight.x, d.position[1] = toLight.y, d.position[2] = toLight.z, d.position[3] = 0;
        } else {
            d.position[0] = l.position.x, d.position[1] = l.position.y, d.position[2] = l.position.z, d.position[3] = 1;
        }
        d.color[0] = l.color.r * l.intensity, d.color[1] = l.color.g * l.intensity;
        d.color[2] = l.color.b * l.intensity, d.color[3] = l.range;
        // No cosine goes below -1, so -2 marks a light without a cone; the test against -1.5 below
        // relies on that gap. A spot angle of 60 degrees stores cos(30), about 0.87.
        d.spot[3] = -2;
        if (l.type == LightType::Spot) {
            d.spot[0] = l.forward.x, d.spot[1] = l.forward.y, d.spot[2] = l.forward.z;
            d.spot[3] = std::cos(l.spotAngle * 0.5f * Mathf::Deg2Rad);
        }
        if (d.color[0] == 0 && d.color[1] == 0 && d.color[2] == 0) continue;
        // The current size is the index this light is about to get, so the shape must be written
        // before the push for the variant and mLights to agree.
        mFrameVariant.lights[mLights.size()] = d.position[3] == 0 ? LightShape::Directional
                                               : d.spot[3] > -1.5f ? LightShape::Spot
                                                                   : LightShape::Point;
        mLights.push_back(d);
    }
    mFrameVariant.lightCount = static_cast<int>(mLights.size());
    if (settings.fog)
        mFrameVariant.fogMode = settings.fogMode == FogMode::Linear ? 1 : settings.fogMode == FogMode::Exponential ? 2 : 3;
    // These shortcuts point at programs for the previous frame's lights and fog. The programs
    // themselves stay in mVariants and are found again by key.
    mFramePrograms.fill(nullptr);
}

// Looks in the frame's small table first, then in mVariants, and builds only for a key not met
// before. Kind 3 with a texture uses slot 2 * 3 + 1 = 7. The returned program is bound, so the
// caller can set its per-item uniforms straight away.
GlSceneRenderer::MeshProgram* GlSceneRenderer::ProgramFor(ShaderKind kind, bool textured, const Pass& pass) {
    MeshProgram*& found = mFramePrograms[2 * static_cast<std::size_t>(kind) + (textured ? 1 : 0)];
    if (!found) {
        MeshVariant variant = mFrameVariant;
        variant.kind = kind;
        variant.textured = textured;
        // The new entry starts as null and stays null if the build fails. Later calls find it no
        // longer fresh, so a broken variant is neither compiled nor logged again.
        auto [it, fresh] = mVariants.try_emplace(variant.Key());
        if (fresh) {
            auto program = std::make_unique<MeshProgram>();
            std::string error;
            if (program->program.Build(variant.Name(), MeshVertexSource(), MeshFragmentSource(variant), error)) {
                program->FindUniforms();
                it->second = std::move(program);
            } else {
                Log::Error("OpenGL: " + error);
            }
        }
        found = it->second.get();
        if (!found) return nullptr;
    }
    MeshProgram& p = *found;
    // Binding comes before the early return below, because glUniform calls write to whichever
    // program is bound.
    if (mInUse != &p) {
        p.program.Use();
        mInUse = &p;
    }
    // DrawCamera raises mPass before its first item, so a new program's 0 never matches. A program
    // shared by two cameras is filled again for the second.
    if (p.pass == mPass) return &p;
    // What every mesh of the pass shares.
    p.pass = mPass;
    const RenderSettingsData& settings = *pass.settings;
    SetMatrix(p.view, *pass.view);
    SetMatrix(p.projection, *pass.projection);
    const Color ambient = settings.ambientLight * settings.ambientIntensity;
    glUniform3f(p.ambient, ambient.r, ambient.g, ambient.b);
    // The variant was built for exactly this many lights, in this order, so no unused places need
    // clearing.
    for (std::size_t i = 0; i < mLights.size(); ++i) {
        glUniform4fv(p.lightPosition[i], 1, mLights[i].position);
        glUniform4fv(p.lightColor[i], 1, mLights[i].color);
        glUniform4fv(p.lightSpot[i], 1, mLights[i].spot);
    }
    SetColor(p.fogColor, settings.fogColor);
    glUniform3f(p.fog, settings.fogDensity, settings.fogStartDistance, settings.fogEndDistance);
    glUniform3f(p.cameraPosition, pass.eye.x, pass.eye.y, pass.eye.z);
    // These texture units must match the ones DrawItem binds to: 0 main, 1 illumination, 2 cube, 3
    // alpha.
    glUniform1i(p.mainTex, 0);
    if (p.illumTex >= 0) glUniform1i(p.illumTex, 1);
    if (p.cube >= 0) glUniform1i(p.cube, 2);
    if (p.alphaTex >= 0) glUniform1i(p.alphaTex, 3);
    return &p;
}

void GlSceneRenderer::Clear(const CameraItem& camera, const RenderSettingsData& settings) {
    switch (camera.clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor: {
            // With a cube map the background colour is still cleared here, and the cube is drawn
            // over it after the opaque meshes.
            Color c = camera.background;
            // A sky without a cube map shows its tint.
            if (camera.clearFlags == CameraClearFlags::Skybox && settings.skybox && !SkyCube(*settings.skybox) &&
                settings.skybox->HasProperty("_Tint"))
                c = settings.skybox->GetColor("_Tint");
            glClearColor(c.r, c.g, c.b, 1.0f);
            glDepthMask(GL_TRUE);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
            break;
        }
        // Keeps the colours of the cameras before it but forgets their depth, so this camera's
        // meshes cannot be hidden by theirs.
        case CameraClearFlags::Depth:
            glDepthMask(GL_TRUE);
            glClear(GL_DEPTH_BUFFER_BIT);
            break;
        // Colour and depth both stay, so new meshes are tested against what earlier cameras drew.
        case CameraClearFlags::Nothing:
            break;
    }
}

void GlSceneRenderer::DrawSkybox(const Matrix4x4& view, const Matrix4x4& projection, const Material& skybox) {
    const auto cube = SkyCube(skybox);
    if (!cube) return;
    Matrix4x4 rotation = view;
    // Without the translation the cube stays centred on the eye: moving the camera leaves the sky
    // in place, turning it does not.
    rotation.m03 = rotation.m13 = rotation.m23 = 0;
    mSkybox.Use();
    SetMatrix(mSkybox.Uniform("uViewRotation"), rotation);
    SetMatrix(mSkybox.Uniform("uProjection"), projection);
    SetColor(mSkybox.Uniform("uTint"), SkyTint(skybox));
    glUniform1i(mSkybox.Uniform("uCube"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_CUBE_MAP, mTextures.Cube(cube));
    // The cleared depth is 1, the same as the far plane the sky lies on; GL_LESS would reject
    // every pixel of it.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glBindVertexArray(mSkyboxVao);
    glDrawArrays(GL_TRIANGLES, 0, 36);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);
    ++mDrawCalls;
}

namespace {

// True when the box, carried into clip space, lies wholly beyond one side of the view: nothing
// of it can reach the screen, so it need not be drawn (the road behind the camera, say).
bool OutsideView(const Matrix4x4& toClip, const Bounds& box) {
    // The three low bits of i choose the corner: i = 5 takes hi.x, lo.y and hi.z.
    const Vector3 lo = box.min(), hi = box.max();
    int left = 0, right = 0, below = 0, above = 0, nearer = 0, farther = 0;
    for (int i = 0; i < 8; ++i) {
        const Vector4 p = toClip * Vector4{i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z, 1.0f};
        // Compared against w rather than divided by it, since w can be zero or negative for
        // corners at or behind the eye and a division would flip or break the result. A corner
        // with x = 3 and w = 2 counts as right of the view.
        left += p.x < -p.w, right += p.x > p.w;
        below += p.y < -p.w, above += p.y > p.w;
        nearer += p.z < -p.w, farther += p.z > p.w;
    }
    // All eight corners must be beyond the same side. A box whose corners are split between sides
    // is kept, even if it happens to miss the screen, so the test may draw too much but does not
    // drop a visible mesh.
    return left == 8 || right == 8 || below == 8 || above == 8 || nearer == 8 || farther == 8;
}

}  // namespace

void GlSceneRenderer::DrawCamera(const CameraItem& camera, const RenderFrame& frame) {
    const RenderSettingsData& settings = frame.settings();
    Clear(camera, settings);
    const Matrix4x4& view = camera.view;
    const Matrix4x4& projection = camera.projection;
    const Vector3 eye = camera.eye;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Both faces: imported and generated meshes do not agree on a winding.
    glDisable(GL_CULL_FACE);
    // A new number makes each program's stored pass stale, so ProgramFor sends this camera's view,
    // lights and fog again.
    ++mPass;
    // Other drawing since the last pass may have bound its own program.
    mInUse = nullptr;
    const Pass pass{&view, &projection, eye, &settings};

    std::vector<Item>& opaque = mOpaque;
    std::vector<Item>& transparent = mTransparent;
    opaque.clear();
    transparent.clear();
    int order = 0;
    const Matrix4x4 clip = projection * view;
    for (const MeshItem& m : frame.meshes()) {
        if (!m.mesh || !InMask(camera.cullingMask, m.layer)) continue;
        // Tested before the cache is asked, so a mesh no camera has seen yet is not uploaded.
        if (OutsideView(clip * m.model, m.mesh->bounds())) continue;
        const GpuMesh* mesh = mMeshes.Get(m.mesh);
        if (!mesh) continue;
        const auto& materials = m.materials;
        // Measured once from the mesh's centre, so its sub-meshes tie on distance and fall back to
        // the order they were found in.
        const float distance = (m.center - eye).magnitude();
        // Sub-meshes past the end of the material list are not drawn, and neither are surplus
        // materials.
        for (std::size_t s = 0; s < mesh->subMeshes.size() && s < materials.size(); ++s) {
            if (!materials[s] || mesh->subMeshes[s].count == 0) continue;
            Item item;
            item.mesh = mesh;
            item.subMesh = static_cast<int>(s);
            item.material = materials[s].get();
            item.kind = KindOf(*materials[s]);
            item.model = m.model;
            item.distance = distance;
            item.queue = materials[s]->renderQueue();
            item.order = order++;
            (IsTransparent(item.kind) || item.queue >= kTransparentQueue ? transparent : opaque).push_back(item);
        }
    }
    // std::sort with the order found as the last key: stable without std::stable_sort's buffer.
    std::sort(opaque.begin(), opaque.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        // Items of one kind run together within a queue, which saves program switches.
        if (a.kind != b.kind) return a.kind < b.kind;
        return a.order < b.order;
    });
    // The queue decides first, then the farthest goes first, since blending needs what lies behind
    // to be there already. In one queue, an item 20 units away is drawn before one at 5.
    std::sort(transparent.begin(), transparent.end(), [](const Item& a, const Item& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.distance != b.distance) return a.distance > b.distance;
        return a.order < b.order;
    });
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    for (const Item& item : opaque) DrawItem(item, pass);
    // The sky lies on the far plane behind everything: drawn after the opaque meshes, it is
    // shaded only where none of them already stands.
    if (camera.clearFlags == CameraClearFlags::Skybox && settings.skybox) {
        DrawSkybox(view, projection, *settings.skybox);
        // The sky bound its own program behind ProgramFor's back; without the reset the next item
        // could set its uniforms on the skybox program.
        mInUse = nullptr;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended items are still tested against opaque depth but do not write their own, so one of
    // them cannot cut out another drawn later.
    glDepthMask(GL_FALSE);
    for (const Item& item : transparent) DrawItem(item, pass);
    DrawBillboards(camera, frame, projection * view);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

void GlSceneRenderer::DrawItem(const Item& item, const Pass& pass) {
    const Material& m = *item.material;
    // A main texture that resolves to the shared white one selects the untextured variant, so the
    // choice follows the texture name and not whether the material has the property.
    const unsigned mainTexture = mTextures.Texture2D(m.mainTexture());
    MeshProgram* found = ProgramFor(item.kind, mainTexture != mTextures.white(), pass);
    if (!found) return;
    const MeshProgram& program = *found;
    SetMatrix(program.model, item.model);
    // The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
    // multiplies a normal's x by 0.5. The nine values are laid out column by column for GL.
    const Matrix4x4 normal = item.model.inverse().transpose();
    const float n3[9] = {normal.m00, normal.m10, normal.m20, normal.m01, normal.m11,
                         normal.m21, normal.m02, normal.m12, normal.m22};
    glUniformMatrix3fv(program.normal, 1, GL_FALSE, n3);
    // A tinted material (a ghost car's) draws in its tint, a painted car body in its paint.
    SetColor(program.color, m.HasProperty("_TintColor")       ? m.GetColor("_TintColor")
                            : m.HasProperty("_DiffuseColor")  ? m.GetColor("_DiffuseColor")
                            : m.HasProperty(Material::kColor) ? m.color()
                                                              : Color::white());
    const Vector4 st = m.HasProperty("_MainTex_ST") ? m.GetVector("_MainTex_ST") : Vector4{1, 1, 0, 0};
    glUniform4f(program.mainTexST, st.x, st.y, st.z, st.w);

    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, mainTexture);
    if (item.kind == ShaderKind::SelfIlluminated) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, mTextures.Texture2D(m.GetTexture("_Illum")));
        glUniform1f(program.emission, m.GetFloat("_Emission"));
    }
    if (item.kind == ShaderKind::Reflective || item.kind == ShaderKind::Glass) {
        // A _Cube that is not a Cubemap gives way to _CubeTex. If that yields no GL name either,
        // the white cube is bound so the sampler has a texture to read, and uHasCube tells the
        // shader there is no real one.
        auto cube = m.GetTexture("_Cube");
        if (!std::dynamic_pointer_cast<Cubemap>(cube)) cube = m.GetTexture("_CubeTex");
        const unsigned cubeName = mTextures.Cube(cube);
        glActiveTexture(GL_TEXTURE2);
        glBindTexture(GL_TEXTURE_CUBE_MAP, cubeName ? cubeName : mTextures.whiteCube());
        glUniform1i(program.hasCube, cubeName ? 1 : 0);
        SetMatrix(program.cubeRotation, m.GetMatrix("_Rotation"));
        glUniform1f(program.reflect, m.HasProperty("_ReflectValue") ? m.GetFloat("_ReflectValue") : 0.5f);
    }
    if (item.kind == ShaderKind::Glass) {
        glActiveTexture(GL_TEXTURE3);
        glBindTexture(GL_TEXTURE_2D, mTextures.Texture2D(m.GetTexture("_AlphaTex")));
    }
    // Leaves unit 0 active, so a later bind that does not choose a unit lands on the main
    // texture's.
    glActiveTexture(GL_TEXTURE0);
    const auto& range = item.mesh->subMeshes[static_cast<std::size_t>(item.subMesh)];
    glBindVertexArray(item.mesh->vao);
    // The offset is in bytes while first counts indices: first = 36 with 4-byte indices starts at
    // byte 144.
    glDrawElements(GL_TRIANGLES, range.count, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * sizeof(unsigned)));
    glBindVertexArray(0);
    ++mDrawCalls;
}

void GlSceneRenderer::DrawBillboards(const CameraItem& camera, const RenderFrame& frame, const Matrix4x4& viewProjection) {
    const float aspect = static_cast<float>(mWidth) / static_cast<float>(mHeight);
    // Takes a world point and a half height in normalized device units, where the screen spans -1
    // to 1. Dividing by the aspect keeps it square in pixels: at 1280 by 720 a half height of 0.12
    // gives a half width of 0.0675, and both come to 43.2 pixels.
    auto quad = [&](const Vector3& world, float halfHeightNdc, const Color& color) {
        const Vector4 clip = viewProjection * Vector4{world.x, world.y, world.z, 1.0f};
        // A point at or behind the eye has no usable projection; dividing by its w would mirror it
        // onto the screen or blow it up.
        if (clip.w <= 1e-4f) return;
        const Vector2 c{clip.x / clip.w, clip.y / clip.w};
        const float hy = halfHeightNdc, hx = halfHeightNdc / aspect;
        using V = GlFlatBatch::Vertex;
        mFlat.Quad(V{{c.x - hx, c.y - hy}, {0, 0}, color}, V{{c.x - hx, c.y + hy}, {0, 1}, color},
                   V{{c.x + hx, c.y + hy}, {1, 1}, color}, V{{c.x + hx, c.y - hy}, {1, 0}, color});
    };
    // The quads carry just x and y, with no depth of their own to test against the meshes.
    glDisable(GL_DEPTH_TEST);
    // Particles: the emitter's particles in its start colour and size.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    mFlat.SetState(mTextures.white(), FlatMode::Disc);
    const Matrix4x4& projection = camera.projection;
    const Matrix4x4& view = camera.view;
    for (const BillboardItem& p : frame.particles()) {
        if (!InMask(camera.cullingMask, p.layer)) continue;
        const Vector3 pos = p.position;
        const Vector4 v = view * Vector4{pos.x, pos.y, pos.z, 1.0f};
        // The view looks down negative z, so a point in front has a positive depth. The cut-off
        // also keeps the division below finite.
        const float depth = -v.z;
        if (depth <= 1e-3f) continue;
        // Half the size times the projection's vertical scale over the depth gives the half height
        // on screen: size 2 with m11 = 1.732 at depth 10 gives about 0.17.
        quad(pos, p.size * 0.5f * projection.m11 / depth, p.color);
    }
    // The queued particles must go out before the blend function changes, or they would be added
    // like the flares.
    mFlat.Flush();
    // Flares: glints added over the scene where their objects are.
    glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    for (const BillboardItem& f : frame.flares()) {
        if (!InMask(camera.cullingMask, f.layer)) continue;
        // No division by depth here, so a flare keeps its screen size at any distance. Size 1
        // gives a half height of 0.12; from size 4 up it stays at 0.48.
        quad(f.position, 0.12f * std::min(f.size, 4.0f), f.color);
    }
    // Sent while additive blending is still set, for the same reason as the particles.
    mFlat.Flush();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::gl
