#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector4.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/RenderKinds.h"

namespace engine {

enum class ShadowCastingMode { Off, On, TwoSided, ShadowsOnly };

// Draws its object with one material per sub-mesh slot. The shared materials are the assets the
// renderer was given; material() and materials() replace them, once, by copies of its own, so
// edits through them touch this renderer only. A copy of the renderer (Instantiate) shares the
// same materials but makes its own copies again when asked.
class Renderer : public Component {
public:
    Renderer() = default;
    Renderer(const Renderer& other);

    DrawKind drawKind() const { return mDrawKind; }
    // Moves whenever what this renderer draws of its own may have changed: its materials, its
    // enabled flag, its object's mesh. Its pose has the transform's version.
    std::uint64_t version() const { return mVersion; }
    void MarkChanged() { ++mVersion; }

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on an object active in the hierarchy.
    bool isVisible() const;

    const std::vector<MaterialPtr>& sharedMaterials() const { return mMaterials; }
    void SetSharedMaterials(std::vector<MaterialPtr> materials) {
        mMaterials = std::move(materials);
        MarkChanged();
    }
    // The first slot; setting it on a renderer without slots makes one.
    MaterialPtr sharedMaterial() const { return mMaterials.empty() ? nullptr : mMaterials.front(); }
    void SetSharedMaterial(MaterialPtr material);

    // This renderer's own copy of the first slot, made on first use (named "<name> (Instance)").
    // Nothing when the slot is empty.
    MaterialPtr material();
    // Puts a material in the first slot as it is; a later material() copies it.
    void SetMaterial(MaterialPtr material) { SetSharedMaterial(std::move(material)); }
    // Own copies of every slot, each made once.
    std::vector<MaterialPtr> materials();
    void SetMaterials(std::vector<MaterialPtr> materials) {
        SetSharedMaterials(std::move(materials));
    }

    int lightmapIndex = -1;  // -1: not lightmapped
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
    bool receiveShadows = true;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;
    int sortingOrder = 0;

    bool castShadows() const { return shadowCastingMode != ShadowCastingMode::Off; }
    void SetCastShadows(bool on) {
        shadowCastingMode = on ? ShadowCastingMode::On : ShadowCastingMode::Off;
    }

    // World-space box of what is drawn; empty at the object's position by default.
    virtual Bounds bounds() const;

protected:
    explicit Renderer(DrawKind kind) : mDrawKind(kind) {}

    // The render server draws it while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;
    bool WorldEnabled() const override { return mEnabled; }

private:
    bool IsOwnCopy(const MaterialPtr& material) const;
    MaterialPtr OwnCopyOf(std::size_t slot);

    std::vector<MaterialPtr> mMaterials;
    std::vector<std::weak_ptr<Material>> mOwnCopies;
    bool mEnabled = true;
    DrawKind mDrawKind = DrawKind::None;
    std::uint64_t mVersion = 1;
};

}  // namespace engine
