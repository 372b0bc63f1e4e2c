/*
 * Reads the transform's angles once in Start, then advances its own copy and overwrites the
 * rotation each frame.
 */
#include "core/helpers/Rotate.h"

#include "engine/core/Transform.h"
#include "engine/time/Time.h"

namespace vd {

void Rotate::Start() {
    angle = transform()->eulerAngles();
}

void Rotate::Update() {
    angle.y += engine::Time::deltaTime() * 100.0f;
    transform()->SetEulerAngles(angle);
}

}  // namespace vd
