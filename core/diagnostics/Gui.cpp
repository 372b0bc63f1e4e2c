/*
 * Draws the panel and handles its clicks in the same pass. A click changes currentSky, and
 * ApplyMaterial then puts that entry of mats on the models. Since mats and currentSky are public
 * and can change between passes, each use checks the index first.
 */
#include "core/diagnostics/Gui.h"

#include <string>

#include "engine/app/Application.h"
#include "engine/platform/Gui.h"
#include "engine/render/Renderer.h"

namespace vd {

void Gui::OnGUI() {
    using engine::GUI;
    using engine::GUIRect;
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());
    const int count = static_cast<int>(mats.size());
    // The list may have changed since the last pass.
    const bool valid = currentSky >= 0 && currentSky < count;

    GUI::SetColor(engine::Color::white());
    const std::string name = valid && mats[static_cast<std::size_t>(currentSky)]
                                 ? mats[static_cast<std::size_t>(currentSky)]->name()
                                 : std::string();
    GUI::Label(GUIRect{width / 2 - 75, 10, 200, 30}, "Skysphere : " + name);
    // The new state takes effect at once: the branch below already draws the layout just chosen.
    toggle = GUI::Toggle(GUIRect{width / 2 - 50, height - 30, 200, 30}, toggle, "Toogle buttons");

    if (toggle) {
        GUI::SetColor(engine::Color(1.0f, 0.75f, 0.5f, 1.0f));
        // The first half goes to the left column, the rest to the right. With 5 materials half is
        // 2: entries 0 and 1 stand left, and entry 3 is second on the right, at y = 10 + 30 * (3 -
        // 2) = 40.
        const int half = count / 2;
        for (int i = 0; i < count; ++i) {
            const bool left = i < half;
            const float x = left ? 10.0f : width - 120.0f;
            const float y = 10.0f + 30.0f * static_cast<float>(left ? i : i - half);
            const auto& material = mats[static_cast<std::size_t>(i)];
            if (GUI::Button(GUIRect{x, y, 110, 20}, material ? material->name() : std::string())) {
                currentSky = i;
                ApplyMaterial();
            }
        }
    } else {
        // An empty list has nowhere to step to.
        if (GUI::Button(GUIRect{5, 5, 50, 30}, "Prev") && count > 0) {
            // Wraps at the start and pulls a stale index back into the list: with 5 materials, 0
            // and 7 both lead to 4.
            currentSky = currentSky <= 0 || currentSky >= count ? count - 1 : currentSky - 1;
            ApplyMaterial();
        }
        if (GUI::Button(GUIRect{width - 55, 5, 50, 30}, "Next") && count > 0) {
            // The mirror case: with 5 materials, 4 and -1 both lead to 0.
            currentSky = currentSky >= count - 1 || currentSky < 0 ? 0 : currentSky + 1;
            ApplyMaterial();
        }
    }
}

void Gui::ApplyMaterial() {
    if (currentSky < 0 || currentSky >= static_cast<int>(mats.size())) return;
    const engine::MaterialPtr& material = mats[static_cast<std::size_t>(currentSky)];
    // Models that are gone or have no renderer are skipped, and the others still get the material.
    for (const auto& model : models)
        if (engine::GameObject* go = model.get())
            if (auto* renderer = go->GetComponent<engine::Renderer>()) renderer->SetMaterial(material);
}

}  // namespace vd
