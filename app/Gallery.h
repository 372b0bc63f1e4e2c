#pragma once

#include <filesystem>
#include <string>

namespace vd {
class GameManager;
}

namespace vd::app {

class FrameLoop;

// Photographs the whole game into a folder of PNGs, played as a player would through the real
// screens: every screen and dialog of the menu, each catalogue car in the garage, and a race on
// each map at each time of day with its HUD (the count-down, the pause menu and the game over
// once). A tap that cannot be made is logged and the walk goes on.
class Gallery {
public:
    Gallery(FrameLoop& loop, std::filesystem::path folder) : mLoop(loop), mFolder(std::move(folder)) {}

    // False with the reason when the folder cannot be written or the menu never shows; the
    // number of pictures written in `shots`.
    bool Run(std::string& error);
    int shots() const { return mShots; }

private:
    // Plays a script ("<frame> tap <path>" lines) for `frames` frames.
    void Play(const std::string& script, int frames);
    bool RunUntil(const std::string& scene, int maxFrames);
    bool Shoot(const std::string& name, std::string& error);
    // Waits for the menu scene and for its load to finish.
    bool ToMenu(std::string& error);
    bool Menu(std::string& error);
    bool Garage(std::string& error);
    bool Races(std::string& error);
    // The pause menu and the game over of a race.
    bool Ending(GameManager& race, std::string& error);

    FrameLoop& mLoop;
    std::filesystem::path mFolder;
    int mShots = 0;
};

}  // namespace vd::app
