#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/widgets/UILabel.h"

namespace vd {

// Writes the distance or speed unit of the units setting into a label: when the object starts
// and, with changeOnEnable, each time it is switched on. It does not follow later changes of the
// setting by itself.
class UIKMtoMIL : public engine::Behaviour {
public:
    engine::Ref<engine::ui::UILabel> label;
    bool isSpeed = false;
    bool changeOnEnable = false;

    void Start() override;
    void OnEnable() override;
    void Change();

protected:
    void OnCloned(const engine::CloneMap& map) override;

private:
    bool mHasStarted = false;
};

}  // namespace vd
