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

#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/OpenAlAudioBackend.h"
#include "engine/core/Lifetime.h"
#include "race/controller/GameManager.h"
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
    double seconds = 0;
};

// Samples [from, to) of the recording.
Window Measure(const Recording& r, std::size_t from, std::size_t to) {
    to = std::min(to, r.samples.size());
    Window w;
    if (to <= from + 1) return w;
    double sum = 0;
    int crossings = 0;
    for (std::size_t i = from; i < to; ++i) {
        sum += r.samples[i] * r.samples[i];
        if (i > from && (r.samples[i - 1] < 0) != (r.samples[i] < 0)) ++crossings;
    }
    w.seconds = static_cast<double>(to - from) / r.rate;
    w.rms = std::sqrt(sum / static_cast<double>(to - from));
    w.crossingsPerSecond = crossings / w.seconds;
    return w;
}

// A race makes sound: OpenAL Soft writes its mix to a wave file instead of a sound card, the game
// is stepped no faster than the real clock, and the engine's tone is measured in the last second
// of the count-down, idling, and in the third of a second up to the highest revolutions with the
// throttle held.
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
        double mixed;  // seconds of the recording mixed when the frame was over
        float rpm;
        bool racing;
    };
    std::vector<Mark> marks;
    {
        PlayWindow play(/*sound=*/true);
        ASSERT_EQ(play.error(), "");
        ASSERT_TRUE(play.RunToScene("Menu", 60 * 15));
        ASSERT_TRUE(play.StartRace("Highway", GameScenario::ETimeOfDayType::eMORNING, 0));
        GameManager* race = engine::FindObjectOfType<GameManager>();
        ASSERT_NE(race, nullptr);
        IVehicleControlInterface* car = race->Vehicle();
        ASSERT_NE(car, nullptr);
        // Where each frame falls on the recording: how much the device had mixed when the frame
        // was over. What is mixed between two frames is mixed with what the first of them set (or
        // the second), however late the wave writer runs or however long the frames take.
        const auto* sound = dynamic_cast<const engine::openal::OpenAlAudioBackend*>(&play.fixture().engine().audio().backend());
        ASSERT_NE(sound, nullptr) << "the window opened no sound device";
        ASSERT_GE(sound->MixedSeconds(), 0) << "OpenAL Soft does not tell how much it has mixed";

        // One game frame per sixtieth of a second of real time at most, the throttle held once
        // racing. A slow frame is not made up for: a burst of frames would squeeze the rise of the
        // revolutions into a moment of sound.
        auto next = Clock::now();
        double racingFor = 0;
        bool held = false;
        for (int frame = 0; frame < 60 * 20 && racingFor < 6.0; ++frame) {
            const bool racing = race->GameState() == GameManager::EGameState::eRacing;
            if (racing && !held) {
                play.input().KeyDown(play.input().frame(), engine::KeyCode::UpArrow);
                held = true;
            }
            play.input().Run(1);
            marks.push_back({sound->MixedSeconds(), car->GetRPM(), racing});
            if (racing) racingFor += 1.0 / 60.0;
            next = std::max(next + std::chrono::microseconds(16667), Clock::now());
            std::this_thread::sleep_until(next);
        }
        ASSERT_GE(racingFor, 6.0) << "the race did not start";
    }
    unsetenv("ALSOFT_CONF");

    const Recording recording = ReadWave(wave);
    std::filesystem::remove_all(folder);
    ASSERT_GT(recording.rate, 0) << "no wave file from OpenAL Soft";
    const auto at = [&recording](const Mark& m) { return static_cast<std::size_t>(std::max(m.mixed, 0.0) * recording.rate); };
    ASSERT_LE(at(marks.back()), recording.samples.size()) << "the recording is shorter than the mix";

    // Idle: the last second of the count-down, up to just before the start. High: the highest
    // revolutions after the first half second of racing, and the third of a second before them
    // (a gear change follows the top).
    const auto first = static_cast<std::size_t>(
        std::find_if(marks.begin(), marks.end(), [](const Mark& m) { return m.racing; }) - marks.begin());
    ASSERT_GE(first, 60u) << "less than a second of the count-down was left once the race had loaded";
    std::vector<float> idleRpm;
    for (std::size_t i = first - 60; i < first; ++i) idleRpm.push_back(marks[i].rpm);
    std::nth_element(idleRpm.begin(), idleRpm.begin() + static_cast<std::ptrdiff_t>(idleRpm.size() / 2), idleRpm.end());
    const float idle = idleRpm[idleRpm.size() / 2];
    std::size_t top = first + 30;
    for (std::size_t i = top; i < marks.size(); ++i)
        if (marks[i].rpm > marks[top].rpm) top = i;
    ASSERT_GT(marks[top].rpm, idle * 1.25f) << "the revolutions did not rise";

    // Should the mixer have fallen behind just then, the high part reaches further back, while the
    // revolutions stay above halfway.
    std::size_t from = top - 20;
    const auto span = [&](std::size_t i) { return static_cast<double>(at(marks[top]) - at(marks[i])) / recording.rate; };
    while (span(from) < 0.25 && from > first && marks[from - 1].rpm > (idle + marks[top].rpm) / 2) --from;
    const Window low = Measure(recording, at(marks[first - 60]), at(marks[first - 3]));
    const Window high = Measure(recording, at(marks[from]), at(marks[top]));
    ASSERT_GT(low.seconds, 0.1) << "the count-down was hardly mixed";
    ASSERT_GT(high.seconds, 0.1) << "the top revolutions were hardly mixed";
    EXPECT_GT(low.rms, 0.005) << "silent while idling";
    EXPECT_GT(high.rms, 0.005) << "silent at " << marks[top].rpm << " rpm";
    EXPECT_GT(high.crossingsPerSecond, low.crossingsPerSecond * 1.2)
        << "idle " << idle << " rpm: " << low.crossingsPerSecond << "/s over " << low.seconds << " s; " << marks[top].rpm
        << " rpm: " << high.crossingsPerSecond << "/s over " << high.seconds << " s";
}

}  // namespace
}  // namespace vd::testing
