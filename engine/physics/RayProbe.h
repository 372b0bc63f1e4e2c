#pragma once

#include "engine/math/Vector3.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

// A ray made ready for the coarse test against the kept bounds of many boxes: its numbers per
// axis are worked out once, so each box costs a slab test on bounds already grown by their
// margin, with no division.
class RayProbe {
public:
    RayProbe(const Vector3& origin, const Vector3& unitDirection);

    // Whether the ray may meet the entry's bounds within reach; never false for a box the exact
    // test would hit.
    bool MayHit(const PhysicsWorld::Entry& e, float reach) const;

    // A margin for the coarse tests only, well above float rounding at that size: the exact test
    // on the oriented box decides every hit.
    static float Slack(float a, float b);

private:
    float mOrigin[3];
    float mInverse[3];  // 1 / the direction's component, where it is not 0
    float mPad[3];      // the margin the origin's size adds
    bool mFlat[3];      // the direction has no component along this axis
};

}  // namespace engine
