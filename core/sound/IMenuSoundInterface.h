#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace vd {

// The menu sounds a screen may ask for. Screens hold this, never the sound player's class.
class IMenuSoundInterface {
public:
    virtual ~IMenuSoundInterface() = default;
    virtual void PlayButtonSound() = 0;
    virtual void PlayCashRegisterSound() = 0;
    virtual void PlaySetupSound() = 0;
    // The timed sounds play for the given real seconds, pauses included.
    virtual void PlayCashSound(float time) = 0;
    virtual void PlayGoldSound(float time) = 0;
    virtual void PlayTypingSound(float time) = 0;
    virtual void PlayAchievementSound() = 0;
    // A volume of 0 stops it; a negative volume leaves the volume alone.
    virtual void PlayLoopedTikTakSound(bool play, float aVolume) = 0;
};

// A sound interface found on a scene object, held weakly: it reads empty once the component
// that implements it is gone.
class MenuSoundRef {
public:
    MenuSoundRef() = default;
    // The first component of the transform's object that implements the interface.
    explicit MenuSoundRef(const engine::Transform* holder) {
        if (!holder || !holder->gameObject()) return;
        for (const auto& component : holder->gameObject()->Components())
            if (dynamic_cast<IMenuSoundInterface*>(component.get())) {
                mComponent = component.get();
                return;
            }
    }

    IMenuSoundInterface* get() const {
        return dynamic_cast<IMenuSoundInterface*>(mComponent.get());
    }
    IMenuSoundInterface* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    void PlayButtonSound() const {
        if (auto* sound = get()) sound->PlayButtonSound();
    }

private:
    engine::Ref<engine::Component> mComponent;
};

}  // namespace vd
