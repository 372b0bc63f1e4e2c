#pragma once

#include <cstdint>
#include <functional>

#include "core/singletons/ZorvSingleManager.h"
#include "engine/core/Event.h"

namespace vd {

// The rewarded-video face the race and the gifts screen ask; the ad manager does the work.
class ZorvRewardedVideoManager : public ZorvSingleManager<ZorvRewardedVideoManager> {
public:
    // Nothing to do: the ad manager keeps rewarded ads loaded itself.
    void LoadVideo();
    // A rewarded ad, a rewarded interstitial or an interstitial is loaded.
    bool IsVideoAvaliable() const;
    // Shows a rewarded video. `watched` (may be empty) hears true once the reward is earned, or
    // false when none comes: nothing to show, closed before the reward, or a newer show.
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
};

}  // namespace vd
