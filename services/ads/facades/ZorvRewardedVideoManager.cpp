/*
 * Turns the ad manager's two callbacks, reward and no reward, into one answer for the caller of
 * ShowVideo. The pending callback waits in mVideoWathced and is taken out as it is answered, which
 * keeps it from being called twice.
 */
#include "services/ads/facades/ZorvRewardedVideoManager.h"

#include <utility>

#include "engine/core/Log.h"
#include "services/ads/AdManager.h"

namespace vd {

bool ZorvRewardedVideoManager::IsVideoAvaliable() const {
    auto* ads = AdManager::Instance();
    return ads && ads->IsAdReady(AdUnitConfig::AdType::Rewarded);
}

void ZorvRewardedVideoManager::ShowVideo(std::function<void(bool)> watched) {
    auto* ads = AdManager::Instance();
    if (ads && ads->IsFullScreenShowing()) {
        // One video at a time: a second press while one shows starts nothing.
        engine::Log::Info("[ZorvRewardedVideoManager] A video is already showing");
        if (watched) watched(false);
        return;
    }
    // Numbers this show so that a late refusal can be matched to it: if show 1 is replaced by show
    // 2, a refusal carrying 1 no longer equals mShow and leaves the callback of show 2 alone.
    const std::uint64_t show = ++mShow;
    // A show still waiting for its answer is over: its caller hears "not watched".
    if (auto previous = std::exchange(mVideoWathced, std::move(watched))) previous(false);
    if (!ads) {
        OnVideoNotWatched(show);
        return;
    }
    // The callbacks look the facade up through this reference, since the answer may come after its
    // scene has gone.
    engine::Ref<ZorvRewardedVideoManager> self(this);
    ads->ShowReward(
        [self] {
            if (auto* facade = self.get()) facade->OnVideoWatched();
        },
        "",
        [self, show] {
            if (auto* facade = self.get()) facade->OnVideoNotWatched(show);
        },
        this);
}

void ZorvRewardedVideoManager::OnVideoWatched() {
    mReload.InvokeLater(this, 0.5f, [this] { LoadVideo(); });
    OnVideoWatchedEvent.Invoke();
    // Emptied before the call, so the callback may itself start a new show and store a new one.
    if (auto watched = std::exchange(mVideoWathced, nullptr)) watched(true);
}

void ZorvRewardedVideoManager::OnVideoNotWatched(std::uint64_t show) {
    if (show != mShow) return;
    if (auto watched = std::exchange(mVideoWathced, nullptr)) watched(false);
}

void ZorvRewardedVideoManager::OnVideoLoaded(bool loaded) {
    if (loaded) OnVideoReadyEvent.Invoke();
}

}  // namespace vd
