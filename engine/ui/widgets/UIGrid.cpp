/*
 * Places the children of its transform in cells, or snaps them to the nearest cell. GetChildList
 * decides which children count and in what order, and GetChild, GetIndex and Reposition all go
 * through it, so an index means the same in each. The list is built afresh on each call, and the
 * position sorts read where the children stand at that moment.
 */
#include "engine/ui/widgets/UIGrid.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"

namespace engine::ui {

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list;
    // Looks at the child's own active flag, not at that of its parents.
    for (Transform* child : transform()->Children())
        if (!hideInactive || child->gameObject()->activeSelf()) list.push_back(child);
    switch (sorting) {
        case Sorting::None:
            break;
        case Sorting::Alphabetic:
            // Stable sorts keep children with equal keys in their order under the parent.
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                return a->gameObject()->name() < b->gameObject()->name();
            });
            break;
        case Sorting::Horizontal:
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                return a->localPosition().x < b->localPosition().x;
            });
            break;
        case Sorting::Vertical:
            std::stable_sort(list.begin(), list.end(), [](Transform* a, Transform* b) {
                // Larger y first, since y points up and the list reads from the top down.
                return a->localPosition().y > b->localPosition().y;
            });
            break;
        case Sorting::Custom:
            // Without a function the children keep their order under the parent.
            if (onCustomSort) std::stable_sort(list.begin(), list.end(), onCustomSort);
            break;
    }
    return list;
}

Transform* UIGrid::GetChild(int index) const {
    auto list = GetChildList();
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)] : nullptr;
}

int UIGrid::GetIndex(const Transform* t) const {
    auto list = GetChildList();
    auto it = std::find(list.begin(), list.end(), t);
    // -1 also for a child that is left out because it is inactive.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void UIGrid::AddChild(Transform* t, bool sort) {
    if (!t) return;
    t->SetParent(transform(), false);
    // With sort false the child stays where its local pose puts it until the next Reposition.
    if (sort) Reposition();
}

bool UIGrid::RemoveChild(Transform* t) {
    // Only direct children can be removed; for others nothing moves.
    if (!t || t->parent() != transform()) return false;
    t->SetParent(nullptr, true);
    Reposition();
    return true;
}

void UIGrid::Reposition() {
    auto list = GetChildList();
    if (arrangement == Arrangement::CellSnap) {
        for (Transform* t : list) {
            Vector3 p = t->localPosition();
            // A cell size of 0 or less leaves that axis alone and avoids dividing by zero. With
            // cells 200 wide, x = 230 is 1.15 cells and snaps to 200.
            if (cellWidth > 0) p.x = Mathf::Round(p.x / cellWidth) * cellWidth;
            if (cellHeight > 0) p.y = Mathf::Round(p.y / cellHeight) * cellHeight;
            t->SetLocalPosition(p);
        }
    } else {
        int x = 0, y = 0, maxX = 0, maxY = 0;
        std::vector<Vector3> positions;
        positions.reserve(list.size());
        for (Transform* t : list) {
            Vector3 p = t->localPosition();
            // x counts along a line and y counts lines; Vertical swaps their roles, so its lines
            // run downward. With maxPerLine 3 the fourth child has x = 0, y = 1: (0, -200) in
            // rows, (200, 0) in columns. The child's z is kept.
            if (arrangement == Arrangement::Horizontal) {
                p.x = cellWidth * static_cast<float>(x);
                p.y = -cellHeight * static_cast<float>(y);
            } else {
                p.x = cellWidth * static_cast<float>(y);
                p.y = -cellHeight * static_cast<float>(x);
            }
            positions.push_back(p);
            // Taken before x moves on, so these are the highest indices in use, not counts.
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
            if (maxPerLine > 0 && ++x >= maxPerLine) {
                x = 0;
                ++y;
            } else if (maxPerLine <= 0) {
                ++x;
            }
        }
        if (pivot != Pivot::TopLeft && !list.empty()) {
            // Shift the whole block so the pivot point of its cell centres sits at the origin.
            const Vector2 po = PivotOffset(pivot);
            const bool horizontal = arrangement == Arrangement::Horizontal;
            // Four children in rows of 3 with 200 x 200 cells span w = 400, h = 200. A pivot
            // offset of (0.5, 0.5) gives fx = 200, fy = -100, so the first cell moves from (0, 0)
            // to (-200, 100) and the block is centred on the origin.
            const float w = cellWidth * static_cast<float>(horizontal ? maxX : maxY);
            const float h = cellHeight * static_cast<float>(horizontal ? maxY : maxX);
            const float fx = Mathf::LerpUnclamped(0.0f, w, po.x);
            const float fy = Mathf::LerpUnclamped(-h, 0.0f, po.y);
            for (auto& p : positions) {
                p.x -= fx;
                p.y -= fy;
            }
        }
        for (std::size_t i = 0; i < list.size(); ++i) list[i]->SetLocalPosition(positions[i]);
    }
    if (onReposition) onReposition();
}

void UIGrid::Start() {
    Reposition();
}

void UIGrid::Update() {
    if (!repositionNow) return;
    // Cleared before the layout runs, so a request made inside onReposition is kept for the next
    // Update.
    repositionNow = false;
    Reposition();
}

}  // namespace engine::ui
