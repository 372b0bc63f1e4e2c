/*
 * Implements the longer Vector3 operations out of line. Stepping, angles, length clamping and
 * smoothing pass to the detail templates, while projection, reflection and the sign of an angle
 * are worked out here from dot and cross products. The functions keep no state; SmoothDamp writes
 * its result velocity to the caller's variable.
 */
#include "engine/math/Vector3.h"

#include <ostream>

#include "engine/math/VectorMath.h"

namespace engine {

Vector3 Vector3::MoveTowards(const Vector3& current, const Vector3& target,
                             float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::Project(const Vector3& vector, const Vector3& onNormal) {
    const float sqrMag = Dot(onNormal, onNormal);
    // Stops a division by a vanishing squared length.
    if (sqrMag < Mathf::Epsilon) return zero();
    const float dot = Dot(vector, onNormal);
    // Dividing by the squared length lets onNormal have any length: (2, 3, 0) onto (0, 2, 0) is
    // dot 6 over 4, giving (0, 3, 0).
    return onNormal * dot / sqrMag;
}

Vector3 Vector3::ProjectOnPlane(const Vector3& vector, const Vector3& planeNormal) {
    const float sqrMag = Dot(planeNormal, planeNormal);
    // Without a usable normal there is nothing to remove.
    if (sqrMag < Mathf::Epsilon) return vector;
    const float dot = Dot(vector, planeNormal);
    return vector - planeNormal * dot / sqrMag;
}

Vector3 Vector3::Reflect(const Vector3& inDirection, const Vector3& inNormal) {
    const float factor = -2.0f * Dot(inNormal, inDirection);
    return factor * inNormal + inDirection;
}

float Vector3::Angle(const Vector3& from, const Vector3& to) {
    return detail::Angle(from, to);
}

float Vector3::SignedAngle(const Vector3& from, const Vector3& to, const Vector3& axis) {
    const float unsignedAngle = Angle(from, to);
    // Only the side of axis matters, not its length: right to up has cross product forward, so
    // axis forward gives +90 and back gives -90.
    return unsignedAngle * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(const Vector3& vector, float maxLength) {
    return detail::ClampMagnitude(vector, maxLength);
}

Vector3 Vector3::SmoothDamp(const Vector3& current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

}  // namespace engine
