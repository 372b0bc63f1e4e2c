/*
 * Holds a widget's colour, size, pivot, depth and draw region, and answers the render server's
 * question of where to draw it. The setters drop calls that change nothing; otherwise they take a
 * new stamp, which drawVersion passes on as the sign to rebuild the shape. PlaceOnScreen works out
 * order, alpha and clip window afresh on each call, because these also depend on parents, whose
 * changes do not move the widget's stamp.
 */
#include "engine/ui/widgets/UIWidget.h"

#include <algorithm>

#include "engine/app/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/app/Screen.h"
#include "engine/render/RenderServer.h"
#include "engine/ui/events/UIBoxCollider.h"
#include "engine/ui/widgets/UIPanel.h"
#include "engine/ui/widgets/UIRoot.h"

namespace engine::ui {

// One counter serves all widgets, so no two calls in a run give the same stamp. The first is 1,
// which leaves 0 free to mean no version seen yet.
std::uint64_t NextWidgetStamp() {
    static std::uint64_t stamps = 0;
    return ++stamps;
}

void UIWidget::OnEnterWorld() { Engine::Current().render().Register(this); }

void UIWidget::OnExitWorld() {
    // The engine may already be gone when a widget leaves the world, so this asks for it in the
    // form that can give null.
    if (Engine* engine = Engine::CurrentOrNull()) engine->render().Unregister(this);
}

Vector2 PivotOffset(Pivot pivot) {
    switch (pivot) {
        case Pivot::TopLeft:
            return {0.0f, 1.0f};
        case Pivot::Top:
            return {0.5f, 1.0f};
        case Pivot::TopRight:
            return {1.0f, 1.0f};
        case Pivot::Left:
            return {0.0f, 0.5f};
        case Pivot::Center:
            return {0.5f, 0.5f};
        case Pivot::Right:
            return {1.0f, 0.5f};
        case Pivot::BottomLeft:
            return {0.0f, 0.0f};
        case Pivot::Bottom:
            return {0.5f, 0.0f};
        case Pivot::BottomRight:
            return {1.0f, 0.0f};
    }
    // Reached only by a value outside the enum, which is then treated as Center.
    return {0.5f, 0.5f};
}

void UIWidget::SetColor(const Color& color) {
    if (SameSetting(color, mColor)) return;
    mColor = color;
    MarkAsChanged();
}

void UIWidget::SetAlpha(float alpha) {
    if (alpha == mColor.a) return;
    mColor.a = alpha;
    MarkAsChanged();
}

Color UIWidget::finalColor() const {
    Color c = mColor;
    c.a = finalAlpha();
    return c;
}

void UIWidget::SetDepth(int depth) {
    if (depth == mDepth) return;
    mDepth = depth;
    MarkAsChanged();
}

void UIWidget::SetWidth(int width) {
    SetDimensions(width, mHeight);
}

void UIWidget::SetHeight(int height) {
    SetDimensions(mWidth, height);
}

void UIWidget::SetDimensions(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    // Compared after clamping, so a width of -5 on a widget already 0 wide counts as no change.
    if (width == mWidth && height == mHeight) return;
    mWidth = width;
    mHeight = height;
    MarkAsChanged();
    // Comes after the new size is stored, because ResizeCollider reads mWidth and mHeight.
    if (autoResizeBoxCollider) ResizeCollider();
    OnDimensionsChanged();
}

void UIWidget::SetPivot(Pivot pivot) {
    if (pivot == mPivot) return;
    mPivot = pivot;
    MarkAsChanged();
}

void UIWidget::SetDrawRegion(const Vector4& region) {
    // Each side is limited before the comparison, so setting 1.2 where the region already holds 1
    // does not cause a rebuild.
    const Vector4 clamped{Mathf::Clamp01(region.x), Mathf::Clamp01(region.y), Mathf::Clamp01(region.z),
                          Mathf::Clamp01(region.w)};
    if (SameSetting(clamped, mDrawRegion)) return;
    mDrawRegion = clamped;
    MarkAsChanged();
}

// Order is bottom-left, top-left, top-right, bottom-right, with the pivot at the origin. A 100 by
// 40 widget with pivot TopLeft has offset (0, 1), so l = 0, b = -40, r = 100 and t = 0.
std::array<Vector3, 4> UIWidget::localCorners() const {
    Vector2 po = pivotOffset();
    float l = -po.x * static_cast<float>(mWidth);
    float b = -po.y * static_cast<float>(mHeight);
    float r = l + static_cast<float>(mWidth);
    float t = b + static_cast<float>(mHeight);
    return {Vector3{l, b, 0}, Vector3{l, t, 0}, Vector3{r, t, 0}, Vector3{r, b, 0}};
}

// For 100 by 40 and pivot TopLeft this is (50, -20).
Vector3 UIWidget::localCenter() const {
    Vector2 po = pivotOffset();
    return {(0.5f - po.x) * static_cast<float>(mWidth), (0.5f - po.y) * static_cast<float>(mHeight), 0};
}

Vector3 UIWidget::worldCenter() const {
    return transform()->TransformPoint(localCenter());
}

bool UIWidget::isVisible() const {
    return isActiveAndEnabled() && finalAlpha() > 0.001f;
}

UIPanel* UIWidget::panel() const {
    return UIPanel::Find(transform());
}

int UIWidget::raycastDepth() const {
    UIPanel* p = panel();
    // Panel 2 with widget depth 5 gives 2005. Panels stay apart only while widget depths lie
    // within 0 to 999: depth 1000 in panel 1 ties with depth 0 in panel 2.
    return p ? p->depth() * 1000 + mDepth : mDepth;
}

void UIWidget::ResizeCollider() {
    auto* box = GetComponent<UIBoxCollider>();
    if (!box) return;
    box->center = localCenter();
    box->size = {static_cast<float>(mWidth), static_cast<float>(mHeight), 0};
}

// Puts the pivot point inside the given edges: left 10 and right 110 with a centred pivot give x =
// 60. The position keeps its fraction while the size is rounded, and crossed edges end as size 0
// in SetDimensions.
void UIWidget::OnAnchor(float left, float bottom, float right, float top) {
    int w = Mathf::RoundToInt(right - left);
    int h = Mathf::RoundToInt(top - bottom);
    Vector2 po = pivotOffset();
    Vector3 p = transform()->localPosition();
    p.x = left + po.x * (right - left);
    p.y = bottom + po.y * (top - bottom);
    transform()->SetLocalPosition(p);
    SetDimensions(w, h);
}

}  // namespace engine::ui

