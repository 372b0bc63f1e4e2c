#pragma once

#include <cstdint>
#include <functional>

#include "core/singletons/ZorvSingleManager.h"
#include "core/timers/DelayedInvoke.h"
#include "engine/core/Event.h"

namespace vd {

// The rewarded-video face the race and the gifts screen ask; the ad manager does the work. A
// scene manager: a reward still pending when its scene goes is never delivered.
class ZorvRewardedVideoManager : public ZorvSingleManager<ZorvRewardedVideoManager> {
public:
    // Nothing to do: the ad manager keeps rewarded ads loaded itself.
    void LoadVideo() {}
    // A rewarded ad, a rewarded interstitial or an interstitial is loaded.
    bool IsVideoAvaliable() const;
    // Shows a rewarded video. `watched` (may be empty) hears exactly once: true when the reward
    // was earned, false when none comes (nothing to show, closed before the reward, replaced by
    // a newer show). While a video is on the screen a second show starts nothing and its
    // `watched` hears false at once; the one on the screen keeps its answer.
    void ShowVideo(std::function<void(bool)> watched);

    // The reward arrived: raises OnVideoWatchedEvent, then tells the caller.
    void OnVideoWatched();
    void OnVideoLoaded(bool loaded);

    engine::Event<> OnVideoReadyEvent;
    engine::Event<> OnVideoWatchedEvent;

private:
    void OnVideoNotWatched(std::uint64_t show);

    std::function<void(bool)> mVideoWathced;
    std::uint64_t mShow = 0;
    DelayedInvoke mReload;
};

}  // namespace vd
