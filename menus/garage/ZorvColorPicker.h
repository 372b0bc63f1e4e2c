#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/events/UIEventReceiver.h"

namespace engine {
class Texture2D;
class Transform;
}  // namespace engine
namespace engine::ui {
class UITexture;
class UIWidget;
}  // namespace engine::ui

namespace vd {

// The paint picker: a thumb on a colour spectrum. A press moves the thumb to the touch and
// reports the colour as made by a press; a drag moves it and reports it without; placing the
// thumb from code reports it the same way. Thumb positions are local to the picker's own
// widget, (0, 0) at its centre.
class ZorvColorPicker : public engine::Behaviour, public engine::ui::UIEventReceiver {
public:
    engine::Ref<engine::ui::UITexture> colorSpectrum;
    engine::Ref<engine::Transform> thumb;

    // (changedByPress, colour)
    engine::Event<bool, engine::Color> OnColorChangeEvent;

    const engine::Color& Value() const { return mValue; }
    void SetValue(const engine::Color& value);
    engine::Vector2 ThumbPosition() const;
    // Placed as given, not limited to the spectrum.
    void SetThumbPosition(engine::Vector2 position);
    // Bilinear sample of the spectrum at the thumb; outside it, the nearest edge.
    engine::Color GetColor() const;

    void Awake() override;
    void OnPress(bool pressed) override;
    void OnDrag(const engine::Vector2& delta) override;

private:
    void UpdateThumbPosition();
    void Report();
    engine::ui::UIWidget* OwnWidget() const;
    std::shared_ptr<engine::Texture2D> Spectrum() const;

    engine::Color mValue = engine::Color::white();
    bool mPressed = false;
};

}  // namespace vd
