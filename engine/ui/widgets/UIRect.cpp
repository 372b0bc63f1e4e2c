/*
 * Resolves edge anchors into rectangles and multiplies alpha along the chain of parent rectangles.
 * UpdateAnchors measures the rectangle and its targets in the parent's local space, replaces the
 * anchored edges and hands all four to the subclass through OnAnchor. Start applies the anchors
 * whatever the update mode, while OnEnable and Update do so only in their own modes.
 */
#include "engine/ui/widgets/UIRect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UIRoot.h"

namespace engine::ui {

namespace {

struct Edges {
    float left, bottom, right, top;
};

Edges EdgesOf(const std::array<Vector3, 4>& c) {
    // Seeded from a real corner rather than zero, so a rectangle lying wholly in negative
    // coordinates keeps its true edges. Rotated corners give the enclosing axis-aligned box.
    Edges e{c[0].x, c[0].y, c[0].x, c[0].y};
    for (const auto& p : c) {
        e.left = std::min(e.left, p.x);
        e.right = std::max(e.right, p.x);
        e.bottom = std::min(e.bottom, p.y);
        e.top = std::max(e.top, p.y);
    }
    return e;
}

Vector3 ToSpace(const Transform* space, const Vector3& world) {
    return space ? space->InverseTransformPoint(world) : world;
}

// The sides of an anchor target in the given space.
Edges TargetEdges(const Transform* target, const Transform* space) {
    GameObject* go = target->gameObject();
    // A rectangle is preferred to a root on the same object. With neither, opposite edges
    // coincide, so `relative` has no effect and only `absolute` shifts the edge.
    if (auto* rect = go->GetComponent<UIRect>()) return EdgesOf(rect->CornersIn(space));
    if (auto* root = go->GetComponent<UIRoot>()) {
        auto c = root->worldCorners();
        for (auto& p : c) p = ToSpace(space, p);
        return EdgesOf(c);
    }
    Vector3 p = ToSpace(space, target->position());
    return {p.x, p.y, p.x, p.y};
}

}  // namespace

float UIRect::finalAlpha() const {
    float a = alpha();
    // Recomputed on each call by walking up the hierarchy: 0.5 inside a parent of 0.5 inside a
    // parent of 1 gives 0.25.
    for (UIRect* p = parentRect(); p; p = p->parentRect()) a *= p->alpha();
    return a;
}

UIRect* UIRect::parentRect() const {
    Transform* t = transform();
    for (t = t ? t->parent() : nullptr; t; t = t->parent())
        if (auto* r = t->gameObject()->GetComponent<UIRect>()) return r;
    return nullptr;
}

UIRoot* UIRect::root() const {
    return UIRoot::Find(gameObject());
}

std::array<Vector3, 4> UIRect::worldCorners() const {
    return CornersIn(nullptr);
}

std::array<Vector3, 4> UIRect::CornersIn(const Transform* space) const {
    auto c = localCorners();
    const Transform* own = transform();
    for (auto& p : c) p = ToSpace(space, own->TransformPoint(p));
    return c;
}

void UIRect::SetAnchor(Transform* target, int left, int bottom, int right, int top) {
    leftAnchor.Set(target, 0, left);
    rightAnchor.Set(target, 1, right);
    bottomAnchor.Set(target, 0, bottom);
    topAnchor.Set(target, 1, top);
    UpdateAnchors();
}

void UIRect::ClearAnchors() {
    leftAnchor = {};
    rightAnchor = {};
    bottomAnchor = {};
    topAnchor = {};
}

void UIRect::UpdateAnchors() {
    if (!isAnchored() || !transform()) return;
    const Transform* space = transform()->parent();
    // Starting from the current edges lets a side without an anchor keep its place, so OnAnchor
    // gets a full rectangle even if one side alone is anchored.
    Edges e = EdgesOf(CornersIn(space));
    // The four edges usually share one target: measure each target once.
    const Transform* measured = nullptr;
    Edges target{};
    auto place = [&](const AnchorPoint& a, bool horizontal) {
        // An anchor that is set never matches the initial null, so the first edge placed does the
        // measuring. Only the last target is remembered.
        if (a.target.get() != measured) {
            measured = a.target.get();
            target = TargetEdges(measured, space);
        }
        const float low = horizontal ? target.left : target.bottom;
        const float high = horizontal ? target.right : target.top;
        // With target sides -100 and 100, relative 0.5 and absolute 10 put the edge at 10.
        return Mathf::LerpUnclamped(low, high, a.relative) + static_cast<float>(a.absolute);
    };
    if (leftAnchor.isSet()) e.left = place(leftAnchor, true);
    if (rightAnchor.isSet()) e.right = place(rightAnchor, true);
    if (bottomAnchor.isSet()) e.bottom = place(bottomAnchor, false);
    if (topAnchor.isSet()) e.top = place(topAnchor, false);
    OnAnchor(e.left, e.bottom, e.right, e.top);
}

void UIRect::OnEnable() {
    if (updateAnchors == AnchorUpdate::OnEnable) UpdateAnchors();
}

void UIRect::Start() {
    UpdateAnchors();
}

void UIRect::Update() {
    if (updateAnchors == AnchorUpdate::OnUpdate) UpdateAnchors();
}

void UIRect::OnCloned(const CloneMap& map) {
    // The anchors refer to other objects, so each one has to pass through the clone map. A
    // reference field added to this class needs the same step.
    map.Remap(leftAnchor.target);
    map.Remap(rightAnchor.target);
    map.Remap(bottomAnchor.target);
    map.Remap(topAnchor.target);
}

}  // namespace engine::ui
