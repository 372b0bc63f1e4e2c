#pragma once

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/events/UIEventReceiver.h"

namespace engine::ui {

// Forwards an object's touch events to plain functions, for code that wires events without a
// component of its own.
class UIEventListener : public Behaviour, public UIEventReceiver {
public:
    std::function<void()> onClick;
    std::function<void(bool)> onPress;
    std::function<void(bool)> onHover;
    std::function<void(bool)> onSelect;
    std::function<void()> onDragStart;
    std::function<void(const Vector2&)> onDrag;
    std::function<void()> onDragEnd;

    // The object's listener, added when missing.
    static UIEventListener* Get(GameObject* go) {
        if (!go) return nullptr;
        if (auto* l = go->GetComponent<UIEventListener>()) return l;
        return go->AddComponent<UIEventListener>();
    }

    void OnClick() override {
        if (onClick) onClick();
    }
    void OnPress(bool pressed) override {
        if (onPress) onPress(pressed);
    }
    void OnHover(bool over) override {
        if (onHover) onHover(over);
    }
    void OnSelect(bool selected) override {
        if (onSelect) onSelect(selected);
    }
    void OnDragStart() override {
        if (onDragStart) onDragStart();
    }
    void OnDrag(const Vector2& delta) override {
        if (onDrag) onDrag(delta);
    }
    void OnDragEnd() override {
        if (onDragEnd) onDragEnd();
    }
};

}  // namespace engine::ui
