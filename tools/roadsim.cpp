// Drives the road and the traffic headless around a player's car that cruises straight in its
// lane, and writes one line for every road piece placed or recycled, every traffic car spawned
// or parked, every lane change and every touching contact of the player's car.
// Usage: roadsim [--level Highway|Desert|City] [--mode single|multi] [--way one|two]
//                [--density 0-30] [--speed km/h] [--seconds s] [--seed n] [--engine-seed n]
//                [--log file] [--content-dir DIR]
// --seed is the shared seed of a multiplayer race; --engine-seed the engine's own random
// source, each player's machine's (the same as --seed unless given).
// Exit codes: 0 done, 1 the game data is not usable, 2 bad arguments.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "content/ContentFolder.h"
#include "content/race/HeadlessRaceContent.h"
#include "engine/core/Log.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/testing/EngineFixture.h"
#include "profile/Config.h"
#include "race/scenes/HeadlessRaceScene.h"

namespace {

constexpr const char* kUsage =
    "usage: roadsim [--level Highway|Desert|City] [--mode single|multi] [--way one|two]\n"
    "               [--density 0-30] [--speed km/h] [--seconds s] [--seed n] [--engine-seed n]\n"
    "               [--log file] [--content-dir DIR]\n";

template <typename T>
bool ParseNumber(std::string_view text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

int Fail(const std::string& message) {
    std::cerr << "roadsim: " << message << "\n" << kUsage;
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    vd::HeadlessRaceScene::Options options;
    float seconds = 60.0f;
    std::string logPath;
    std::optional<std::string> contentDir;
    bool engineSeedGiven = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::cout << kUsage;
            return 0;
        }
        if (i + 1 >= argc) return Fail("missing value after " + std::string(arg));
        const std::string_view value = argv[++i];
        if (arg == "--level") {
            options.level = value;
        } else if (arg == "--mode") {
            if (value != "single" && value != "multi") return Fail("mode is single or multi");
            options.multiplayer = value == "multi";
        } else if (arg == "--way") {
            if (value != "one" && value != "two") return Fail("way is one or two");
            options.twoWay = value == "two";
        } else if (arg == "--density") {
            if (!ParseNumber(value, options.density) || !(options.density >= 0.0f && options.density <= 30.0f))
                return Fail("density is a number from 0 to 30");
        } else if (arg == "--speed") {
            if (!ParseNumber(value, options.playerSpeedKmh) ||
                !(options.playerSpeedKmh >= 40.0f && options.playerSpeedKmh <= 400.0f))
                return Fail("speed is a number of km/h from 40 to 400");
        } else if (arg == "--seconds") {
            if (!ParseNumber(value, seconds) || !(seconds > 0.0f && seconds <= 3600.0f))
                return Fail("seconds is a number above 0 and at most 3600");
        } else if (arg == "--seed") {
            if (!ParseNumber(value, options.seed)) return Fail("seed is a whole number");
        } else if (arg == "--engine-seed") {
            if (!ParseNumber(value, options.engineSeed)) return Fail("engine seed is a whole number");
            engineSeedGiven = true;
        } else if (arg == "--log") {
            logPath = value;
        } else if (arg == "--content-dir") {
            contentDir = std::string(value);
        } else {
            return Fail("unknown option " + std::string(arg));
        }
    }

    if (std::string error; !vd::ContentFolder::Use(contentDir, error)) {
        std::cerr << "roadsim: " << error << "\n";
        return 1;
    }
    if (!engineSeedGiven) options.engineSeed = options.seed;

    engine::Log::SetEchoLevel(engine::LogLevel::Error);
    engine::PlayerPrefs::SetStore(std::make_unique<engine::MemoryPreferenceStore>());
    engine::testkit::EngineFixture fx{1.0 / vd::Config::Game::TargetFrameRate, vd::Config::Game::TimeScale};

    std::ofstream file;
    if (!logPath.empty()) {
        file.open(logPath, std::ios::binary | std::ios::trunc);
        if (!file) return Fail("cannot write the log " + logPath);
    }
    std::ostream& out = logPath.empty() ? std::cout : file;

    if (options.level != "Highway" && options.level != "Desert" && options.level != "City") {
        std::cerr << "roadsim: unknown level " << options.level << ", driving on Highway\n";
        options.level = "Highway";
    }
    vd::HeadlessRaceScene race;
    race.SetSink([&out](const std::string& line) { out << line << '\n'; });
    std::string error;
    if (!race.Start(fx, vd::HeadlessRaceContent::Game(), options, error)) {
        std::cerr << "roadsim: " << error << "\n";
        return 1;
    }
    const double frame = 1.0 / vd::Config::Game::TargetFrameRate;
    const auto frames = static_cast<long>(seconds / frame);
    for (long i = 0; i < frames; ++i) {
        race.BeforeStep();
        fx.Step();
        race.AfterStep(static_cast<double>(i + 1) * frame);
    }
    out.flush();
    return out ? 0 : 1;
}
