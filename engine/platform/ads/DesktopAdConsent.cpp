/*
 * Simulates consent gathering: the answer updates the state first, then calls back, so the
 * callback already sees the new consent. Without an engine it runs inside Gather.
 */
#include "engine/platform/ads/DesktopAdConsent.h"

#include <utility>

#include "engine/app/Engine.h"

namespace engine {

DesktopAdConsent::DesktopAdConsent() : mState(std::make_shared<State>()) {}

void DesktopAdConsent::Gather(std::function<void(std::optional<std::string> error)> done) {
    ++mGathers;
    if (!done) return;
    if (mHold) {
        mPending = std::move(done);
        return;
    }
    // Holds the state by shared pointer, so a posted answer works even after this object is gone.
    auto answer = [state = mState, done = std::move(done)] {
        state->canRequest = true;
        state->status = "NotRequired";
        done(std::nullopt);
    };
    if (Engine* engine = Engine::CurrentOrNull()) engine->PostToMainThread(std::move(answer));
    else answer();
}

void DesktopAdConsent::Answer(std::optional<std::string> error, bool allowAds) {
    mState->canRequest = allowAds;
    mState->status = allowAds ? "Obtained" : "Required";
    // Emptied before the call, so the callback may gather again.
    if (auto done = std::exchange(mPending, nullptr)) done(std::move(error));
}

}  // namespace engine
