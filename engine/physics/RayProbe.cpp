#include "engine/physics/RayProbe.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/Physics.h"

namespace engine {

float RayProbe::Slack(float a, float b) {
    return 1e-3f + 1e-4f * (std::fabs(a) + std::fabs(b));
}

RayProbe::RayProbe(const Vector3& origin, const Vector3& d) {
    const float o[3] = {origin.x, origin.y, origin.z}, dd[3] = {d.x, d.y, d.z};
    for (int i = 0; i < 3; ++i) {
        mOrigin[i] = o[i];
        mPad[i] = 1e-4f * std::fabs(o[i]);
        mFlat[i] = dd[i] == 0.0f;
        mInverse[i] = mFlat[i] ? 0.0f : 1.0f / dd[i];
    }
}

bool RayProbe::MayHit(const PhysicsWorld::Entry& e, float reach) const {
    // A product with the inverse differs from the quotient by a few units in the last place,
    // far inside the margins; a product that comes out NaN (a denormal component) rules
    // nothing out.
    float tmin = -Physics::kInfinity, tmax = Physics::kInfinity;
    for (int i = 0; i < 3; ++i) {
        const float a = e.padMin[i] - mPad[i], b = e.padMax[i] + mPad[i];
        if (mFlat[i]) {
            if (mOrigin[i] < a || mOrigin[i] > b) return false;
            continue;
        }
        float t1 = (a - mOrigin[i]) * mInverse[i], t2 = (b - mOrigin[i]) * mInverse[i];
        if (t1 > t2) std::swap(t1, t2);
        tmin = std::max(tmin, t1);
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
    }
    return tmax >= 0.0f && tmin <= reach + Slack(reach, 0.0f);
}

}  // namespace engine
