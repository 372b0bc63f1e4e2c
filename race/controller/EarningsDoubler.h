#pragma once

#include <functional>
#include <memory>

namespace vd {

class RaceServices;

// The game-over screen's offer to double a race's earnings for a watched rewarded video. It pays
// once per race, whatever the player or the video service does: a press while a video shows
// starts nothing, only the first answer of the video shown counts (a service that calls back
// twice pays once), and a payment made stays made. An answer that comes after the race scene has
// gone still pays the player, what was offered at the press.
class EarningsDoubler {
public:
    // Stores `amount` more for the player; false when it could not be stored.
    using Pay = std::function<bool(int amount)>;

    // Shows a video for `amount` unless one shows or the earnings were doubled already (false
    // then). `onPaid` runs once the payment is stored.
    bool Offer(RaceServices& services, int amount, Pay pay, std::function<void()> onPaid);

    bool Showing() const { return mState->showing; }
    bool Paid() const { return mState->paid; }

private:
    // Shared with the video's answer, which may outlive the race.
    struct State {
        bool showing = false;
        bool paid = false;
    };
    std::shared_ptr<State> mState = std::make_shared<State>();
};

}  // namespace vd
