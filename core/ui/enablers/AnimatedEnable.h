#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/widgets/UIRect.h"

namespace vd {

// The show-and-hide skeleton the animated enablers share: the widget and its running marks in
// a core shared with the running animations (so an animation outlives the enabler that started
// it), the stored times, the gates in front of Show and Hide and the completions that clear the
// marks. Each enabler adds its own figures (`Extra`, kept in the core) and the animation.
//
// A copy is a new idle enabler on the same widget with the same times; the enabler copies its
// own figures.
template <typename Extra>
class AnimatedEnable {
public:
    engine::ui::UIRect* Rect() const { return mCore ? mCore->rect.get() : nullptr; }

    // Seconds for the short forms; -1 is unset.
    float Duration = -1;
    float Delay = -1;

protected:
    struct Core : Extra {
        engine::Ref<engine::ui::UIRect> rect;
        bool showing = false;
        bool hiding = false;
    };
    // What a Show on an active widget (or a Hide on an inactive one) does with its completion.
    enum class WhenAlready { kReport, kDrop };
    using Settle = std::function<void(engine::ui::UIRect& widget)>;

    explicit AnimatedEnable(engine::ui::UIRect* widget) : mCore(std::make_shared<Core>()) {
        mCore->rect = widget;
    }
    AnimatedEnable(const AnimatedEnable& other)
        : Duration(other.Duration), Delay(other.Delay), mCore(std::make_shared<Core>()) {
        if (other.mCore) mCore->rect = other.mCore->rect;
    }
    AnimatedEnable& operator=(const AnimatedEnable& other) {
        if (this != &other) *this = AnimatedEnable(other);
        return *this;
    }
    AnimatedEnable(AnimatedEnable&&) noexcept = default;
    AnimatedEnable& operator=(AnimatedEnable&&) noexcept = default;
    ~AnimatedEnable() = default;

    bool Showing() const { return mCore && mCore->showing; }
    bool Hiding() const { return mCore && mCore->hiding; }

    // Unset times become 0.1 s and 0 s, and are stored.
    void UseDefaultTimes() {
        if (Duration == -1.0f) Duration = 0.1f;
        if (Delay == -1.0f) Delay = 0.0f;
    }

    // The widget when a show may start; none without a widget, on an active widget or while a
    // show is marked running (unless `ignoreMark`).
    engine::ui::UIRect* ShowGate(std::function<void()>& onComplete, WhenAlready already,
                                 bool ignoreMark = false) const {
        engine::ui::UIRect* widget = Rect();
        if (!widget) return nullptr;
        if (widget->gameObject()->activeInHierarchy()) {
            if (already == WhenAlready::kReport && onComplete) onComplete();
            return nullptr;
        }
        if (mCore->showing && !ignoreMark) return nullptr;
        return widget;
    }
    // The same for a hide: none on an inactive widget or while a hide is marked running.
    engine::ui::UIRect* HideGate(std::function<void()>& onComplete, WhenAlready already,
                                 bool ignoreMark = false) const {
        engine::ui::UIRect* widget = Rect();
        if (!widget) return nullptr;
        if (!widget->gameObject()->activeInHierarchy()) {
            if (already == WhenAlready::kReport && onComplete) onComplete();
            return nullptr;
        }
        if (mCore->hiding && !ignoreMark) return nullptr;
        return widget;
    }

    // A show's completion: settles the widget, clears the show mark, then runs `done`.
    std::function<void()> ShowDone(std::function<void()> done, Settle settle = {}) const {
        return [core = mCore, settle = std::move(settle), done = std::move(done)] {
            if (auto* w = core->rect.get(); w && settle) settle(*w);
            core->showing = false;
            if (done) done();
        };
    }
    // A hide's completion: settles the widget, clears the hide mark before the object goes off
    // (so its disable hooks see it idle), deactivates it, then runs `done`.
    std::function<void()> HideDone(std::function<void()> done, Settle settle = {}) const {
        return [core = mCore, settle = std::move(settle), done = std::move(done)] {
            auto* w = core->rect.get();
            if (w && settle) settle(*w);
            core->hiding = false;
            if (w) w->gameObject()->SetActive(false);
            if (done) done();
        };
    }

    std::shared_ptr<Core> mCore;
};

}  // namespace vd
