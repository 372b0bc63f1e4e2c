#pragma once

#include <vector>

#include "core/sound/IMenuSoundInterface.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd {

// Exclusive tabs that switch at once: only the current tab's panel is active, and its button
// wears the activated colour in every state while the others wear the disabled colour.
class UITabControlType2 : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::ui::UIWidget>> Widgets;
    std::vector<engine::Ref<engine::ui::UIButton>> Buttons;
    engine::Color ActivatedColor = engine::Color::white();
    engine::Color DisabledColor = engine::Color::grey();
    engine::Ref<engine::Transform> SoundController;  // optional
    int mCurrentTabIndex = 0;

    void Start() override;

    void OnButton1Clicked() { Handle(0); }
    void OnButton2Clicked() { Handle(1); }
    void OnButton3Clicked() { Handle(2); }
    void OnButton4Clicked() { Handle(3); }

private:
    void Handle(int index);
    void SwitchTo(int index);

    engine::Ref<IMenuSoundInterface> mSound;
};

}  // namespace vd
