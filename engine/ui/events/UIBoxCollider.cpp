#include "engine/ui/events/UIBoxCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/math/Matrix4x4.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

namespace {
// Never freed: boxes owned by objects that outlive static destruction still unregister safely.
std::vector<UIBoxCollider*>& Boxes() {
    static auto* sBoxes = new std::vector<UIBoxCollider*>();
    return *sBoxes;
}
}  // namespace

UIBoxCollider::UIBoxCollider() {
    Boxes().push_back(this);
}

UIBoxCollider::UIBoxCollider(const UIBoxCollider& other)
    : Component(other), fitToWidget(other.fitToWidget), center(other.center), size(other.size), mEnabled(other.mEnabled) {
    Boxes().push_back(this);
}

UIBoxCollider::~UIBoxCollider() {
    std::erase(Boxes(), this);
}

const std::vector<UIBoxCollider*>& UIBoxCollider::All() {
    return Boxes();
}

UIWidget* UIBoxCollider::Widget() const {
    if (!fitToWidget) return nullptr;
    if (UIWidget* w = mWidget.get(); w && w->gameObject() == gameObject()) return w;
    mWidget = GetComponent<UIWidget>();
    return mWidget.get();
}

bool UIBoxCollider::IsQueryable() const {
    return mEnabled && gameObject() && gameObject()->activeInHierarchy() && !gameObject()->IsDestroyed();
}

Vector3 UIBoxCollider::effectiveCenter() const {
    if (auto* w = Widget()) return w->localCenter();
    return center;
}

Vector3 UIBoxCollider::effectiveSize() const {
    if (auto* w = Widget()) return {static_cast<float>(w->width()), static_cast<float>(w->height()), 0};
    return size;
}

bool UIBoxCollider::ContainsWorldPoint(const Vector3& world) const {
    const Transform* t = transform();
    if (!t) return false;
    // One walk up the hierarchy for the whole test. A box folded flat (scale 0 on an axis) has
    // no inverse and no area to touch.
    const Matrix4x4 toWorld = t->localToWorldMatrix();
    const float det = toWorld.determinant();
    if (!(std::fabs(det) > 1e-12f)) return false;
    const Vector3 local = toWorld.inverse().MultiplyPoint3x4(world);
    Vector3 c = effectiveCenter();
    Vector3 s = effectiveSize();
    return std::fabs(local.x - c.x) <= s.x * 0.5f && std::fabs(local.y - c.y) <= s.y * 0.5f;
}

}  // namespace engine::ui
