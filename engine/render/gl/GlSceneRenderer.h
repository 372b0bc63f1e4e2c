#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/math/Matrix4x4.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaders.h"
#include "engine/render/gl/GlTextureCache.h"

namespace engine {
class Material;
struct RenderSettingsData;
}

namespace engine::gl {

class GlFlatBatch;

// Draws the frame's world items as each camera sees them: its clear, the skybox, the meshes with
// their materials under the scene's ambient light, fog and lights, then particles and flares.
class GlSceneRenderer {
public:
    GlSceneRenderer(GlTextureCache& textures, GlFlatBatch& flat);
    ~GlSceneRenderer();
    GlSceneRenderer(const GlSceneRenderer&) = delete;
    GlSceneRenderer& operator=(const GlSceneRenderer&) = delete;

    // Builds the skybox and one mesh program of each kind with every light shape and fog, so a
    // fault in their sources shows at start-up; the programs a frame needs are built when first used.
    bool Build(std::string& error);
    // Clears to black when there is no camera.
    void Draw(const RenderFrame& frame, int width, int height);
    int drawCalls() const { return mDrawCalls; }

private:
    struct Item {
        const GpuMesh* mesh = nullptr;
        int subMesh = 0;
        const Material* material = nullptr;
        ShaderKind kind = ShaderKind::Diffuse;
        Matrix4x4 model;
        float distance = 0;
        int queue = 0;
        int order = 0;  // keeps equal items in the order they were found
    };

    // A mesh program with its uniforms' places, and the camera pass whose view, lights and fog it
    // holds.
    struct MeshProgram {
        GlProgram program;
        int model = -1, view = -1, projection = -1, normal = -1, color = -1, mainTexST = -1, ambient = -1;
        int lightPosition[4] = {-1, -1, -1, -1}, lightColor[4] = {-1, -1, -1, -1}, lightSpot[4] = {-1, -1, -1, -1};
        int fogColor = -1, fog = -1, cameraPosition = -1, mainTex = -1, illumTex = -1, emission = -1;
        int cube = -1, hasCube = -1, cubeRotation = -1, reflect = -1, alphaTex = -1;
        std::uint64_t pass = 0;
        void FindUniforms();
    };
    struct Pass {
        const Matrix4x4* view;
        const Matrix4x4* projection;
        Vector3 eye;
        const RenderSettingsData* settings;
    };

    void DrawCamera(const CameraItem& camera, const RenderFrame& frame);
    void Clear(const CameraItem& camera, const RenderSettingsData& settings);
    void DrawSkybox(const Matrix4x4& view, const Matrix4x4& projection, const Material& skybox);
    void CollectLights(std::span<const LightItem> lights, const RenderSettingsData& settings);
    // The frame's program of a kind, its view, lights and fog set for this pass; nothing when it
    // would not build (said once).
    MeshProgram* ProgramFor(ShaderKind kind, bool textured, const Pass& pass);
    void DrawItem(const Item& item, const Pass& pass);
    void DrawBillboards(const CameraItem& camera, const RenderFrame& frame, const Matrix4x4& viewProjection);

    GlTextureCache& mTextures;
    GlFlatBatch& mFlat;
    GlMeshCache mMeshes;
    std::unordered_map<int, std::unique_ptr<MeshProgram>> mVariants;  // by MeshVariant::Key; null: broken
    MeshVariant mFrameVariant;  // this frame's fog and lights
    std::array<MeshProgram*, 2 * static_cast<std::size_t>(ShaderKind::Count)> mFramePrograms{};  // by kind, textured
    std::uint64_t mPass = 0;
    const MeshProgram* mInUse = nullptr;
    GlProgram mSkybox;
    unsigned mSkyboxVao = 0;
    unsigned mSkyboxBuffer = 0;
    int mDrawCalls = 0;
    int mWidth = 1;
    int mHeight = 1;

    struct LightData {
        float position[4];
        float color[4];
        float spot[4];
    };
    std::vector<LightData> mLights;
    // Reused each frame, so a steady frame allocates nothing here.
    std::vector<const CameraItem*> mCameras;
    std::vector<Item> mOpaque, mTransparent;
};

}  // namespace engine::gl
