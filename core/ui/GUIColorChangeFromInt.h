#pragma once

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// Colours the widget on its object by an index into a colour list; the HUD binds an output
// channel to Value by name.
class GUIColorChangeFromInt : public engine::Behaviour {
public:
    std::vector<engine::Color> Colors;

    void Awake() override;
    // Out-of-range and repeated values leave the colour alone; every value is remembered.
    void SetValue(int value);

private:
    engine::Ref<engine::ui::UIWidget> mWidget;
    int mOldValue = -1;
};

}  // namespace vd
