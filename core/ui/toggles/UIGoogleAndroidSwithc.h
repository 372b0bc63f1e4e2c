#pragma once

#include "engine/core/Behaviour.h"

namespace vd {

// Keeps its object only on the platform it is marked for: marked false, it removes itself.
class UIGoogleAndroidSwithc : public engine::Behaviour {
public:
    bool IsAndroid = true;

    void Awake() override { Switch(); }
    void Switch();
};

}  // namespace vd
