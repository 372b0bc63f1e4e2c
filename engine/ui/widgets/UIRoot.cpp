/*
 * Derives the virtual screen from the real screen size and keeps a registry of roots. activeHeight
 * makes the scaling decision, and virtualSize, pixelSizeAdjustment and worldCorners build on it,
 * so they agree with each other. Awake adds a root to the registry and OnDestroy removes it; list
 * and First also drop dead references before reading it.
 */
#include "engine/ui/widgets/UIRoot.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifetime.h"
#include "engine/math/Mathf.h"
#include "engine/ui/widgets/UIRect.h"

namespace engine::ui {

namespace {
// Being local to the function, the vector is built on first use, so a caller never meets it before
// its construction.
std::vector<Ref<UIRoot>>& Roots() {
    static std::vector<Ref<UIRoot>> sRoots;
    return sRoots;
}
}  // namespace

int UIRoot::activeHeight() const {
    const int sw = Screen::width();
    const int sh = Screen::height();
    Scaling style = scalingStyle;
    // The desktop build is not a phone: "constrained on mobiles" is flexible here.
    if (style == Scaling::ConstrainedOnMobiles && !Application::isMobilePlatform()) style = Scaling::Flexible;
    if (sh <= 0 || sw <= 0) return std::max(manualHeight, 1);
    // The upper limit is raised to minimumHeight when maximumHeight is smaller. With limits 320
    // and 1536, a 2160 pixel high screen gives 1536 and a 240 pixel one gives 320.
    if (style == Scaling::Flexible) return std::clamp(sh, std::max(minimumHeight, 1), std::max(maximumHeight, minimumHeight));
    const float aspect = static_cast<float>(sw) / static_cast<float>(sh);
    const float initial = manualHeight > 0 ? static_cast<float>(manualWidth) / static_cast<float>(manualHeight) : aspect;
    if (fitWidth && fitHeight) {
        // The screen is narrower than the manual shape, so the width decides. For 1280x720 on a
        // 1600x1200 screen the height becomes 1280 / 1.333 = 960, which keeps all 1280 units
        // visible.
        if (aspect < initial) return std::max(Mathf::RoundToInt(static_cast<float>(manualWidth) / aspect), 1);
        return std::max(manualHeight, 1);
    }
    if (fitWidth) return std::max(Mathf::RoundToInt(static_cast<float>(manualWidth) / aspect), 1);
    return std::max(manualHeight, 1);
}

float UIRoot::pixelSizeAdjustment() const {
    const int sh = Screen::height();
    return sh > 0 ? static_cast<float>(activeHeight()) / static_cast<float>(sh) : 1.0f;
}

Vector2 UIRoot::virtualSize() const {
    const float h = static_cast<float>(activeHeight());
    const int sh = Screen::height();
    // Height 720 on a 1920x1080 screen gives width 1280. Without a valid screen height the result
    // is a square, which avoids dividing by zero.
    const float w = sh > 0 ? h * static_cast<float>(Screen::width()) / static_cast<float>(sh) : h;
    return {w, h};
}

std::array<Vector3, 4> UIRoot::worldCorners() const {
    const Vector2 size = virtualSize();
    const float hw = size.x * 0.5f, hh = size.y * 0.5f;
    const Transform* t = transform();
    return {t->TransformPoint({-hw, -hh, 0}), t->TransformPoint({-hw, hh, 0}),
            t->TransformPoint({hw, hh, 0}), t->TransformPoint({hw, -hh, 0})};
}

std::vector<UIRoot*> UIRoot::list() {
    auto& roots = Roots();
    std::erase_if(roots, [](const Ref<UIRoot>& r) { return !r; });
    std::vector<UIRoot*> out;
    for (auto& r : roots)
        if (r->gameObject() && r->gameObject()->activeInHierarchy()) out.push_back(r.get());
    return out;
}

UIRoot* UIRoot::First() {
    // Asked by every widget drawn outside a root, each frame: no list is built.
    auto& roots = Roots();
    std::erase_if(roots, [](const Ref<UIRoot>& r) { return !r; });
    for (auto& r : roots)
        if (r->gameObject() && r->gameObject()->activeInHierarchy()) return r.get();
    // Reached when no registered root is active; the scene search needs a running engine, hence
    // the check first.
    return Engine::CurrentOrNull() ? FindObjectOfType<UIRoot>() : nullptr;
}

UIRoot* UIRoot::Find(const GameObject* go) {
    if (go)
        if (auto* r = go->GetComponentInParent<UIRoot>()) return r;
    return First();
}

void UIRoot::BroadcastUpdateAnchors() {
    if (!Engine::CurrentOrNull()) return;
    // Calls UpdateAnchors directly, so rectangles whose mode is not OnUpdate are placed again too.
    for (auto* rect : FindObjectsOfType<UIRect>()) rect->UpdateAnchors();
}

void UIRoot::Awake() {
    Roots().push_back(Ref<UIRoot>(this));
}

void UIRoot::OnDestroy() {
    std::erase_if(Roots(), [this](const Ref<UIRoot>& r) { return !r || r.get() == this; });
}

}  // namespace engine::ui
