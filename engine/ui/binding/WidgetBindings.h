#pragma once

namespace engine::ui {

class BindingRegistry;

// The widget kit's own bindable types: UILabel (text), UISprite (spriteName, fillAmount,
// alpha), UIWidget (alpha), UIProgressBar (value), UIButton. Called once at start-up.
void RegisterWidgetBindings(BindingRegistry& registry);

}  // namespace engine::ui
