#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vd {

// The phone services a race uses: the banner and medium-rectangle ads, the rewarded videos,
// the leaderboards and the scene loader. The plain form goes to the ad manager, the rewarded
// video face and the game service; tests install scripted ones.
class RaceServices {
public:
    virtual ~RaceServices() = default;

    virtual void ShowBanner();
    virtual void HideMREC();
    virtual bool IsVideoAvaliable();
    virtual void LoadVideo();
    // Calls back once: true when the video was watched to its end.
    virtual void ShowVideo(std::function<void(bool)> onDone);
    virtual void ReportScore(std::string_view key, long long value);
    // The menu scene, on the career level list when asked.
    virtual void LoadMenu(bool openCareerList);
    // The race scene of the race parameters again.
    virtual void LoadGame();

    // The installed services (a plain default when none is).
    static RaceServices& Current();
    // Takes no ownership; nothing restores the default.
    static void Install(RaceServices* services);
};

}  // namespace vd
