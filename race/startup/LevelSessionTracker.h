#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"

namespace vd {

// What one level session came to: load and play times and the full-screen ads during play.
struct LevelSessionResult {
    struct AdBreakdown {
        std::string type;
        int count = 0;
        double seconds = 0;
    };
    std::string levelId;
    double loadSeconds = 0;
    double playSecondsGross = 0;
    double playSecondsNet = 0;
    double adSecondsTotal = 0;
    int adTotalCount = 0;
    std::vector<AdBreakdown> ads;
    std::optional<double> startedAtRealtime;
    std::optional<double> endedAtRealtime;

    // Indented JSON, as the report is logged.
    std::string ToJson() const;
};

// Times each level from its load request, and the full-screen ads shown while it is played.
// One persistent object for the process. All times are real seconds since start-up.
class LevelSessionTracker : public engine::Behaviour {
public:
    enum class AdType { Interstitial = 0, Rewarded = 1, RewardedInterstitial = 2, AppOpen = 3, NativeOverlay = 4 };
    static constexpr int kAdTypeCount = 5;
    struct AdStats {
        int count = 0;
        double seconds = 0;
    };
    static const char* Name(AdType type);

    // The tracker, created on first use.
    static LevelSessionTracker* Instance();

    bool logToConsole = true;
    bool dontDestroyOnLoad = true;
    engine::Event<const LevelSessionResult&> OnLevelEnded;

    void Awake() override;
    void OnDestroy() override;

    void LoadLevel(const std::string& levelId);
    void StartLevel();
    void OnAdOpened(AdType type);
    void OnAdClosed(AdType type);
    LevelSessionResult EndLevel();
    // Subscribers always stay; the argument is kept for callers that name it.
    void ResetSession(bool keepListeners);

    const std::string& LevelId() const { return _levelId; }
    bool Started() const { return _startCalledAt.has_value(); }
    const AdStats& Stats(AdType type) const { return _adStats[static_cast<std::size_t>(type)]; }
    double AdTimeDuringPlay() const { return _adTimeDuringPlay; }

private:
    void CloseAd(AdType type, double at);

    static inline engine::Ref<LevelSessionTracker> _instance;
    std::string _levelId;
    std::optional<double> _loadCalledAt;
    std::optional<double> _startCalledAt;
    bool _adShowing = false;
    double _adOpenedAt = 0;
    AdType _adShowingType = AdType::Interstitial;
    std::array<AdStats, kAdTypeCount> _adStats{};
    double _adTimeDuringPlay = 0;
};

}  // namespace vd
