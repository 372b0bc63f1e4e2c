/*
 * Turns device readings, or direct Process calls, into events on the receivers of the object under
 * the pointer. Update routes each change to a press, move, release or hover step; the step asks
 * UIHitTest for the object, updates the shared state and lets Notify deliver. That state sits in
 * one static struct used by all cameras, so a touch begun through one can end through another.
 * Moves drag and a release clicks only after a press with the same touch id.
 */
#include "engine/ui/events/UICamera.h"

#include <algorithm>

#include "engine/app/Application.h"
#include "engine/core/Lifetime.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/UIButton.h"
#include "engine/ui/events/UIHitTest.h"
#include "engine/ui/events/UIEventReceiver.h"
#include "engine/ui/widgets/UIDragScrollView.h"
#include "engine/ui/widgets/UIRoot.h"

namespace engine::ui {

namespace {

struct Shared {
    std::vector<Ref<UICamera>> cameras;
    // The fingers and the mouse, shared by every camera.
    std::vector<UITouch> touches;
    Vector2 lastMouse{-1, -1};
    bool mouseDown = false;
    int devicesReadAt = -1;  // the frame whose device input was delivered
    UICamera* dispatching = nullptr;
    UITouch lastTouch;
    bool hasTouch = false;
    Vector2 lastTouchPosition{0, 0};
    std::uint64_t presses = 0;
    Ref<GameObject> hovered;
    Ref<GameObject> selected;
};

Shared& S() {
    static Shared sShared;
    return sShared;
}

// A disabled button takes the touch and does nothing, whatever else listens on its object.
bool DisabledButton(const GameObject* go) {
    const auto* button = go->GetComponent<UIButton>();
    return button && !button->isEnabled();
}

// Runs fn on every enabled receiver of the object, in component order. A receiver destroyed by an
// earlier one's handler is skipped. On a disabled button only a scroll view's drag handle hears
// it: moving a list is not pressing the button.
template <typename Fn>
void Notify(GameObject* go, Fn&& fn) {
    if (!go) return;
    // Read once, so a handler that switches the button off does not hide the event from later
    // receivers. The components are copied into Refs because a handler may add or remove some
    // during the walk.
    const bool disabled = DisabledButton(go);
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
        if (disabled && !dynamic_cast<UIDragScrollView*>(c)) continue;
        fn(*receiver);
    }
}

// Restores the previous camera instead of clearing it, because steps nest: a press can run a
// release, which can run a move.
struct DispatchScope {
    UICamera* previous;
    explicit DispatchScope(UICamera* cam) : previous(S().dispatching) { S().dispatching = cam; }
    ~DispatchScope() { S().dispatching = previous; }
};

}  // namespace

void UICamera::Awake() {
    S().cameras.emplace_back(this);
}

void UICamera::OnDestroy() {
    auto& s = S();
    std::erase_if(s.cameras, [this](const Ref<UICamera>& c) { return !c || c.get() == this; });
    // The last camera gone (a new engine follows in tests): no touch carries over.
    if (s.cameras.empty()) {
        s.touches.clear();
        s.lastMouse = {-1, -1};
        s.mouseDown = false;
        s.devicesReadAt = -1;
    }
}

UICamera* UICamera::current() {
    return S().dispatching ? S().dispatching : First();
}

// Cameras are tried in the order they woke. With none active the oldest live one is returned, so
// the result can be a disabled camera.
UICamera* UICamera::First() {
    auto& cams = S().cameras;
    std::erase_if(cams, [](const Ref<UICamera>& c) { return !c; });
    for (auto& c : cams)
        if (c->isActiveAndEnabled()) return c.get();
    return cams.empty() ? nullptr : cams.front().get();
}

// Points at a snapshot that the next press, move or release overwrites; copy it to keep it.
const UITouch* UICamera::currentTouch() {
    return S().hasTouch ? &S().lastTouch : nullptr;
}

std::uint64_t UICamera::pressCount() { return S().presses; }

Vector2 UICamera::lastTouchPosition() {
    return S().lastTouchPosition;
}

GameObject* UICamera::hoveredObject() {
    return S().hovered.get();
}

GameObject* UICamera::selectedObject() {
    return S().selected.get();
}

