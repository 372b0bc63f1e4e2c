#pragma once

#include "engine/math/Vector4.h"
#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

enum class SpriteType { Simple, Sliced, Tiled, Filled, Advanced };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class Flip { Nothing, Horizontally, Vertically, Both };

// What sprites and textures share: how the image fills the rectangle.
class UIBasicSprite : public UIWidget {
public:
    Tracked<SpriteType> type = SpriteType::Simple;
    Tracked<FillDirection> fillDirection = FillDirection::Radial360;
    Tracked<bool> invert = false;  // fill from the other end
    Tracked<Flip> flip = Flip::Nothing;

    // Share of a filled sprite that shows, kept within 0..1.
    float fillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);

    std::uint64_t drawVersion() const override;
    // The rectangle, cut to its draw region and fill, as white triangles.
    void FillSprite(SpriteShape& out) const override;

protected:
    UIBasicSprite() { SetDrawKind(DrawKind::Sprite); }
    UIBasicSprite(const UIBasicSprite&) = default;
    // Nine-slice borders: their widths in the widget's own space and in the image (left, bottom,
    // right, top). All zero: the image stretches over the whole rectangle.
    struct Borders {
        Vector4 local;
        Vector4 uv;
    };
    // The shape over the part `uv` (x, y, width, height in 0..1) of whatever image it shows. A
    // simple sprite with borders keeps its corners and edges at their size (sliced), as does a
    // sliced one; a rectangle smaller than its borders shrinks them alike.
    void FillShape(SpriteShape& out, const Vector4& uv, const Borders& borders = {}) const;

private:
    void FillSliced(SpriteShape& out, const Vector4& uv, const Borders& borders, float x0, float y0, float w, float h,
                    bool flipX, bool flipY) const;

    float mFillAmount = 1;
};

}  // namespace engine::ui
