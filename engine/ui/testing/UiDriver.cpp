#include "engine/ui/testing/UiDriver.h"

#include "engine/core/Lifetime.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/core/GameObject.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/controls/UIInput.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::testkit {

GameObject* UiDriver::Find(std::string_view path) const {
    const auto slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

ui::UICamera* UiDriver::Camera() const {
    return ui::UICamera::First();
}

Vector2 UiDriver::ScreenPointOf(const GameObject* go) const {
    ui::UICamera* cam = Camera();
    if (!go || !cam) return {0, 0};
    Vector3 world = go->transform()->position();
    if (auto* box = go->GetComponent<ui::UIBoxCollider>()) {
        world = go->transform()->TransformPoint(box->effectiveCenter());
    } else if (auto* w = go->GetComponent<ui::UIWidget>()) {
        world = w->worldCenter();
    }
    return cam->WorldToScreenPoint(world);
}

GameObject* UiDriver::HitAt(const Vector2& screenPos) const {
    ui::UICamera* cam = Camera();
    return cam ? cam->Raycast(screenPos) : nullptr;
}

GameObject* UiDriver::Press(const Vector2& screenPos, int touchId) {
    ui::UICamera* cam = Camera();
    if (!cam) return nullptr;
    GameObject* hit = cam->Raycast(screenPos);
    cam->ProcessPress(screenPos, touchId);
    return hit;
}

void UiDriver::Move(const Vector2& screenPos, int touchId) {
    if (ui::UICamera* cam = Camera()) cam->ProcessMove(screenPos, touchId);
}

void UiDriver::Release(const Vector2& screenPos, int touchId) {
    if (ui::UICamera* cam = Camera()) cam->ProcessRelease(screenPos, touchId);
}

GameObject* UiDriver::ClickAt(const Vector2& screenPos) {
    Ref<GameObject> hit(Press(screenPos));
    Release(screenPos);
    return hit.get();
}

bool UiDriver::Click(const GameObject* go) {
    if (!go || !go->activeInHierarchy() || !go->GetComponent<ui::UIBoxCollider>()) return false;
    const Vector2 p = ScreenPointOf(go);
    return ClickAt(p) == go;
}

bool UiDriver::Click(std::string_view path) {
    return Click(Find(path));
}

void UiDriver::Drag(const Vector2& from, const Vector2& to, int steps) {
    Press(from);
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Release(to);
}

bool UiDriver::Type(std::string_view path, std::string_view utf8) {
    GameObject* go = Find(path);
    auto* input = go ? go->GetComponent<ui::UIInput>() : nullptr;
    if (!input) return false;
    ui::UICamera::SetSelectedObject(go);
    input->SetSelected(true);
    input->Insert(utf8);
    return true;
}

}  // namespace engine::testkit
