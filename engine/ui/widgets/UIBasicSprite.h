#pragma once

#include "engine/ui/widgets/UIWidget.h"

namespace engine::ui {

enum class SpriteType { Simple, Sliced, Tiled, Filled, Advanced };
enum class FillDirection { Horizontal, Vertical, Radial90, Radial180, Radial360 };
enum class Flip { Nothing, Horizontally, Vertically, Both };

// What sprites and textures share: how the image fills the rectangle.
class UIBasicSprite : public UIWidget {
public:
    SpriteType type = SpriteType::Simple;
    FillDirection fillDirection = FillDirection::Radial360;
    bool invert = false;  // fill from the other end
    Flip flip = Flip::Nothing;

    // Share of a filled sprite that shows, kept within 0..1.
    float fillAmount() const { return mFillAmount; }
    void SetFillAmount(float amount);

protected:
    UIBasicSprite() = default;
    UIBasicSprite(const UIBasicSprite&) = default;

private:
    float mFillAmount = 1;
};

}  // namespace engine::ui