namespace engine::ui {

bool UIWidget::PlaceOnScreen(ScreenPlacement& out) const {
    const float alpha = finalAlpha();
    // Leaves before anything is written, so out keeps its old content when the result is false.
    if (!isActiveAndEnabled() || alpha <= 0.001f) return false;
    out.order = raycastDepth();
    out.alpha = alpha;
    // Takes the widget's own share out of the final alpha: own 0.5 and final 0.4 give 0.8. The
    // test avoids dividing by an alpha near zero.
    out.parentAlpha = mColor.a > 1e-4f ? alpha / mColor.a : 0.0f;
    const UIRoot* r = root();
    out.own = transform();
    out.root = r ? r->transform() : nullptr;
    // Outside any root, UI pixels are the screen's.
    out.virtualSize = r ? r->virtualSize()
                        : Vector2{static_cast<float>(std::max(Screen::width(), 1)),
                                  static_cast<float>(std::max(Screen::height(), 1))};
    // The window of every clipping panel above the widget, intersected.
    out.clip = ScreenClip{};
    for (const Transform* t = transform(); t; t = t->parent()) {
        const auto* p = t->gameObject()->GetComponent<UIPanel>();
        if (!p || !p->hasClipping()) continue;
        const UIRoot* panelRoot = p->root();
        // Without a root there is no virtual size to turn the corners into fractions, so such a
        // panel does not clip.
        if (!panelRoot) continue;
        const Vector2 size = panelRoot->virtualSize();
        // Starts inside out, so the first corner replaces both bounds.
        float lo[2] = {1e9f, 1e9f}, hi[2] = {-1e9f, -1e9f};
        for (const Vector3& c : p->worldCorners()) {
            const Vector3 q = panelRoot->transform()->InverseTransformPoint(c);
            // The root's origin is mid-screen: on a width of 800, x = -400 gives 0, x = 0 gives
            // 0.5 and x = 400 gives 1.
            const float fx = q.x / size.x + 0.5f, fy = q.y / size.y + 0.5f;
            lo[0] = std::min(lo[0], fx), lo[1] = std::min(lo[1], fy);
            hi[0] = std::max(hi[0], fx), hi[1] = std::max(hi[1], fy);
        }
        // The first clipping panel sets the window and later ones can only shrink it: 0.1 to 0.6
        // met by 0.3 to 0.9 leaves 0.3 to 0.6.
        if (!out.clip.on) out.clip = ScreenClip{true, lo[0], lo[1], hi[0], hi[1]};
        out.clip.left = std::max(out.clip.left, lo[0]), out.clip.bottom = std::max(out.clip.bottom, lo[1]);
        out.clip.right = std::min(out.clip.right, hi[0]), out.clip.top = std::min(out.clip.top, hi[1]);
    }
    return true;
}

}  // namespace engine::ui
