#include "engine/ui/events/UICamera.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/input/Input.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/events/UIEventReceiver.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

namespace {

struct Shared {
    std::vector<Ref<UICamera>> cameras;
    UICamera* dispatching = nullptr;
    UITouch lastTouch;
    bool hasTouch = false;
    Vector2 lastTouchPosition{0, 0};
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
};

Shared& S() {
    static Shared sShared;
    return sShared;
}

// Runs fn on every enabled receiver of the object, in component order. A receiver destroyed by an
// earlier one's handler is skipped.
template <typename Fn>
void Notify(GameObject* go, Fn&& fn) {
    if (!go) return;
    Ref<GameObject> keep(go);
    std::vector<Ref<Component>> comps;
    comps.reserve(go->Components().size());
    for (auto& c : go->Components()) comps.emplace_back(c.get());
    for (auto& ref : comps) {
        if (!keep) return;
        Component* c = ref.get();
        if (!c) continue;
        auto* receiver = dynamic_cast<UIEventReceiver*>(c);
        if (!receiver) continue;
        if (auto* b = dynamic_cast<Behaviour*>(c); b && !b->isActiveAndEnabled()) continue;
        fn(*receiver);
    }
}

struct DispatchScope {
    UICamera* previous;
    explicit DispatchScope(UICamera* cam) : previous(S().dispatching) { S().dispatching = cam; }
    ~DispatchScope() { S().dispatching = previous; }
};

// Raycast depth of a box without a widget of its own: its deepest visible child widget.
bool DepthOf(GameObject* go, int& depth) {
    if (auto* w = go->GetComponent<UIWidget>()) {
        if (!w->isVisible()) return false;
        depth = w->raycastDepth();
        return true;
    }
    bool any = false;
    for (auto* w : go->GetComponentsInChildren<UIWidget>()) {
        if (!w->isVisible()) continue;
        depth = any ? std::max(depth, w->raycastDepth()) : w->raycastDepth();
        any = true;
    }
    if (!any) {
        UIPanel* p = UIPanel::Find(go->transform());
        depth = p ? p->depth() * 1000 : 0;
    }
    return true;
}

}  // namespace

void UICamera::Awake() {
    S().cameras.emplace_back(this);
}

void UICamera::OnDestroy() {
    std::erase_if(S().cameras, [this](const Ref<UICamera>& c) { return !c || c.get() == this; });
}

UICamera* UICamera::current() {
    return S().dispatching ? S().dispatching : First();
}

UICamera* UICamera::First() {
    auto& cams = S().cameras;
    std::erase_if(cams, [](const Ref<UICamera>& c) { return !c; });
    for (auto& c : cams)
        if (c->isActiveAndEnabled()) return c.get();
    return cams.empty() ? nullptr : cams.front().get();
}

const UITouch* UICamera::currentTouch() {
    return S().hasTouch ? &S().lastTouch : nullptr;
}

Vector2 UICamera::lastTouchPosition() {
    return S().lastTouchPosition;
}

GameObject* UICamera::hoveredObject() {
    return S().hovered.get();
}

GameObject* UICamera::selectedObject() {
    return S().selected.get();
}

void UICamera::SetSelectedObject(GameObject* go) {
    GameObject* old = S().selected.get();
    if (old == go) return;
    S().selected = go;
    Notify(old, [](UIEventReceiver& r) { r.OnSelect(false); });
    Notify(go, [](UIEventReceiver& r) { r.OnSelect(true); });
}

bool UICamera::isDragging() {
    return S().hasTouch && S().lastTouch.isPressed && S().lastTouch.dragStarted;
}

UIRoot* UICamera::root() const {
    return UIRoot::Find(gameObject());
}

Vector3 UICamera::ScreenToWorldPoint(const Vector2& screenPos) const {
    UIRoot* r = root();
    const float k = r ? r->pixelSizeAdjustment() : 1.0f;
    Vector3 local{(screenPos.x - static_cast<float>(Screen::width()) * 0.5f) * k,
                  (screenPos.y - static_cast<float>(Screen::height()) * 0.5f) * k, 0};
    return r ? r->transform()->TransformPoint(local) : local;
}

Vector3 UICamera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint({viewport.x * static_cast<float>(Screen::width()),
                               viewport.y * static_cast<float>(Screen::height())});
}

Vector2 UICamera::WorldToScreenPoint(const Vector3& world) const {
    UIRoot* r = root();
    const float k = r ? r->pixelSizeAdjustment() : 1.0f;
    Vector3 local = r ? r->transform()->InverseTransformPoint(world) : world;
    return {local.x / k + static_cast<float>(Screen::width()) * 0.5f,
            local.y / k + static_cast<float>(Screen::height()) * 0.5f};
}

GameObject* UICamera::Raycast(const Vector2& screenPos) const {
    if (!Engine::CurrentOrNull()) return nullptr;
    const Vector3 world = ScreenToWorldPoint(screenPos);
    GameObject* best = nullptr;
    int bestDepth = 0;
    // A copy: a handler never runs inside the loop, but widgets may be made by lazy look-ups.
    const std::vector<UIBoxCollider*> boxes = UIBoxCollider::All();
    for (UIBoxCollider* box : boxes) {
        if (!box->IsAlive() || !box->IsQueryable()) continue;
        GameObject* go = box->gameObject();
        if (!box->ContainsWorldPoint(world)) continue;
        int depth = 0;
        if (!DepthOf(go, depth)) continue;
        if (best && depth < bestDepth) continue;
        if (UIPanel* p = UIPanel::Find(go->transform()); p && !p->IsVisible(world)) continue;
        // On a tie the later object (drawn over the earlier) wins.
        best = go;
        bestDepth = depth;
    }
    return best;
}

