#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/core/Lifetime.h"
#include "race/GameManager.h"
#include "tests/play/PlayWindow.h"
#include "vehicle/IVehicleControlInterface.h"

namespace vd::testing {
namespace {

using Clock = std::chrono::steady_clock;

// The mixed output as OpenAL Soft's wave writer left it: the first channel, as -1..1.
struct Recording {
    int rate = 0;
    std::vector<float> samples;
};

std::uint32_t Le32(const std::vector<char>& b, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + static_cast<std::size_t>(i)]);
    return v;
}

Recording ReadWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<char> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Recording r;
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0) return r;
    int channels = 0, bits = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::uint32_t size = Le32(b, at + 4);
        if (std::memcmp(&b[at], "fmt ", 4) == 0) {
            channels = static_cast<std::uint8_t>(b[at + 10]);
            r.rate = static_cast<int>(Le32(b, at + 12));
            bits = static_cast<std::uint8_t>(b[at + 22]);
        } else if (std::memcmp(&b[at], "data", 4) == 0 && channels > 0 && (bits == 16 || bits == 32)) {
            // 16-bit integers or 32-bit floats; the writer may be stopped before it fills in the
            // length, so this reads to the end.
            const std::size_t frame = static_cast<std::size_t>(channels) * static_cast<std::size_t>(bits / 8);
            for (std::size_t p = at + 8; p + frame <= b.size(); p += frame) {
                if (bits == 16) {
                    const auto s = static_cast<std::int16_t>(static_cast<std::uint8_t>(b[p]) | (static_cast<std::uint8_t>(b[p + 1]) << 8));
                    r.samples.push_back(static_cast<float>(s) / 32768.0f);
                } else {
                    const std::uint32_t u = Le32(b, p);
                    float f = 0;
                    std::memcpy(&f, &u, sizeof f);
                    r.samples.push_back(f);
                }
            }
            return r;
        }
        at += 8 + size + (size & 1);
    }
    return r;
}

struct Window {
    double rms = 0;
    double crossingsPerSecond = 0;
};

Window Measure(const Recording& r, double from, double to) {
    const auto a = static_cast<std::size_t>(std::max(from, 0.0) * r.rate);
    const auto b = std::min(static_cast<std::size_t>(to * r.rate), r.samples.size());
    Window w;
    if (b <= a + 1) return w;
    double sum = 0;
    int crossings = 0;
    for (std::size_t i = a; i < b; ++i) {
        sum += r.samples[i] * r.samples[i];
        if (i > a && (r.samples[i - 1] < 0) != (r.samples[i] < 0)) ++crossings;
    }
    w.rms = std::sqrt(sum / static_cast<double>(b - a));
    w.crossingsPerSecond = crossings / (static_cast<double>(b - a) / r.rate);
    return w;
}

