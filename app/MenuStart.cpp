/*
 * Turns a press of Return or Space, or a new touch, into a single race load.
 */
#include "app/MenuStart.h"

#include "engine/input/Input.h"
#include "race/startup/GameLoader.h"

namespace vd::app {

void MenuStart::Update() {
    if (mStarted) return;
    const bool asked = engine::Input::GetKeyDown(engine::KeyCode::Return) ||
                       engine::Input::GetKeyDown(engine::KeyCode::Space) ||
                       (engine::Input::touchCount() > 0 && engine::Input::GetTouch(0).phase == engine::TouchPhase::Began);
    if (!asked) return;
    // With no loader, or a load it refuses, mStarted stays false and the next press tries again.
    if (GameLoader* loader = GameLoader::Instance()) mStarted = loader->LoadGame({});
}

}  // namespace vd::app
