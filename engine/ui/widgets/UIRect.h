#pragma once

#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::ui {

class UIRoot;
class UIPanel;

// Base of everything with a rectangle on the UI: widgets and panels. Holds the alpha that
// children inherit and the four edge anchors.
class UIRect : public Behaviour {
public:
    // One edge anchored to a target: the edge sits at `relative` of the way across the target
    // (0 = its left or bottom side, 1 = its right or top side, 0.5 = its centre) plus `absolute`
    // UI pixels. A target without a rectangle counts as a point; a UI root counts as the screen.
    struct AnchorPoint {
        Ref<Transform> target;
        float relative = 0;
        int absolute = 0;

        bool isSet() const { return static_cast<bool>(target); }
        void Set(Transform* t, float rel, int abs) {
            target = t;
            relative = rel;
            absolute = abs;
        }
        void Set(float rel, int abs) {
            relative = rel;
            absolute = abs;
        }
    };
    enum class AnchorUpdate { OnEnable, OnUpdate, OnStart };

    AnchorPoint leftAnchor;
    AnchorPoint rightAnchor;
    AnchorPoint bottomAnchor;
    AnchorPoint topAnchor;
    AnchorUpdate updateAnchors = AnchorUpdate::OnUpdate;

    // Own alpha (a widget's colour alpha, a panel's alpha).
    virtual float alpha() const = 0;
    virtual void SetAlpha(float alpha) = 0;
    // Own alpha times the parent rectangle's final alpha: fading a container fades everything
    // under it.
    float finalAlpha() const;

    // The nearest rectangle on an ancestor object, or none.
    UIRect* parentRect() const;
    // The UI root above this rectangle, or the first one of the scene.
    UIRoot* root() const;

    // Corners bottom-left, top-left, top-right, bottom-right.
    virtual std::array<Vector3, 4> localCorners() const = 0;
    std::array<Vector3, 4> worldCorners() const;
    // Corners in the local space of another transform (world space when none).
    std::array<Vector3, 4> CornersIn(const Transform* space) const;

    bool isAnchored() const {
        return leftAnchor.isSet() || rightAnchor.isSet() || bottomAnchor.isSet() || topAnchor.isSet();
    }
    // Anchors all four edges to the target with the given pixel offsets from its sides.
    void SetAnchor(Transform* target, int left = 0, int bottom = 0, int right = 0, int top = 0);
    void ClearAnchors();
    // Applies the anchors now.
    void UpdateAnchors();
    // Re-reads anchor targets after offsets were changed in code, then applies them.
    void ResetAndUpdateAnchors() { UpdateAnchors(); }

    void OnEnable() override;
    void Start() override;
    void Update() override;

protected:
    UIRect() = default;
    UIRect(const UIRect&) = default;
    void OnCloned(const CloneMap& map) override;

    // Places the rectangle on the given edges, in the local space of this object's parent.
    virtual void OnAnchor(float left, float bottom, float right, float top) = 0;
};

}  // namespace engine::ui
