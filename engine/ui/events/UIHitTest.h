#pragma once

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine::ui {

class UIRoot;

// The one hit test of the UI, shared by the mouse, touches and the scripted driver: a point of
// the screen goes to the topmost touch target under it across every UI root that is loaded.
// A target is an object with a queryable UIBoxCollider whose widget is visible and inside every
// clipping panel above it; topmost is the highest raycast depth (panel depth, then widget depth),
// then the one drawn later at that depth. Each box is tested in the space of its own root, so
// layouts of different virtual sizes meet on one screen as they are drawn.
class UIHitTest {
public:
    // The topmost target at the point, or none.
    static GameObject* At(const Vector2& screenPos);
    // Every target at the point, topmost first.
    static std::vector<GameObject*> AllAt(const Vector2& screenPos);

    // Screen pixels, (0, 0) bottom-left, to the world point of a root's UI and back.
    static Vector3 ScreenToWorld(const UIRoot* root, const Vector2& screenPos);
    static Vector2 WorldToScreen(const UIRoot* root, const Vector3& world);
    // The centre of an object's touch area (its box, else its widget, else its position) on the
    // screen, through its own root.
    static Vector2 ScreenPointOf(const GameObject* go);

    // "Root/Panel/Button": the object's names from the top of its tree, for messages.
    static std::string PathOf(const GameObject* go);
};

}  // namespace engine::ui