// A race makes sound: OpenAL Soft writes its mix to a wave file instead of a sound card, the game
// is stepped at the pace of the real clock, and the engine's tone is measured in the idle second
// of the count-down and in the half second of the highest revolutions with the throttle held.
TEST(RaceSound, TheEngineToneRisesWithTheRevolutions) {
    const auto folder = std::filesystem::temp_directory_path() /
                        ("vd-sound-" + std::to_string(Clock::now().time_since_epoch().count()));
    std::filesystem::create_directories(folder);
    const auto wave = folder / "race.wav";
    {
        std::ofstream conf(folder / "alsoft.conf");
        conf << "[general]\ndrivers=wave\nchannels=mono\nsample-type=int16\nfrequency=22050\n[wave]\nfile=" << wave.string() << "\n";
    }
    setenv("ALSOFT_CONF", (folder / "alsoft.conf").c_str(), 1);
    setenv("ALSOFT_DRIVERS", "wave", 1);
    // Mesa's software renderer would take every core and starve the wave writer's thread.
    setenv("LP_NUM_THREADS", "2", 1);

    struct Mark {
        double at;  // seconds of real time since the window was asked for
        float rpm;
        bool racing;
    };
    std::vector<Mark> marks;
    const auto opened = Clock::now();
    {
        PlayWindow play(/*sound=*/true);
        ASSERT_EQ(play.error(), "");
        ASSERT_TRUE(play.RunToScene("Menu", 60 * 15));
        ASSERT_TRUE(play.StartRace("Highway", GameScenario::ETimeOfDayType::eMORNING, 0));
        GameManager* race = engine::FindObjectOfType<GameManager>();
        ASSERT_NE(race, nullptr);
        IVehicleControlInterface* car = race->Vehicle();
        ASSERT_NE(car, nullptr);

        // One game frame per sixtieth of a second of real time, the throttle held once racing.
        const auto start = Clock::now();
        double racingFor = 0;
        bool held = false;
        for (int frame = 0; frame < 60 * 20 && racingFor < 6.0; ++frame) {
            const bool racing = race->GameState() == GameManager::EGameState::eRacing;
            if (racing && !held) {
                play.input().KeyDown(play.input().frame(), engine::KeyCode::UpArrow);
                held = true;
            }
            play.input().Run(1);
            const auto now = Clock::now();
            marks.push_back({std::chrono::duration<double>(now - opened).count(), car->GetRPM(), racing});
            if (racing) racingFor += 1.0 / 60.0;
            std::this_thread::sleep_until(start + std::chrono::microseconds((frame + 1) * 16667));
        }
        ASSERT_GE(racingFor, 6.0) << "the race did not start";
    }
    // The device closes as the game ends: the recording's end is this moment, which places it on
    // the real clock whenever the device opened.
    const double closed = std::chrono::duration<double>(Clock::now() - opened).count();
    unsetenv("ALSOFT_CONF");

    const Recording recording = ReadWave(wave);
    std::filesystem::remove_all(folder);
    ASSERT_GT(recording.rate, 0) << "no wave file from OpenAL Soft";
    const double began = closed - static_cast<double>(recording.samples.size()) / recording.rate;
    for (Mark& m : marks) m.at -= began;

    // Idle: the last second of the count-down. High: the highest revolutions after the first half
    // second of racing, heard just before them (a gear change follows the top).
    const auto firstRacing = std::find_if(marks.begin(), marks.end(), [](const Mark& m) { return m.racing; });
    ASSERT_NE(firstRacing, marks.end());
    const double startAt = firstRacing->at;
    std::vector<float> idleRpm;
    for (const Mark& m : marks)
        if (!m.racing && m.at >= startAt - 1.0) idleRpm.push_back(m.rpm);
    ASSERT_FALSE(idleRpm.empty());
    std::nth_element(idleRpm.begin(), idleRpm.begin() + static_cast<std::ptrdiff_t>(idleRpm.size() / 2), idleRpm.end());
    const float idle = idleRpm[idleRpm.size() / 2];
    const auto top = std::max_element(marks.begin(), marks.end(), [startAt](const Mark& a, const Mark& b) {
        const auto rpm = [startAt](const Mark& m) { return m.racing && m.at > startAt + 0.5 ? m.rpm : 0.0f; };
        return rpm(a) < rpm(b);
    });
    ASSERT_GT(top->rpm, idle * 1.25f) << "the revolutions did not rise";
    ASSERT_GT(firstRacing->at, 1.0) << "the recording began late";

    const Window low = Measure(recording, startAt - 1.0, startAt - 0.05);
    const Window high = Measure(recording, top->at - 0.35, top->at - 0.05);
    EXPECT_GT(low.rms, 0.005) << "silent while idling";
    EXPECT_GT(high.rms, 0.005) << "silent at " << top->rpm << " rpm";
    EXPECT_GT(high.crossingsPerSecond, low.crossingsPerSecond * 1.2)
        << "idle " << idle << " rpm: " << low.crossingsPerSecond << "/s; " << top->rpm << " rpm: " << high.crossingsPerSecond << "/s";
}

}  // namespace
}  // namespace vd::testing
