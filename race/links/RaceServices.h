#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace vd {

// The phone services a race uses: the banner and medium-rectangle ads, the rewarded videos,
// the leaderboards and the scene loader. The plain form goes to the ad manager, the rewarded
// video face and the game service; the game's start-up installs it, tests install scripted
// ones.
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

    // The installed services (the plain form when none is).
    static RaceServices& Current();
    // Takes no ownership; none goes back to the plain form, as not installed.
    static void Install(RaceServices* services);
    static bool Installed();
    // The plain form, for the game's start-up to install.
    static RaceServices& Plain();
};

}  // namespace vd
