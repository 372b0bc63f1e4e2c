#pragma once

#include <set>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

class BoxCollider;

// Every box collider of the loaded scenes, and the trigger pairs seen last frame.
class PhysicsWorld {
public:
    void Register(BoxCollider* box);
    void Unregister(BoxCollider* box);
    void Compact();
    void Clear();
    const std::vector<BoxCollider*>& Colliders() const { return mColliders; }

    // Trigger enter and exit for boxes whose overlap changed since the last frame. Transforms are
    // read as they are now, so moving a box by its transform is enough.
    void DispatchTriggers();

    static bool Overlap(const BoxCollider& a, const BoxCollider& b);

private:
    std::vector<BoxCollider*> mColliders;
    struct Pair {
        Ref<BoxCollider> a, b;
    };
    std::vector<Pair> mTouching;
};

}  // namespace engine