// The new selection is stored before either event goes out, so handlers already see it in
// selectedObject(). Null clears the selection, and selecting the same object again sends nothing.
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
    return UIHitTest::ScreenToWorld(root(), screenPos);
}

Vector3 UICamera::ViewportToWorldPoint(const Vector3& viewport) const {
    return ScreenToWorldPoint({viewport.x * static_cast<float>(Screen::width()),
                               viewport.y * static_cast<float>(Screen::height())});
}

Vector2 UICamera::WorldToScreenPoint(const Vector3& world) const {
    return UIHitTest::WorldToScreen(root(), world);
}

GameObject* UICamera::Raycast(const Vector2& screenPos) const {
    return UIHitTest::At(screenPos);
}

// Entries stay after a release and are reused by the next touch with that id. A new id can make
// the vector move its elements, which invalidates references taken earlier.
UITouch& UICamera::TouchFor(int id) {
    auto& touches = S().touches;
    for (auto& t : touches)
        if (t.id == id) return t;
    touches.push_back(UITouch{});
    touches.back().id = id;
    return touches.back();
}

void UICamera::ProcessPress(const Vector2& screenPos, int touchId) {
    DispatchScope scope(this);
    // A second press without a release first ends the old one where it last was, so its object
    // still gets OnPress(false).
    if (TouchFor(touchId).isPressed) ProcessRelease(TouchFor(touchId).pos, touchId);
    UITouch& t = TouchFor(touchId);
    t.pos = t.lastPos = screenPos;
    t.delta = t.totalDelta = Vector2{0, 0};
    t.isPressed = true;
    t.dragStarted = false;
    GameObject* hit = Raycast(screenPos);
    t.current = hit;
    t.pressed = hit;
    // Stored before the handlers run, so currentTouch() describes this press to them. Selection
    // events come before OnPress(true), and a press on empty space clears the selection.
    S().lastTouch = t;
    S().hasTouch = true;
    S().lastTouchPosition = screenPos;
    ++S().presses;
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
    // The object that took the press keeps receiving the drag even when the finger leaves it.
    // Without one, a move only updates the tracking.
    GameObject* pressed = t.isPressed ? t.pressed.get() : nullptr;
    if (!pressed) return;
    // totalDelta is the net distance from the press, not the path length. With a threshold of 4,
    // moves of 3 and then 2 pixels to the right reach 5 and start the drag; the OnDrag that
    // follows carries only the last 2.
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
    // A release without a press is ignored, so a repeated one does nothing.
    if (!TouchFor(touchId).isPressed) return;
    // The last stretch is played as a move first, so it counts towards both thresholds and a drag
    // hears it before OnPress(false).
    if (screenPos != TouchFor(touchId).pos) ProcessMove(screenPos, touchId);
    UITouch& t = TouchFor(touchId);
    GameObject* pressed = t.pressed.get();
    // What lies under the finger now, before any handler changes the scene.
    GameObject* over = Raycast(screenPos);
    // A drag does not rule out a click: with thresholds of 4 and 40, a 10 pixel slide released
    // over the same object sends OnPress(false), OnDragEnd and OnClick, in that order.
    const bool click = pressed && over == pressed && t.totalDelta.magnitude() < clickThreshold;
    const bool dragged = t.dragStarted;
    // Cleared before the handlers, so isDragging() is already false while they run.
    t.isPressed = false;
    S().lastTouch = t;
    S().lastTouchPosition = screenPos;
    // The Ref turns empty if a handler destroys the object, and Notify then skips the remaining
    // events.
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
    // One reading of the devices a frame, whichever camera comes first.
    auto& s = S();
    if (s.devicesReadAt == Time::frameCount()) return;
    // Marked before the flags are checked, so the camera that comes first applies its own flags
    // and thresholds for the whole frame.
    s.devicesReadAt = Time::frameCount();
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
        // A change of the button wins over motion in the same frame; ProcessRelease still delivers
        // that motion. Hover is not updated while the button is held.
        if (down && !s.mouseDown) {
            ProcessPress(m, kMouse);
        } else if (down && m != s.lastMouse) {
            ProcessMove(m, kMouse);
        } else if (!down && s.mouseDown) {
            ProcessRelease(m, kMouse);
        } else if (!down && m != s.lastMouse) {
            ProcessHover(m);
        }
        s.mouseDown = down;
        s.lastMouse = m;
    }
}

}  // namespace engine::ui
