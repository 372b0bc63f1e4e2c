#pragma once

namespace engine::ui {
class BindingRegistry;
}

namespace vd {

// The ad overlays, the desktop's ad panel and the connectivity popup, as layouts name them.
void RegisterOverlayBindings(engine::ui::BindingRegistry& registry);

}  // namespace vd
