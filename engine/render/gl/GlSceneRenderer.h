#pragma once

#include <array>
#include <memory>
#include <string>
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

    void DrawCamera(const CameraItem& camera, const RenderFrame& frame);
    void Clear(const CameraItem& camera, const RenderSettingsData& settings);
    void DrawSkybox(const Matrix4x4& view, const Matrix4x4& projection, const Material& skybox);
    void CollectLights(std::span<const LightItem> lights);
    void DrawItem(const Item& item, const Matrix4x4& view, const Matrix4x4& projection, const Vector3& eye,
                  const RenderSettingsData& settings);
    void DrawBillboards(const CameraItem& camera, const RenderFrame& frame, const Matrix4x4& viewProjection);

    GlTextureCache& mTextures;
    GlFlatBatch& mFlat;
    GlMeshCache mMeshes;
    std::array<GlProgram, static_cast<std::size_t>(ShaderKind::Count)> mPrograms;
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
