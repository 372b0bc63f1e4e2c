/*
 * Finds the UI objects under a screen point and converts points between the screen and a root's
 * UI. Candidates filters the boxes down to those a touch could reach, Above ranks them by depth,
 * then draw order, then box age, and At takes the best in one pass where AllAt sorts them. Both
 * share that ranking, so the first of AllAt is what At returns. Nothing is kept between calls.
 */
#include "engine/ui/events/UIHitTest.h"

#include <algorithm>
#include <utility>

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

namespace {

struct Candidate {
    GameObject* object;
    int depth;
    const UIWidget* drawn;  // the widget whose depth counts, for the order at equal depth
    std::size_t box;        // creation order of the box
    long drawIndex = -2;    // found only when depths tie
};

// Raycast depth of a box: its own widget's, else its deepest visible child widget's, else its
// panel's. False when its own widget is not visible.
bool DepthOf(GameObject* go, int& depth, const UIWidget*& drawn) {
    drawn = nullptr;
    if (auto* w = go->GetComponent<UIWidget>()) {
        // An invisible widget of its own rules the box out even when child widgets are visible.
        if (!w->isVisible()) return false;
        depth = w->raycastDepth();
        drawn = w;
        return true;
    }
    for (auto* w : go->GetComponentsInChildren<UIWidget>()) {
        if (!w->isVisible()) continue;
        // The first visible child sets the depth whatever its value, so children at -5 and -3 give
        // -3 and not the caller's initial 0.
        if (!drawn || w->raycastDepth() > depth) {
            depth = w->raycastDepth();
            drawn = w;
        }
    }
    // Also reached when all child widgets are invisible: such a box still takes touches, at 2000
    // for a panel of depth 2.
    if (!drawn) {
        UIPanel* p = UIPanel::Find(go->transform());
        depth = p ? p->depth() * 1000 : 0;
    }
    return true;
}

// Position in the render server's list, the order the front-end draws equal depths in.
long DrawIndex(const UIWidget* w) {
    // -1 ranks a box without a listed widget below the drawn ones at equal depth, and differs from
    // the -2 that marks an index not looked up yet.
    if (!w) return -1;
    const auto& list = Engine::Current().render().widgets();
    auto it = std::find(list.begin(), list.end(), w);
    return it == list.end() ? -1 : static_cast<long>(it - list.begin());
}

// True when a lies above b.
bool Above(Candidate& a, Candidate& b) {
    if (a.depth != b.depth) return a.depth > b.depth;
    if (a.drawIndex == -2) a.drawIndex = DrawIndex(a.drawn);
    if (b.drawIndex == -2) b.drawIndex = DrawIndex(b.drawn);
    if (a.drawIndex != b.drawIndex) return a.drawIndex > b.drawIndex;
    // The index differs for each box, which makes the order strict, as std::sort needs.
    return a.box > b.box;
}

std::vector<Candidate> Candidates(const Vector2& screenPos) {
    std::vector<Candidate> out;
    if (!Engine::CurrentOrNull()) return out;
    std::vector<std::pair<const UIRoot*, Vector3>> points;  // one per root met
    // A copy: widgets may be made by lazy look-ups while the boxes are read.
    const std::vector<UIBoxCollider*> boxes = UIBoxCollider::All();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        UIBoxCollider* box = boxes[i];
        if (!box->IsAlive() || !box->IsQueryable()) continue;
        GameObject* go = box->gameObject();
        const UIRoot* root = UIRoot::Find(go);
        auto at = std::find_if(points.begin(), points.end(), [root](const auto& p) { return p.first == root; });
        // The point is converted once for each root; objects without a root share the null entry.
        if (at == points.end()) at = points.insert(points.end(), {root, UIHitTest::ScreenToWorld(root, screenPos)});
        const Vector3 world = at->second;
        // Tested before the depth, so the search through child widgets runs only for boxes under
        // the point.
        if (!box->ContainsWorldPoint(world)) continue;
        Candidate c{go, 0, nullptr, i};
        if (!DepthOf(go, c.depth, c.drawn)) continue;
        if (UIPanel* p = UIPanel::Find(go->transform()); p && !p->IsVisible(world)) continue;
        out.push_back(c);
    }
    return out;
}

}  // namespace

GameObject* UIHitTest::At(const Vector2& screenPos) {
    std::vector<Candidate> all = Candidates(screenPos);
    Candidate* best = nullptr;
    for (auto& c : all)
        if (!best || Above(c, *best)) best = &c;
    return best ? best->object : nullptr;
}

std::vector<GameObject*> UIHitTest::AllAt(const Vector2& screenPos) {
    std::vector<Candidate> all = Candidates(screenPos);
    std::sort(all.begin(), all.end(), [](Candidate& a, Candidate& b) { return Above(a, b); });
    std::vector<GameObject*> out;
    out.reserve(all.size());
    for (auto& c : all) out.push_back(c.object);
    return out;
}

// Local space has its origin at the screen centre. At 1280 x 720 with an adjustment of 1.5, pixel
// (960, 360) is local (480, 0). Without a root the local point is returned as the world point.
Vector3 UIHitTest::ScreenToWorld(const UIRoot* root, const Vector2& screenPos) {
    const float k = root ? root->pixelSizeAdjustment() : 1.0f;
    const Vector3 local{(screenPos.x - static_cast<float>(Screen::width()) * 0.5f) * k,
                        (screenPos.y - static_cast<float>(Screen::height()) * 0.5f) * k, 0};
    return root ? root->transform()->TransformPoint(local) : local;
}

// Undoes ScreenToWorld and drops z: local x 480 gives 480 / 1.5 + 640 = 960 again.
Vector2 UIHitTest::WorldToScreen(const UIRoot* root, const Vector3& world) {
    const float k = root ? root->pixelSizeAdjustment() : 1.0f;
    const Vector3 local = root ? root->transform()->InverseTransformPoint(world) : world;
    return {local.x / k + static_cast<float>(Screen::width()) * 0.5f,
            local.y / k + static_cast<float>(Screen::height()) * 0.5f};
}

Vector2 UIHitTest::ScreenPointOf(const GameObject* go) {
    // This is also a real screen corner, so a caller that must tell the two apart checks for null
    // first.
    if (!go) return {0, 0};
    Vector3 world = go->transform()->position();
    if (auto* box = go->GetComponent<UIBoxCollider>()) {
        world = go->transform()->TransformPoint(box->effectiveCenter());
    } else if (auto* w = go->GetComponent<UIWidget>()) {
        world = w->worldCenter();
    }
    return WorldToScreen(UIRoot::Find(go), world);
}

std::string UIHitTest::PathOf(const GameObject* go) {
    std::string path;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent())
        path = path.empty() ? t->gameObject()->name() : t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace engine::ui
