#pragma once

#include <cmath>

#include "engine/math/Mathf.h"

// The vector operations that read the same at every size. Vector2, Vector3 and Vector4 forward
// to these; V needs its arithmetic operators, sqrMagnitude(), Dot() and zero().
namespace engine::detail {

template <typename V>
V MoveTowards(const V& current, const V& target, float maxDistanceDelta) {
    const V toVector = target - current;
    const float sqDist = toVector.sqrMagnitude();
    if (sqDist == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqDist <= maxDistanceDelta * maxDistanceDelta))
        return target;
    const float dist = std::sqrt(sqDist);
    return current + toVector / dist * maxDistanceDelta;
}

template <typename V>
V ClampMagnitude(const V& vector, float maxLength) {
    const float sqrMag = vector.sqrMagnitude();
    if (sqrMag > maxLength * maxLength) {
        const float mag = std::sqrt(sqrMag);
        return vector / mag * maxLength;
    }
    return vector;
}

template <typename V>
float Angle(const V& from, const V& to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < V::kEpsilonNormalSqrt) return 0.0f;
    const float dot = Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f);
    return std::acos(dot) * Mathf::Rad2Deg;
}

template <typename V>
V SmoothDamp(const V& current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
             float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const V originalTo = target;
    // The speed limit caps the length of the change, not each component.
    const V change = ClampMagnitude(current - target, maxSpeed * smoothTime);
    target = current - change;

    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    V output = target + (change + temp) * decay;

    // Passed the target: stop on it, at rest.
    if (V::Dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        currentVelocity = V::zero();
    }
    return output;
}

}  // namespace engine::detail
