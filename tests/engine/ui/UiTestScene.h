#pragma once

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/testing/EngineFixture.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UISprite.h"
#include "engine/ui/widgets/UIWidget.h"
#include "engine/ui/testing/UiDriver.h"

namespace uitest {

using namespace engine;
using namespace engine::ui;

// A 1280 x 720 screen under a root of the same virtual size, so one screen pixel is one UI
// unit and the screen centre (640, 360) is the root's origin.
struct UiScene {
    testkit::EngineFixture fx{0.02, 1.0f};
    testkit::UiDriver driver{fx};
    GameObject* root = nullptr;
    UICamera* camera = nullptr;

    UiScene() {
        Screen::SetResolution(1280, 720);
        root = GameObject::Create("Root");
        auto* r = root->AddComponent<UIRoot>();
        r->manualHeight = 720;
        r->manualWidth = 1280;
        camera = GameObject::Create("Camera", root->transform())->AddComponent<UICamera>();
    }

    static Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }

    GameObject* Child(const std::string& name, GameObject* parent = nullptr) {
        return GameObject::Create(name, (parent ? parent : root)->transform());
    }
    UIPanel* Panel(const std::string& name, int depth, GameObject* parent = nullptr) {
        auto* p = Child(name, parent)->AddComponent<UIPanel>();
        p->SetDepth(depth);
        return p;
    }
    // A touchable sprite of the given size and depth centred at (x, y) in its parent.
    UISprite* Box(const std::string& name, GameObject* parent, float x, float y, int w, int h, int depth) {
        GameObject* go = Child(name, parent);
        go->transform()->SetLocalPosition({x, y, 0});
        auto* s = go->AddComponent<UISprite>();
        s->SetDimensions(w, h);
        s->SetDepth(depth);
        go->AddComponent<UIBoxCollider>();
        return s;
    }
};

}  // namespace uitest
