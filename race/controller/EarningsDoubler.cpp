/*
 * Offers one video at a time and pays on a positive answer, with the state held in a shared object
 * that the answer keeps alive.
 */
#include "race/controller/EarningsDoubler.h"

#include <utility>

#include "engine/core/Log.h"
#include "race/links/RaceServices.h"

namespace vd {

bool EarningsDoubler::Offer(RaceServices& services, int amount, Pay pay, std::function<void()> onPaid) {
    if (mState->showing || mState->paid) return false;
    // Set before the call because ShowVideo may answer at once, as it does without a video
    // manager.
    mState->showing = true;
    services.ShowVideo([state = mState, amount, pay = std::move(pay), onPaid = std::move(onPaid)](bool watched) {
        if (!state->showing) return;  // a second answer to the same video
        state->showing = false;
        // An unwatched video or a failed payment leaves paid false, so the player may try again.
        if (!watched || state->paid) return;
        if (!pay || !pay(amount)) {
            engine::Log::Error("The doubled earnings could not be stored");
            return;
        }
        state->paid = true;
        if (onPaid) onPaid();
    });
    return true;
}

}  // namespace vd
