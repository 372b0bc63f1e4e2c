#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::ui {

class UIRoot;

// One finger (or the mouse) as the camera tracks it.
struct UITouch {
    int id = 0;
    Vector2 pos;          // screen pixels, (0, 0) bottom-left
    Vector2 lastPos;
    Vector2 delta;        // since the last event
    Vector2 totalDelta;   // since the press
    Ref<GameObject> pressed;  // object that took the press
    Ref<GameObject> current;  // object under the touch now
    bool isPressed = false;
    bool dragStarted = false;
};

// Turns screen touches into UI events. The object hit is the one UIHitTest finds across every UI
// root of the scene; that object alone receives the press, the drag and the click, so a covering
// widget swallows the touch. A press on an object whose button is disabled is taken and reaches
// none of its receivers. Every layout has a camera, but the devices are read once a frame, by the
// first camera that updates, and the touches are shared, so a press acts once however many
// layouts are loaded. Tests drive it through the Process calls (see
// engine/ui/testing/UiDriver.h).
class UICamera : public Behaviour {
public:
    UICamera() = default;
    UICamera(const UICamera&) = default;

    // Movement in screen pixels after which a press becomes a drag.
    float dragThreshold = 4;
    // A release still clicks when the finger moved less than this since the press.
    float clickThreshold = 40;
    bool useMouse = true;
    bool useTouch = true;

    void Update() override;

    void ProcessPress(const Vector2& screenPos, int touchId = 0);
    void ProcessMove(const Vector2& screenPos, int touchId = 0);
    void ProcessRelease(const Vector2& screenPos, int touchId = 0);
    // Mouse hover without a button.
    void ProcessHover(const Vector2& screenPos);

    // The object that would take a touch here, or none (UIHitTest::At).
    GameObject* Raycast(const Vector2& screenPos) const;

    // Screen pixels <-> world points of the UI (the root's space with its own transform applied).
    Vector3 ScreenToWorldPoint(const Vector2& screenPos) const;
    // (0..1, 0..1) of the screen to a world point.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector2 WorldToScreenPoint(const Vector3& world) const;

    UIRoot* root() const;

    // The camera delivering an event now, else the first live camera.
    static UICamera* current();
    static UICamera* First();
    // The touch being handled now (also between events: the last one handled).
    static const UITouch* currentTouch();
    static Vector2 lastTouchPosition();
    // Presses seen so far, on any camera (a mouse button or a finger going down).
    static std::uint64_t pressCount();
    static GameObject* hoveredObject();
    static GameObject* selectedObject();
    // Moves the selection (OnSelect(false) to the old object, OnSelect(true) to the new one).
    static void SetSelectedObject(GameObject* go);
    static bool isDragging();

    void Awake() override;
    void OnDestroy() override;

private:
    static UITouch& TouchFor(int id);
};

}  // namespace engine::ui
