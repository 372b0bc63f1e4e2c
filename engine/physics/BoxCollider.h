#pragma once

#include "engine/core/Component.h"
#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"

namespace engine {

// A box in its object's space, oriented and scaled by the object's transform.
class BoxCollider final : public Component {
public:
    BoxCollider() = default;
    BoxCollider(const BoxCollider& other) = default;

    Vector3 center{0, 0, 0};
    Vector3 size{1, 1, 1};
    bool isTrigger = false;

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object active in the hierarchy: only then do queries see it.
    bool IsQueryable() const;

    // World-space axis-aligned bounds of the oriented box.
    Bounds bounds() const;
    Vector3 ClosestPoint(const Vector3& point) const;

protected:
    // Queries see the box while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;
    bool WorldEnabled() const override { return mEnabled; }

private:
    bool mEnabled = true;
};

}  // namespace engine
