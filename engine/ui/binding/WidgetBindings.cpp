#include "engine/ui/binding/WidgetBindings.h"

#include <string>

#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/widgets/UILabel.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/controls/UIProgressBar.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/binding/BindingRegistry.h"

namespace engine::ui {

void RegisterWidgetBindings(BindingRegistry& registry) {
    registry.Type<UIWidget>("UIWidget")
        .Property<float>("alpha", [](UIWidget& w, float a) { w.SetAlpha(a); });
    registry.Type<UILabel>("UILabel")
        .Property<std::string_view>("text", [](UILabel& l, std::string_view t) { l.SetText(std::string(t)); })
        .Property<float>("alpha", [](UILabel& l, float a) { l.SetAlpha(a); });
    registry.Type<UISprite>("UISprite")
        .Property<std::string_view>("spriteName",
                                    [](UISprite& s, std::string_view n) { s.SetSpriteName(std::string(n)); })
        .Property<float>("fillAmount", [](UISprite& s, float f) { s.SetFillAmount(f); })
        .Property<float>("alpha", [](UISprite& s, float a) { s.SetAlpha(a); });
    registry.Type<UIPanel>("UIPanel").Property<float>("alpha", [](UIPanel& p, float a) { p.SetAlpha(a); });
    registry.Type<UIProgressBar>("UIProgressBar")
        .Property<float>("value", [](UIProgressBar& p, float v) { p.SetValue(v); });
    registry.Type<UIBoxCollider>("UIBoxCollider");
    registry.Type<UIButton>("UIButton");
}

}  // namespace engine::ui
