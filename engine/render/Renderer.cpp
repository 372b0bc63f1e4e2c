/*
 * Ties a renderer to the render server while it is in the world and manages its materials. Changes
 * to the materials or the enabled flag move the version, which tells the item cache to remake the
 * mesh item. Asking for material() or materials() swaps shared materials for private copies,
 * remembered through weak pointers.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderServer.h"

namespace engine {

// mOwnCopies is left out on purpose of sharing: the new renderer owns none of the materials yet,
// so its material() copies them. The version starts again at 1.
Renderer::Renderer(const Renderer& other)
    : Component(other),
      lightmapIndex(other.lightmapIndex),
      lightmapScaleOffset(other.lightmapScaleOffset),
      receiveShadows(other.receiveShadows),
      shadowCastingMode(other.shadowCastingMode),
      sortingOrder(other.sortingOrder),
      mMaterials(other.mMaterials),
      mEnabled(other.mEnabled),
      mDrawKind(other.mDrawKind) {}

void Renderer::SetEnabled(bool enabled) {
    if (mEnabled == enabled) return;
    mEnabled = enabled;
    MarkChanged();
    RefreshWorld();
}

void Renderer::OnEnterWorld() { Engine::Current().render().Register(this); }

void Renderer::OnExitWorld() {
    // The engine may already be gone when an object leaves the world, hence the lookup that can
    // give null.
    if (Engine* engine = Engine::CurrentOrNull()) engine->render().Unregister(this);
}

bool Renderer::isVisible() const {
    return mEnabled && IsAlive() && gameObject() && gameObject()->activeInHierarchy();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (mMaterials.empty())
        mMaterials.push_back(std::move(material));
    else
        mMaterials.front() = std::move(material);
    MarkChanged();
}

bool Renderer::IsOwnCopy(const MaterialPtr& material) const {
    // An expired entry locks to null and would match a null material, so callers rule out null
    // first.
    return std::any_of(mOwnCopies.begin(), mOwnCopies.end(),
                       [&](const std::weak_ptr<Material>& own) { return own.lock() == material; });
}

MaterialPtr Renderer::OwnCopyOf(std::size_t slot) {
    // A reference into the slot, so the assignment below replaces the material in place; slot must
    // be below mMaterials.size().
    MaterialPtr& current = mMaterials[slot];
    if (!current || IsOwnCopy(current)) return current;
    auto copy = std::make_shared<Material>(*current);
    copy->SetName(current->name() + " (Instance)");
    std::erase_if(mOwnCopies, [](const std::weak_ptr<Material>& own) { return own.expired(); });
    mOwnCopies.push_back(copy);
    current = copy;
    MarkChanged();
    return copy;
}

MaterialPtr Renderer::material() {
    return mMaterials.empty() ? nullptr : OwnCopyOf(0);
}

std::vector<MaterialPtr> Renderer::materials() {
    // Two slots sharing one material end up with two separate copies, since the second slot still
    // holds the original when its turn comes.
    for (std::size_t i = 0; i < mMaterials.size(); ++i) OwnCopyOf(i);
    return mMaterials;
}

Bounds Renderer::bounds() const {
    const Transform* t = transform();
    return Bounds(t ? t->position() : Vector3{}, Vector3{});
}

}  // namespace engine