UITouch& UICamera::TouchFor(int id) {
    for (auto& t : mTouches)
        if (t.id == id) return t;
    mTouches.push_back(UITouch{});
    mTouches.back().id = id;
    return mTouches.back();
}

void UICamera::ProcessPress(const Vector2& screenPos, int touchId) {
    DispatchScope scope(this);
    if (TouchFor(touchId).isPressed) ProcessRelease(TouchFor(touchId).pos, touchId);
    UITouch& t = TouchFor(touchId);
    t.pos = t.lastPos = screenPos;
    t.delta = t.totalDelta = Vector2{0, 0};
    t.isPressed = true;
    t.dragStarted = false;
    GameObject* hit = Raycast(screenPos);
    t.current = hit;
    t.pressed = hit;
    S().lastTouch = t;
    S().hasTouch = true;
    S().lastTouchPosition = screenPos;
    SetSelectedObject(hit);
    Notify(hit, [](UIEventReceiver& r) { r.OnPress(true); });
}

void UICamera::ProcessMove(const Vector2& screenPos, int touchId) {
    DispatchScope scope(this);
    UITouch& t = TouchFor(touchId);
    t.delta = screenPos - t.pos;
    t.lastPos = t.pos;
    t.pos = screenPos;
    t.totalDelta += t.delta;
    t.current = Raycast(screenPos);
    S().lastTouch = t;
    S().hasTouch = true;
    S().lastTouchPosition = screenPos;
    GameObject* pressed = t.isPressed ? t.pressed.get() : nullptr;
    if (!pressed) return;
    if (!t.dragStarted && t.totalDelta.magnitude() > dragThreshold) {
        t.dragStarted = true;
        S().lastTouch = t;
        Notify(pressed, [](UIEventReceiver& r) { r.OnDragStart(); });
    }
    if (t.dragStarted && t.delta.sqrMagnitude() > 0) {
        const Vector2 delta = t.delta;
        Notify(t.pressed.get(), [delta](UIEventReceiver& r) { r.OnDrag(delta); });
    }
}

void UICamera::ProcessRelease(const Vector2& screenPos, int touchId) {
    DispatchScope scope(this);
    if (!TouchFor(touchId).isPressed) return;
    if (screenPos != TouchFor(touchId).pos) ProcessMove(screenPos, touchId);
    UITouch& t = TouchFor(touchId);
    GameObject* pressed = t.pressed.get();
    // What lies under the finger now, before any handler changes the scene.
    GameObject* over = Raycast(screenPos);
    const bool click = pressed && over == pressed && t.totalDelta.magnitude() < clickThreshold;
    const bool dragged = t.dragStarted;
    t.isPressed = false;
    S().lastTouch = t;
    S().lastTouchPosition = screenPos;
    Ref<GameObject> target(pressed);
    Notify(target.get(), [](UIEventReceiver& r) { r.OnPress(false); });
    if (dragged) Notify(target.get(), [](UIEventReceiver& r) { r.OnDragEnd(); });
    if (click) Notify(target.get(), [](UIEventReceiver& r) { r.OnClick(); });
    UITouch& after = TouchFor(touchId);
    after.pressed.reset();
    after.dragStarted = false;
    S().lastTouch = after;
}

void UICamera::ProcessHover(const Vector2& screenPos) {
    DispatchScope scope(this);
    GameObject* hit = Raycast(screenPos);
    S().lastTouchPosition = screenPos;
    GameObject* old = S().hovered.get();
    if (hit == old) return;
    S().hovered = hit;
    Notify(old, [](UIEventReceiver& r) { r.OnHover(false); });
    Notify(hit, [](UIEventReceiver& r) { r.OnHover(true); });
}

void UICamera::Update() {
    if (useTouch) {
        for (int i = 0; i < Input::touchCount(); ++i) {
            Touch touch = Input::GetTouch(i);
            switch (touch.phase) {
                case TouchPhase::Began:
                    ProcessPress(touch.position, touch.fingerId);
                    break;
                case TouchPhase::Moved:
                case TouchPhase::Stationary:
                    if (touch.position != TouchFor(touch.fingerId).pos) ProcessMove(touch.position, touch.fingerId);
                    break;
                case TouchPhase::Ended:
                case TouchPhase::Canceled:
                    ProcessRelease(touch.position, touch.fingerId);
                    break;
            }
        }
    }
    if (useMouse) {
        constexpr int kMouse = -1;
        const bool down = Input::GetKey(KeyCode::Mouse0);
        const Vector2 m = Input::mousePosition();
        if (down && !mMouseDown) {
            ProcessPress(m, kMouse);
        } else if (down && m != mLastMouse) {
            ProcessMove(m, kMouse);
        } else if (!down && mMouseDown) {
            ProcessRelease(m, kMouse);
        } else if (!down && m != mLastMouse) {
            ProcessHover(m);
        }
        mMouseDown = down;
        mLastMouse = m;
    }
}

}  // namespace engine::ui
