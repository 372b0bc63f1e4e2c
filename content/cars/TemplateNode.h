#pragma once

#include <string>

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace vd {

// A new empty object under `parent` at a local position, as the car and traffic templates build
// their node trees; one built inactive stays so until the template switches it on.
engine::Transform* TemplateNode(std::string name, engine::Transform* parent,
                                const engine::Vector3& localPosition = {0.0f, 0.0f, 0.0f},
                                bool active = true);

}  // namespace vd
