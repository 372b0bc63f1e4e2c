#include "engine/ui/widgets/UIAnchor.h"

#include <array>

#include "engine/ui/widgets/UIRect.h"
#include "engine/ui/widgets/UIRoot.h"

namespace engine::ui {

void UIAnchor::Apply() {
    Transform* t = transform();
    if (!t) return;
    UIRoot* root = UIRoot::Find(gameObject());
    std::array<Vector3, 4> c{};
    if (auto* rect = container ? container->GetComponent<UIRect>() : nullptr) {
        c = rect->worldCorners();
    } else if (root) {
        c = root->worldCorners();
    } else {
        return;
    }
    auto mid = [](const Vector3& a, const Vector3& b) { return (a + b) * 0.5f; };
    Vector3 p;
    switch (side) {
        case Side::BottomLeft:
            p = c[0];
            break;
        case Side::Left:
            p = mid(c[0], c[1]);
            break;
        case Side::TopLeft:
            p = c[1];
            break;
        case Side::Top:
            p = mid(c[1], c[2]);
            break;
        case Side::TopRight:
            p = c[2];
            break;
        case Side::Right:
            p = mid(c[2], c[3]);
            break;
        case Side::BottomRight:
            p = c[3];
            break;
        case Side::Bottom:
            p = mid(c[0], c[3]);
            break;
        case Side::Center:
            p = mid(c[0], c[2]);
            break;
    }
    p = p + (c[3] - c[0]) * relativeOffset.x + (c[1] - c[0]) * relativeOffset.y;
    const Vector3 pixels{pixelOffset.x, pixelOffset.y, 0};
    p = p + (root ? root->transform()->TransformVector(pixels) : pixels);
    p.z = t->position().z;
    t->SetPosition(p);
}

void UIAnchor::Start() {
    Apply();
    if (runOnlyOnce) SetEnabled(false);
}

void UIAnchor::Update() {
    Apply();
}

void UIAnchor::OnCloned(const CloneMap& map) {
    map.Remap(container);
}

}  // namespace engine::ui
