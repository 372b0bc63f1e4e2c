#pragma once

#include <memory>
#include <string>

#include "engine/core/Object.h"

namespace engine {

// A lens-flare look (the set of glints a LensFlare draws). Shared asset.
class Flare : public Object {
public:
    explicit Flare(std::string name = "Flare") : Object(std::move(name)) {}
};

using FlarePtr = std::shared_ptr<Flare>;

}  // namespace engine
