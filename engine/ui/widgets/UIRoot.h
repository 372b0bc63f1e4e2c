#pragma once

#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::ui {

// The top of a UI tree: fixes the virtual screen the widgets are laid out in. With constrained
// scaling the virtual height is the manual height (or, fitting the width on a narrower screen,
// the height that keeps the manual width on screen); flexible scaling uses the screen's own
// height within the minimum and maximum. The root's local space is the virtual screen with its
// origin at the centre.
class UIRoot : public Behaviour {
public:
    enum class Scaling { Flexible, Constrained, ConstrainedOnMobiles };

    UIRoot() = default;
    UIRoot(const UIRoot&) = default;

    Scaling scalingStyle = Scaling::Constrained;
    int manualWidth = 1280;
    int manualHeight = 720;
    int minimumHeight = 320;
    int maximumHeight = 1536;
    bool fitWidth = false;
    bool fitHeight = true;

    // The virtual screen's height in UI pixels.
    int activeHeight() const;
    // UI pixels per screen pixel.
    float pixelSizeAdjustment() const;
    // Virtual screen size in UI pixels (width follows the screen's aspect).
    Vector2 virtualSize() const;
    // The virtual screen's corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> worldCorners() const;

    // Live roots in creation order.
    static std::vector<UIRoot*> list();
    static UIRoot* First();
    // The root on the object or above it, else the first one of the scene.
    static UIRoot* Find(const GameObject* go);
    // Every rectangle of the loaded scenes applies its anchors again.
    static void BroadcastUpdateAnchors();

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine::ui
