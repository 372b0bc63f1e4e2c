#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"

namespace engine::ui {

// Keeps its object on a side or corner of a container (a widget or panel), or of the screen
// when there is none, plus a relative offset (share of the container's size) and a pixel offset.
class UIAnchor : public Behaviour {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };

    UIAnchor() = default;
    UIAnchor(const UIAnchor&) = default;

    Ref<GameObject> container;
    Side side = Side::Center;
    Vector2 relativeOffset{0, 0};
    Vector2 pixelOffset{0, 0};
    // Places once at start, then disables itself.
    bool runOnlyOnce = true;

    // Places the object now.
    void Apply();

    void Start() override;
    void Update() override;

protected:
    void OnCloned(const CloneMap& map) override;
};

}  // namespace engine::ui
