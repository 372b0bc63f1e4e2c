#pragma once

#include <array>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/render/ScreenDrawable.h"
#include "engine/ui/widgets/Tracked.h"
#include "engine/ui/widgets/UIRect.h"

namespace engine::ui {

class UIPanel;

enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

// (0..1, 0..1) from the bottom-left corner: TopLeft is (0, 1), Center (0.5, 0.5).
Vector2 PivotOffset(Pivot pivot);

// A rectangle that draws: depth, whole-pixel size, pivot and colour. The render server draws
// widgets by panel depth, then widget depth; a plain widget draws nothing itself.
class UIWidget : public UIRect, public ScreenDrawable {
public:
    UIWidget() : ScreenDrawable(DrawKind::None) {}
    UIWidget(const UIWidget&) = default;

    const Color& color() const { return mColor; }
    void SetColor(const Color& color);
    float alpha() const override { return mColor.a; }
    void SetAlpha(float alpha) override;
    // Own colour with the inherited final alpha.
    Color finalColor() const;

    int depth() const { return mDepth; }
    void SetDepth(int depth);

    int width() const { return mWidth; }
    int height() const { return mHeight; }
    // Negative sizes are taken as 0.
    void SetWidth(int width);
    void SetHeight(int height);
    void SetDimensions(int width, int height);
    Vector2 localSize() const {
        return {static_cast<float>(mWidth), static_cast<float>(mHeight)};
    }

    Pivot pivot() const { return mPivot; }
    void SetPivot(Pivot pivot);
    Vector2 pivotOffset() const { return PivotOffset(mPivot); }

    // Part of the rectangle drawn, as fractions (left, bottom, right, top); progress bars set it.
    Vector4 drawRegion() const { return mDrawRegion; }
    void SetDrawRegion(const Vector4& region);

    std::array<Vector3, 4> localCorners() const override;
    Vector3 localCenter() const;
    Vector3 worldCenter() const;

    // Active, enabled, and its final alpha above 0.001 (a widget faded out takes no touches).
    bool isVisible() const;
    UIPanel* panel() const;
    // Order of hits and drawing: panel depth first, then widget depth.
    int raycastDepth() const;

    // Keeps a UIBoxCollider on the same object the size of the widget.
    bool autoResizeBoxCollider = false;
    void ResizeCollider();

    // Moves on every change of what the widget draws (colour, size, pivot, region, and each
    // subclass's own settings); the render server rebuilds its shape only then.
    std::uint64_t drawVersion() const override { return mVersion; }
    void MarkAsChanged() { mVersion = NextWidgetStamp(); }
    // Visible, with its order, alpha, transforms and clip window.
    bool PlaceOnScreen(ScreenPlacement& out) const override;
    // Sets the size from the content's natural size where the widget knows it.
    virtual void MakePixelPerfect() {}

protected:
    // The render server draws it while it is in the world.
    void OnEnterWorld() override;
    void OnExitWorld() override;
    void OnAnchor(float left, float bottom, float right, float top) override;
    virtual void OnDimensionsChanged() {}

private:
    Color mColor = Color::white();
    int mDepth = 0;
    int mWidth = 100;
    int mHeight = 100;
    Pivot mPivot = Pivot::Center;
    Vector4 mDrawRegion{0, 0, 1, 1};
    std::uint64_t mVersion = NextWidgetStamp();
};

}  // namespace engine::ui
