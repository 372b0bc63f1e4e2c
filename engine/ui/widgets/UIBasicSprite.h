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
    // The shape over the part `uv` (x, y, width, height in 0..1) of whatever image it shows.
    void FillShape(SpriteShape& out, const Vector4& uv) const;

private:
    float mFillAmount = 1;
};

}  // namespace engine::ui
