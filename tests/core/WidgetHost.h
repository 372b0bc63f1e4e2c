#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/widgets/UIWidget.h"

namespace vd::testing {

// A bare widget on its own object, active or not.
inline engine::ui::UIWidget* MakeWidget(const std::string& name = "Widget", bool active = true) {
    auto* object = engine::GameObject::Create(name);
    auto* widget = object->AddComponent<engine::ui::UIWidget>();
    object->SetActive(active);
    return widget;
}

inline bool Active(const engine::ui::UIRect* widget) {
    return widget->gameObject()->activeInHierarchy();
}

// The first frame always runs on the default frame time; after these the fixture's dt applies.
inline void Warm(engine::testkit::EngineFixture& fx) {
    fx.Step(2);
}

// Pausing the race sets this time scale; every UI animation runs on real time regardless.
constexpr float kPausedTimeScale = 0.00001f;

}  // namespace vd::testing
