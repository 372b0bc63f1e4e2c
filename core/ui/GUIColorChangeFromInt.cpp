/*
 * Looks the widget up once in Awake; SetValue then recolours it when the index is new and within
 * the list.
 */
#include "core/ui/GUIColorChangeFromInt.h"

#include "engine/core/GameObject.h"

namespace vd {

void GUIColorChangeFromInt::Awake() {
    mWidget = GetComponent<engine::ui::UIWidget>();
}

void GUIColorChangeFromInt::SetValue(int value) {
    engine::ui::UIWidget* widget = mWidget.get();
    if (widget && !Colors.empty() && value != mOldValue && value >= 0 &&
        value < static_cast<int>(Colors.size()))
        widget->SetColor(Colors[static_cast<std::size_t>(value)]);
    // Recorded even when no colour was applied: with three colours, 1, 7, 1 sets colour 1 twice.
    mOldValue = value;
}

}  // namespace vd
