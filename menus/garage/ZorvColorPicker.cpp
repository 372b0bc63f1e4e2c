/*
 * Turns a thumb's place on a spectrum into a colour and reports it through one event. Touches move
 * the thumb in UpdateThumbPosition, code moves it in SetThumbPosition, and both then sample with
 * GetColor, store the result in mValue and call Report. SetValue is the exception: it stores and
 * reports a colour but leaves the thumb where it is.
 */
#include "menus/garage/ZorvColorPicker.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/events/UICamera.h"
#include "engine/ui/widgets/UITexture.h"
#include "engine/ui/widgets/UIWidget.h"
#include "menus/garage/ColorSpectrum.h"

namespace vd {

engine::ui::UIWidget* ZorvColorPicker::OwnWidget() const { return gameObject()->GetComponent<engine::ui::UIWidget>(); }

std::shared_ptr<engine::Texture2D> ZorvColorPicker::Spectrum() const {
    if (engine::ui::UITexture* t = colorSpectrum.get())
        if (auto tex = std::dynamic_pointer_cast<engine::Texture2D>(t->mainTexture())) return tex;
    return nullptr;
}

void ZorvColorPicker::Awake() {
    // The default texture must be in place before GetColor, which samples it for the starting
    // colour.
    if (engine::ui::UITexture* t = colorSpectrum.get())
        if (!t->mainTexture()) t->SetMainTexture(ColorSpectrum::Texture());
    mValue = GetColor();
    Report();
}

engine::Vector2 ZorvColorPicker::ThumbPosition() const {
    engine::Transform* t = thumb.get();
    if (!t) return {0.0f, 0.0f};
    return {t->localPosition().x, t->localPosition().y};
}

void ZorvColorPicker::SetThumbPosition(engine::Vector2 position) {
    if (engine::Transform* t = thumb.get()) t->SetLocalPosition({position.x, position.y, 0.0f});
    mValue = GetColor();
    Report();
}

void ZorvColorPicker::SetValue(const engine::Color& value) {
    mValue = value;
    Report();
}

engine::Color ZorvColorPicker::GetColor() const {
    engine::ui::UIWidget* own = OwnWidget();
    const float w = own ? static_cast<float>(own->width()) : 0.0f;
    const float h = own ? static_cast<float>(own->height()) : 0.0f;
    // Without a widget of real size there is no place to sample, so the last colour stands.
    if (!(w > 0.0f) || !(h > 0.0f)) return mValue;
    const engine::Vector2 p = ThumbPosition();
    // Shifts the centre origin to the left edge: on a widget 200 wide, x = 50 gives (50 + 100) /
    // 200 = 0.75.
    const float u = (p.x + w / 2.0f) / w;
    const float v = (p.y + h / 2.0f) / h;
    const auto tex = Spectrum();
    if (!tex || tex->width() <= 0 || tex->height() <= 0) return ColorSpectrum::At(u, v);
    // Bilinear over texel centres, clamped at the edges.
    const float fx = std::clamp(u, 0.0f, 1.0f) * tex->width() - 0.5f;
    // The half texel puts whole numbers on texel centres: with height 4, v = 0.5 gives 1.5, an
    // even mix of rows 1 and 2. At v = 0 it gives -0.5, and the clamps below leave row 0 alone.
    const float fy = std::clamp(v, 0.0f, 1.0f) * tex->height() - 0.5f;
    const int x0 = std::clamp(static_cast<int>(std::floor(fx)), 0, tex->width() - 1);
    const int y0 = std::clamp(static_cast<int>(std::floor(fy)), 0, tex->height() - 1);
    const int x1 = std::min(x0 + 1, tex->width() - 1);
    const int y1 = std::min(y0 + 1, tex->height() - 1);
    const float tx = std::clamp(fx - static_cast<float>(x0), 0.0f, 1.0f);
    const float ty = std::clamp(fy - static_cast<float>(y0), 0.0f, 1.0f);
    auto lerp = [](const engine::Color& a, const engine::Color& b, float t) {
        return engine::Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
                             a.a + (b.a - a.a) * t};
    };
    return lerp(lerp(tex->GetPixel(x0, y0), tex->GetPixel(x1, y0), tx),
                lerp(tex->GetPixel(x0, y1), tex->GetPixel(x1, y1), tx), ty);
}

void ZorvColorPicker::OnPress(bool pressed) {
    if (!pressed) return;
    mPressed = true;
    UpdateThumbPosition();
    mValue = GetColor();
    Report();
}

// The press flag was already cleared by the press's own Report, so a drag reports false.
void ZorvColorPicker::OnDrag(const engine::Vector2&) {
    UpdateThumbPosition();
    mValue = GetColor();
    Report();
}

// Takes the touch as a share of the screen, through the camera to a world point, then limits it in
// local space. A touch that slides off the picker therefore holds the thumb at the nearest edge.
void ZorvColorPicker::UpdateThumbPosition() {
    engine::Transform* t = thumb.get();
    engine::ui::UIWidget* own = OwnWidget();
    engine::ui::UICamera* camera = engine::ui::UICamera::current() ? engine::ui::UICamera::current()
                                                                   : engine::ui::UICamera::First();
    if (!t || !own || !camera) return;
    const engine::Vector2 touch = engine::ui::UICamera::lastTouchPosition();
    // At least 1, so a screen size of 0 cannot cause a division by zero.
    const float sw = static_cast<float>(std::max(1, engine::Screen::width()));
    const float sh = static_cast<float>(std::max(1, engine::Screen::height()));
    const engine::Vector3 viewport{std::clamp(touch.x / sw, 0.0f, 1.0f), std::clamp(touch.y / sh, 0.0f, 1.0f), 0.0f};
    t->SetPosition(camera->ViewportToWorldPoint(viewport));
    const float hw = own->width() / 2.0f, hh = own->height() / 2.0f;
    const engine::Vector3 local = t->localPosition();
    t->SetLocalPosition({std::clamp(local.x, -hw, hw), std::clamp(local.y, -hh, hh), 0.0f});
}

void ZorvColorPicker::Report() {
    const bool byPress = mPressed;
    // Cleared before the event, so a handler that sets the value or the thumb does not report a
    // second press.
    mPressed = false;
    OnColorChangeEvent.Invoke(byPress, mValue);
}

}  // namespace vd
