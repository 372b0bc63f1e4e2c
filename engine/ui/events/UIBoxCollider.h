#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine::ui {

class UIWidget;

// The touch area of a UI object. Only objects with one receive presses, clicks and drags, and
// the topmost of them under a touch takes it, so a covering widget with a box swallows touches
// meant for what lies below. Kept apart from the physics boxes, so ray casts of the game never
// meet the UI.
class UIBoxCollider : public Component {
public:
    UIBoxCollider();
    UIBoxCollider(const UIBoxCollider& other);
    ~UIBoxCollider() override;

    // With a widget on the same object and fitToWidget set, the box is the widget's rectangle;
    // otherwise center and size in the object's local space.
    bool fitToWidget = true;
    Vector3 center{0, 0, 0};
    Vector3 size{100, 100, 0};

    bool enabled() const { return mEnabled; }
    void SetEnabled(bool enabled) { mEnabled = enabled; }
    // Enabled and on an object active in the hierarchy.
    bool IsQueryable() const;

    Vector3 effectiveCenter() const;
    Vector3 effectiveSize() const;
    // A world point whose x and y fall inside the box in the object's local space.
    bool ContainsWorldPoint(const Vector3& world) const;

    // Every box that exists, in creation order (hit tests walk this instead of the scene).
    static const std::vector<UIBoxCollider*>& All();

private:
    UIWidget* Widget() const;
    mutable Ref<UIWidget> mWidget;
    bool mEnabled = true;
};

}  // namespace engine::ui
