#pragma once

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

// Lays its children out in cells: rows of maxPerLine (0 = one line) cells of cellWidth x
// cellHeight, x to the right and y downward from the first cell, shifted by the pivot over the
// whole block. Repositions at start, when repositionNow is set, or on Reposition().
class UIGrid : public Behaviour {
public:
    enum class Arrangement { Horizontal, Vertical, CellSnap };
    enum class Sorting { None, Alphabetic, Horizontal, Vertical, Custom };

    UIGrid() = default;
    UIGrid(const UIGrid&) = default;

    Arrangement arrangement = Arrangement::Horizontal;
    Sorting sorting = Sorting::None;
    Pivot pivot = Pivot::TopLeft;
    int maxPerLine = 0;
    float cellWidth = 200;
    float cellHeight = 200;
    bool hideInactive = true;
    std::function<bool(Transform*, Transform*)> onCustomSort;
    std::function<void()> onReposition;
    bool repositionNow = false;

    // Children in layout order (inactive ones left out when hideInactive).
    std::vector<Transform*> GetChildList() const;
    Transform* GetChild(int index) const;
    int GetIndex(const Transform* t) const;
    // Parents the object to the grid (keeping its local pose) and repositions.
    void AddChild(Transform* t, bool sort = true);
    bool RemoveChild(Transform* t);

    void Reposition();

    void Start() override;
    void Update() override;
};

}  // namespace engine::ui
