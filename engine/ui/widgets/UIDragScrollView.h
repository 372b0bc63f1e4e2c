#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/events/UIEventReceiver.h"

namespace engine::ui {

class UIScrollView;

// Put on an item with a UIBoxCollider: presses and drags on it move the scroll view above it.
class UIDragScrollView : public Behaviour, public UIEventReceiver {
public:
    UIDragScrollView() = default;
    UIDragScrollView(const UIDragScrollView&) = default;

    // Found among the parents when unset.
    Ref<UIScrollView> scrollView;

    void Start() override;
    void OnPress(bool pressed) override;
    void OnDrag(const Vector2& delta) override;

protected:
    void OnCloned(const CloneMap& map) override;

private:
    UIScrollView* View();
};

}  // namespace engine::ui
