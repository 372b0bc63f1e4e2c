#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Material.h"

namespace vd {

// A test panel for sky materials, drawn with the immediate-mode interface: the current
// material's name, and either one button per material or "Prev" and "Next".
class Gui : public engine::Behaviour {
public:
    std::vector<engine::MaterialPtr> mats;
    std::vector<engine::Ref<engine::GameObject>> models;
    bool toggle = false;
    int currentSky = 0;

    void OnGUI() override;
    // Puts the current material on the renderer of every model.
    void ApplyMaterial();
};

}  // namespace vd
