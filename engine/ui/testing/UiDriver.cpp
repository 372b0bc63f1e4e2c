/*
 * Lets a test act on the UI by object path or screen point and tells why a tap would fail. Click
 * checks the object with WhyNotTappable and only then sends a press and a release to the first
 * camera's Process calls, whose handlers run before the call returns. A Move or Release belongs to
 * an earlier Press with the same touch id.
 */
#include "engine/ui/testing/UiDriver.h"

#include <algorithm>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/ui/controls/UIInput.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/events/UIHitTest.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::testkit {

GameObject* UiDriver::Find(std::string_view path) const {
    // "Root/Panel/Button" splits into "Root" and "Panel/Button"; without a slash the root itself
    // is the result.
    const auto slash = path.find('/');
    GameObject* root = GameObject::Find(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* t = root->transform()->Find(path.substr(slash + 1));
    return t ? t->gameObject() : nullptr;
}

void UiDriver::TapKey(KeyCode key) {
    mFrames.engine().input().SetKey(key, true);
    mFrames.StepFrame();
    // No frame is stepped after this, so the engine runs with the key up only once the caller
    // steps another.
    mFrames.engine().input().SetKey(key, false);
}

ui::UICamera* UiDriver::Camera() const {
    return ui::UICamera::First();
}

Vector2 UiDriver::ScreenPointOf(const GameObject* go) const {
    return ui::UIHitTest::ScreenPointOf(go);
}

std::string UiDriver::WhyNotTappable(const GameObject* go) const {
    if (!go || go->IsDestroyed()) return "it is not there";
    if (!go->activeInHierarchy()) {
        // The highest object that is switched off.
        const GameObject* off = go;
        // The walk goes on to the top and the last match wins: with Panel and its child Button
        // both off, Panel is named.
        for (const Transform* t = go->transform(); t; t = t->parent())
            if (!t->gameObject()->activeSelf()) off = t->gameObject();
        return off == go ? "it is hidden (inactive)"
                         : "it is hidden (\"" + ui::UIHitTest::PathOf(off) + "\" is inactive)";
    }
    auto* box = go->GetComponent<ui::UIBoxCollider>();
    if (!box || !box->enabled()) return "it takes no touches";
    if (auto* w = go->GetComponent<ui::UIWidget>(); w && !w->isVisible()) return "it is hidden (faded out)";
    const Vector2 at = ScreenPointOf(go);
    if (at.x < 0 || at.y < 0 || at.x > static_cast<float>(Screen::width()) || at.y > static_cast<float>(Screen::height()))
        return "it is off screen, its centre at (" + std::to_string(static_cast<int>(at.x)) + ", " +
               std::to_string(static_cast<int>(at.y)) + ") of a " + std::to_string(Screen::width()) + " x " +
               std::to_string(Screen::height()) + " screen";
    const std::vector<GameObject*> under = ui::UIHitTest::AllAt(at);
    if (!under.empty() && under.front() == go) return "";
    // AllAt also lists covered targets, so absence from it means clipped and a later place means
    // covered.
    if (std::find(under.begin(), under.end(), go) == under.end()) return "it is clipped away by its panel";
    return "it is covered by \"" + ui::UIHitTest::PathOf(under.front()) + "\"";
}

GameObject* UiDriver::HitAt(const Vector2& screenPos) const {
    return ui::UIHitTest::At(screenPos);
}

GameObject* UiDriver::Press(const Vector2& screenPos, int touchId) {
    ui::UICamera* cam = Camera();
    if (!cam) return nullptr;
    // Asked before the press, whose handlers may change what lies there.
    GameObject* hit = ui::UIHitTest::At(screenPos);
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
    // Held in a Ref because the handlers may destroy the object; the result is then null.
    Ref<GameObject> hit(Press(screenPos));
    Release(screenPos);
    return hit.get();
}

bool UiDriver::Click(const GameObject* go) {
    if (!WhyNotTappable(go).empty()) return false;
    return ClickAt(ScreenPointOf(go)) == go;
}

bool UiDriver::Click(std::string_view path) {
    return Click(Find(path));
}

void UiDriver::Drag(const Vector2& from, const Vector2& to, int steps) {
    Press(from);
    // Zero or negative steps count as one, which avoids dividing by zero. From x = 0 to 100 in 4
    // steps the moves land on 25, 50, 75 and 100.
    const int n = steps < 1 ? 1 : steps;
    for (int i = 1; i <= n; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(n);
        Move({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t});
    }
    Release(to);
}

// No hit test is made, so a covered input can be typed into too.
bool UiDriver::Type(std::string_view path, std::string_view utf8) {
    GameObject* go = Find(path);
    auto* input = go ? go->GetComponent<ui::UIInput>() : nullptr;
    if (!input) return false;
    ui::UICamera::SetSelectedObject(go);
    // Called as well because SetSelectedObject sends nothing when the object is already selected.
    input->SetSelected(true);
    input->Insert(utf8);
    return true;
}

}  // namespace engine::testkit
