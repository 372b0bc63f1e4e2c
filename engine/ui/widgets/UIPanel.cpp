/*
 * Turns a panel's clipping settings into one rectangle in its local space and answers size, corner
 * and visibility questions from it. finalClipRegion is the source the other queries read, so a
 * change there reaches all of them. OnAnchor works the other way and writes the base window from
 * edges given in the parent's space.
 */
#include "engine/ui/widgets/UIPanel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIRoot.h"

namespace engine::ui {

void UIPanel::SetAlpha(float alpha) {
    mAlpha = alpha;
}

Vector4 UIPanel::finalClipRegion() const {
    if (clipping != Clipping::None)
        return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z,
                baseClipRegion.w};
    // No window of its own: the screen, seen from the panel.
    UIRoot* r = root();
    Vector2 size = r ? r->virtualSize() : Vector2{0, 0};
    Vector3 c{0, 0, 0};
    if (r && transform()) c = transform()->InverseTransformPoint(r->transform()->position());
    return {c.x, c.y, size.x, size.y};
}

Vector2 UIPanel::GetViewSize() const {
    Vector4 r = finalClipRegion();
    return {r.z, r.w};
}

std::array<Vector3, 4> UIPanel::localCorners() const {
    Vector4 r = finalClipRegion();
    float l = r.x - r.z * 0.5f, b = r.y - r.w * 0.5f;
    float rt = r.x + r.z * 0.5f, t = r.y + r.w * 0.5f;
    return {Vector3{l, b, 0}, Vector3{l, t, 0}, Vector3{rt, t, 0}, Vector3{rt, b, 0}};
}

bool UIPanel::IsVisible(const Vector3& worldPoint) const {
    // Find starts at the parent, so the walk climbs panel by panel until none is left. A point
    // exactly on a border counts as inside, and clipSoftness plays no part.
    for (const UIPanel* p = this; p; p = Find(p->transform()->parent())) {
        if (!p->hasClipping()) continue;
        Vector3 local = p->transform()->InverseTransformPoint(worldPoint);
        Vector4 r = p->finalClipRegion();
        if (local.x < r.x - r.z * 0.5f || local.x > r.x + r.z * 0.5f || local.y < r.y - r.w * 0.5f ||
            local.y > r.y + r.w * 0.5f)
            return false;
    }
    return true;
}

UIPanel* UIPanel::Find(const Transform* t) {
    for (; t; t = t->parent())
        if (auto* p = t->gameObject()->GetComponent<UIPanel>()) return p;
    return nullptr;
}

void UIPanel::OnAnchor(float left, float bottom, float right, float top) {
    if (clipping == Clipping::None) return;
    Vector3 pos = transform()->localPosition();
    // Position and offset are subtracted because both are added back later. Without scale or
    // rotation, edges 0 and 200 with position 30 and offset -10 store 80, and 80 - 10 + 30 is the
    // centre 100 again.
    baseClipRegion = {(left + right) * 0.5f - pos.x - clipOffset.x, (bottom + top) * 0.5f - pos.y - clipOffset.y,
                      right - left, top - bottom};
}

}  // namespace engine::ui
