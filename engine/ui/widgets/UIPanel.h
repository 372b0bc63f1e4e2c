#pragma once

#include <array>

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/ui/widgets/UIRect.h"

namespace engine::ui {

class UIWidget;

enum class Clipping { None, TextureMask, SoftClip, ConstrainButDontClip };

// A group of widgets drawn together, with its own depth, an alpha that multiplies its children's,
// and an optional clipping window (scroll views move the panel and shift the clip offset back, so
// the window stays put while the content slides under it).
class UIPanel : public UIRect {
public:
    UIPanel() = default;
    UIPanel(const UIPanel&) = default;

    float alpha() const override { return mAlpha; }
    void SetAlpha(float alpha) override;

    int depth() const { return mDepth; }
    void SetDepth(int depth) { mDepth = depth; }

    Clipping clipping = Clipping::None;
    // Window centre (x, y) and size (z = width, w = height) in the panel's local space.
    Vector4 baseClipRegion{0, 0, 300, 200};
    Vector2 clipOffset{0, 0};
    Vector2 clipSoftness{4, 4};

    // Clips its children (soft clip or texture mask).
    bool hasClipping() const { return clipping == Clipping::SoftClip || clipping == Clipping::TextureMask; }
    // Whether the window limits scroll views (clipping or constrain-only).
    bool hasCumulativeClipping() const { return clipping != Clipping::None; }
    // The window in local space, clip offset applied; without clipping the UI root's screen.
    Vector4 finalClipRegion() const;
    float width() const { return finalClipRegion().z; }
    float height() const { return finalClipRegion().w; }
    Vector2 GetViewSize() const;

    std::array<Vector3, 4> localCorners() const override;

    // A world point inside the window of this panel and of every clipping panel above it.
    bool IsVisible(const Vector3& worldPoint) const;

    // The nearest panel on this object or above it.
    static UIPanel* Find(const Transform* t);

protected:
    void OnAnchor(float left, float bottom, float right, float top) override;

private:
    float mAlpha = 1;
    int mDepth = 0;
};

}  // namespace engine::ui
