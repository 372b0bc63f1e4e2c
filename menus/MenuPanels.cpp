/*
 * Keeps a table of named panels, each holding a widget with either a slide or a fade. Adding a
 * panel fixes how it moves; showing and hiding then go by name through one shared routine that
 * picks the effect. Names that were not added, or were added with a null widget, are tolerated
 * throughout.
 */
#include "menus/MenuPanels.h"

#include <cmath>
#include <utility>

#include "core/ui/UIRootUtils.h"
#include "engine/core/GameObject.h"

namespace vd {

// The move from the widget's present place to 20 units past the chosen edge. For kBottom with H =
// 720, at.y = -300 and h = 40 it is -(-300 + 360 + 40) - 20 = -120.
engine::Vector3 MenuPanels::HideOffset(engine::ui::UIWidget& widget, Edge edge) {
    const engine::Vector3 at = UIRootUtils::RootCoordinates(widget.transform()->position());
    const float W = UIRootUtils::Width();
    const float H = UIRootUtils::Height();
    const float w = static_cast<float>(widget.width() / 2);
    const float h = static_cast<float>(widget.height() / 2);
    const float ly = widget.transform()->localPosition().y;
    switch (edge) {
        case Edge::kBottomLocal: return {0, -(ly + H / 2 + h) - 20, 0};
        case Edge::kBottom: return {0, -(at.y + H / 2 + h) - 20, 0};
        case Edge::kRight: return {W / 2 - std::abs(at.x) + w + 20, 0, 0};
        case Edge::kTop: return {0, H / 2 - std::abs(at.y) + h + 20, 0};
        case Edge::kLeft: return {-(at.x + W / 2 + w) - 20, 0, 0};
        // The same distance as kBottom, but upwards.
        case Edge::kOverlay: return {0, at.y + H / 2 + h + 20, 0};
        case Edge::kNone: break;
    }
    return {};
}

// The offset is measured once, here, so the widget's position and size at this moment count.
// Adding a name again replaces its entry.
void MenuPanels::Add(const std::string& name, engine::ui::UIWidget* widget, Edge edge) {
    Entry entry;
    entry.widget = widget;
    if (widget) entry.slide.emplace(widget, HideOffset(*widget, edge));
    mEntries[name] = std::move(entry);
}

void MenuPanels::AddFade(const std::string& name, engine::ui::UIWidget* widget) {
    Entry entry;
    entry.widget = widget;
    if (widget) entry.fade.emplace(widget, 0.0f);
    mEntries[name] = std::move(entry);
}

void MenuPanels::Show(const std::string& name, float time, float delay, std::function<void()> done,
                      int ease) {
    Animate(name, true, time, delay, std::move(done), ease);
}

void MenuPanels::Hide(const std::string& name, float time, float delay, std::function<void()> done,
                      int ease) {
    Animate(name, false, time, delay, std::move(done), ease);
}

// A panel that is not there, or that neither slides nor fades, is done at once.
void MenuPanels::Animate(const std::string& name, bool show, float time, float delay,
                         std::function<void()> done, int ease) {
    auto it = mEntries.find(name);
    Entry* e = it == mEntries.end() || !it->second.widget ? nullptr : &it->second;
    if (e && e->slide) {
        if (show)
            e->slide->Show(time, delay, std::move(done), {}, ease);
        else
            e->slide->Hide(time, delay, std::move(done), {}, ease);
    } else if (e && e->fade) {
        // Fades take no easing, so ease has no effect here.
        if (show)
            e->fade->Show(time, delay, std::move(done));
        else
            e->fade->Hide(time, delay, std::move(done));
    } else if (done) {
        // Runs before Show or Hide returns, so a chain of steps goes on without the panel.
        done();
    }
}

void MenuPanels::SetActive(const std::string& name, bool on) {
    if (auto* w = Widget(name)) w->gameObject()->SetActive(on);
}

// An unknown name or null widget counts as inactive.
bool MenuPanels::IsActive(const std::string& name) const {
    auto* w = Widget(name);
    return w && w->gameObject()->activeSelf();
}

engine::ui::UIWidget* MenuPanels::Widget(const std::string& name) const {
    auto it = mEntries.find(name);
    // Looking up with find leaves the table unchanged for unknown names.
    return it == mEntries.end() ? nullptr : it->second.widget.get();
}

}  // namespace vd
